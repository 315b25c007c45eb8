#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {

// What a template may say about one component class or record. The loader and the packer's checks both read it.
struct TypeInfo {
  struct Field {
    std::string name;
    std::function<void(void* owner, const Value&, FieldReader&)> read;
    std::function<void(void* to, const void* from, const RefMap&)> copy;
  };
  enum class Argument { None, Int, Bool, Text };
  struct Handler {
    std::string name;
    Argument argument = Argument::None;
    std::function<void(Component&, const std::string& argument)> call;
  };

  std::string name;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::vector<Field> fields;
  std::vector<Handler> handlers;

  const Field* FindField(std::string_view fieldName) const;
  const Handler* FindHandler(std::string_view handlerName) const;
  // `owner` is the Component, or the record.
  void Read(void* owner, const Value& value, FieldReader& reader) const;
  void Copy(void* to, const void* from, const RefMap& refs) const;
};

// A class lists its fields and handlers once:
//
//   void Lamp::Describe(engine::Type<Lamp>& type) {
//     type.Base<Furniture>();
//     type.Field("m_Glow", &Lamp::m_Glow);
//     type.Handler("Btn_Switch", &Lamp::Btn_Switch);  // takes nothing, an int, a bool or a string
//   }
//
// A field is a bool, a number, a string, an enum, Vec2, Color, Ref<Node>, Ref<a component>, SpritePtr, TemplatePtr,
// Event, a record (a plain struct with its own Describe) or a vector of any of these. An enum is written as its number,
// or by name when `std::span<const std::string_view> EnumNames(TheEnum)` stands beside it.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Component, B>);
    DescribeInto<B>(info_);
  }

  // `id` says that a string field, or each string of a list, names something that the packer has to know.
  template <class F, class C>
  void Field(std::string name, F C::*member, IdKind id = IdKind::None) {
    info_.fields.push_back({std::move(name),
                            [member, id](void* owner, const Value& value, FieldReader& reader) {
                              ReadField(Cast(owner).*member, value, reader);
                              if (id != IdKind::None) reader.Mention(id, value);
                            },
                            [member](void* to, const void* from, const RefMap& refs) {
                              CopyField(Cast(to).*member, Cast(const_cast<void*>(from)).*member, refs);
                            }});
  }

  template <class R, class C>
  void Handler(std::string name, R (C::*method)()) {
    info_.handlers.push_back({std::move(name), TypeInfo::Argument::None,
                              [method](Component& self, const std::string&) { (static_cast<T&>(self).*method)(); }});
  }

  template <class R, class C, class A>
  void Handler(std::string name, R (C::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    constexpr auto kKind = std::is_same_v<Plain, bool> ? TypeInfo::Argument::Bool
                           : std::is_integral_v<Plain> ? TypeInfo::Argument::Int
                                                       : TypeInfo::Argument::Text;
    info_.handlers.push_back({std::move(name), kKind, [method](Component& self, const std::string& argument) {
                                T& target = static_cast<T&>(self);
                                if constexpr (std::is_same_v<Plain, bool>) {
                                  (target.*method)(argument == "true");
                                } else if constexpr (std::is_integral_v<Plain>) {
                                  (target.*method)(static_cast<Plain>(ParseInteger(argument).value_or(0)));
                                } else {
                                  (target.*method)(argument);
                                }
                              }});
  }

  // A class that adds nothing needs no Describe of its own: the nearest base's is used.
  template <class C>
  static void DescribeInto(TypeInfo& info) {
    if constexpr (requires { &C::Describe; }) Run(&C::Describe, info);
  }

 private:
  template <class C>
  static void Run(void (*describe)(Type<C>&), TypeInfo& info) {
    Type<C> type(info);
    describe(type);
  }
  static T& Cast(void* owner) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return *static_cast<T*>(static_cast<Component*>(owner));
    } else {
      return *static_cast<T*>(owner);
    }
  }

  TypeInfo& info_;
};

// The component classes that templates can name. The engine's own are there from the start.
class Types {
 public:
  Types();

  template <class T>
  void Add(std::string name) {
    TypeInfo& info = Insert(std::move(name), typeid(T));
    info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    Type<T>::template DescribeInto<T>(info);
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Of(const Component& component) const;
  std::vector<std::string> Names() const;

 private:
  TypeInfo& Insert(std::string name, std::type_index type);

  std::map<std::string, std::shared_ptr<TypeInfo>, std::less<>> byName_;
  std::map<std::type_index, const TypeInfo*> byClass_;
};

template <Record T>
const TypeInfo& RecordInfo() {
  static const TypeInfo info = [] {
    TypeInfo described;
    Type<T>::template DescribeInto<T>(described);
    return described;
  }();
  return info;
}

template <Record T>
void ReadField(T& field, const Value& value, FieldReader& reader) {
  RecordInfo<T>().Read(&field, value, reader);
}

template <Record T>
void CopyField(T& to, const T& from, const RefMap& refs) {
  RecordInfo<T>().Copy(&to, &from, refs);
}

}  // namespace engine
