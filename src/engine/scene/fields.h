#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/bundles/assets.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/scene/value.h"

namespace engine {

// What a string in a template stands for. The engine only passes these on to the packer's checks.
enum class IdKind { None, Text, Paragraph, Clue, GrantedClue, Reason, GrantedReason, Guess, Role, Sound, GuideKey };

// How a field sees the template that it is read from.
class FieldReader {
 public:
  virtual ~FieldReader() = default;

  virtual void Fail(const Value& at, const std::string& reason) = 0;
  virtual void Mention(IdKind kind, const Value& ids) = 0;
  // These report their own failures. An empty path or name gives null.
  virtual Node* ResolveNode(const Value& path) = 0;
  virtual SpritePtr ResolveSprite(const Value& name) = 0;
  virtual TemplatePtr ResolveTemplate(const Value& name) = 0;
  virtual void ResolveEvent(Event& event, const Value& calls) = 0;
  // A list's items; a lone scalar counts as a list of one. For nodes, "Row/Cell*" stands for every such child.
  virtual std::vector<Value> Items(const Value& list, bool ofNodes) = 0;
};

// From the objects of a tree to those of its copy.
using RefMap = std::unordered_map<const Object*, Object*>;

std::optional<std::int64_t> ParseInteger(std::string_view text);
// "#rgb", "#rrggbb", "#rrggbbaa" or a name of the game's palette, which may be followed by an alpha: "ink 0.5".
std::optional<Color> ParseColor(std::string_view text);
std::string ClassName(const std::type_info& type);

void ReadField(bool& field, const Value& value, FieldReader& reader);
void ReadField(int& field, const Value& value, FieldReader& reader);
void ReadField(std::int64_t& field, const Value& value, FieldReader& reader);
void ReadField(float& field, const Value& value, FieldReader& reader);
void ReadField(std::string& field, const Value& value, FieldReader& reader);
void ReadField(Vec2& field, const Value& value, FieldReader& reader);
void ReadField(Color& field, const Value& value, FieldReader& reader);
void ReadField(SpritePtr& field, const Value& value, FieldReader& reader);
void ReadField(TemplatePtr& field, const Value& value, FieldReader& reader);
void ReadField(Event& field, const Value& value, FieldReader& reader);
int ReadEnum(std::span<const std::string_view> names, const Value& value, FieldReader& reader);

template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires {
  &T::Describe;
};
template <Record T>
void ReadField(T& field, const Value& value, FieldReader& reader);

template <class T>
requires std::is_enum_v<T>
void ReadField(T& field, const Value& value, FieldReader& reader) {
  std::span<const std::string_view> names;
  if constexpr (requires { EnumNames(field); }) names = EnumNames(field);
  field = static_cast<T>(ReadEnum(names, value, reader));
}

template <class T>
void ReadField(Ref<T>& field, const Value& value, FieldReader& reader) {
  Node* node = reader.ResolveNode(value);
  if constexpr (std::is_same_v<T, Node>) {
    field = node;
  } else {
    field = node ? node->Get<T>() : nullptr;
    if (node && !field) reader.Fail(value, "node '" + value.text + "' has no " + ClassName(typeid(T)));
  }
}

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <class T>
void ReadField(std::vector<T>& field, const Value& value, FieldReader& reader) {
  field.clear();
  for (const Value& item : reader.Items(value, kIsRef<T>)) {
    T element{};
    ReadField(element, item, reader);
    field.push_back(std::move(element));
  }
}

template <class T>
void CopyField(T& to, const T& from, const RefMap&) {
  to = from;
}
template <Record T>
void CopyField(T& to, const T& from, const RefMap& refs);
void CopyField(Event& to, const Event& from, const RefMap& refs);

template <class T>
void CopyField(Ref<T>& to, const Ref<T>& from, const RefMap& refs) {
  const auto copy = refs.find(from.get());
  to = copy == refs.end() ? from.get() : static_cast<T*>(copy->second);
}

template <class T>
requires(!std::is_same_v<T, bool>) void CopyField(std::vector<T>& to, const std::vector<T>& from, const RefMap& refs) {
  to.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], refs);
}

}  // namespace engine
