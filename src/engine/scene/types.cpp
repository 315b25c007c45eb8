#include "engine/scene/types.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animation.h"
#include "engine/animation/trigger.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// From the back, so that a class's own entry hides its base's.
template <class Entry>
const Entry* FindLast(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [name](const Entry& e) { return e.name == name; });
  return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const TypeInfo::Field* TypeInfo::FindField(std::string_view fieldName) const { return FindLast(fields, fieldName); }

const TypeInfo::Handler* TypeInfo::FindHandler(std::string_view handlerName) const {
  return FindLast(handlers, handlerName);
}

void TypeInfo::Read(void* owner, const Value& value, FieldReader& reader) const {
  if (!value.IsMap() && (value.IsList() || !value.text.empty())) return reader.Fail(value, "expected {field: value}");
  for (const Value& entry : value.items) {
    if (const Field* field = FindField(entry.key)) {
      field->read(owner, entry, reader);
    } else if (entry.key == "enabled" && create) {
      bool enabled = true;
      ReadField(enabled, entry, reader);
      static_cast<Component*>(owner)->SetEnabled(enabled);
    } else {
      std::string known;
      for (const Field& each : fields) known += " " + each.name;
      reader.Fail(entry, "unknown field '" + entry.key + "'; " + (name.empty() ? "it" : name) + " has:" + known);
    }
  }
}

void TypeInfo::Copy(void* to, const void* from, const RefMap& refs) const {
  for (const Field& field : fields) field.copy(to, from, refs);
}

Types::Types() {
  Add<Animation>("Animation");
  Add<AspectFitter>("AspectFitter");
  Add<BoxTrigger>("BoxTrigger");
  Add<Button>("Button");
  Add<Canvas>("Canvas");
  Add<CanvasGroup>("CanvasGroup");
  Add<GraphicRaycaster>("GraphicRaycaster");
  Add<GridLayout>("GridLayout");
  Add<Image>("Image");
  Add<InputField>("InputField");
  Add<ListLayout>("ListLayout");
  Add<Material>("Material");
  Add<Particles>("Particles");
  Add<RectClip>("RectClip");
  Add<ScrollView>("ScrollView");
  Add<Text>("Text");
  Add<TextFitter>("TextFitter");
}

TypeInfo& Types::Insert(std::string name, std::type_index type) {
  const auto [entry, added] = byName_.emplace(name, std::make_shared<TypeInfo>());
  if (!added) throw std::logic_error("component '" + name + "' is listed twice");
  entry->second->name = std::move(name);
  byClass_[type] = entry->second.get();
  return *entry->second;
}

const TypeInfo* Types::Find(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second.get();
}

const TypeInfo* Types::Of(const Component& component) const {
  const auto found = byClass_.find(typeid(component));
  return found == byClass_.end() ? nullptr : found->second;
}

std::vector<std::string> Types::Names() const {
  std::vector<std::string> names;
  names.reserve(byName_.size());
  for (const auto& entry : byName_) names.push_back(entry.first);
  return names;
}

}  // namespace engine
