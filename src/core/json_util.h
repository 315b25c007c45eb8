#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// A heavy header: include it from .cpp files. A record joins in without including it, by listing its fields:
//
//   struct Tip {
//     std::string ID;
//     bool unlock = false;
//     void JsonFields(auto& field) {
//       field("ID", ID);
//       field("unlock", unlock);
//     }
//   };
//
// Fields are written in that order. On reading, a missing or null key leaves the field as it is and unknown keys are
// ignored. An empty std::optional is written as null. A record may add BeforeJsonWrite() and AfterJsonRead().
namespace QuorVia::Core {

using Json = nlohmann::ordered_json;

class JsonFieldWriter {
 public:
  explicit JsonFieldWriter(Json& object) : object_(object) {}

  template <class T>
  void operator()(const char* name, const T& value) {
    object_[name] = value;
  }
  template <class T>
  void operator()(const char* name, const std::optional<T>& value) {
    object_[name] = value ? Json(*value) : Json();
  }

 private:
  Json& object_;
};

class JsonFieldReader {
 public:
  explicit JsonFieldReader(const Json& object) : object_(object) {}

  template <class T>
  void operator()(const char* name, T& value) const {
    if (const Json* found = Find(name)) found->get_to(value);
  }
  template <class T>
  void operator()(const char* name, std::optional<T>& value) const {
    if (const Json* found = Find(name)) value = found->get<T>();
  }

 private:
  const Json* Find(const char* name) const {
    const auto found = object_.find(name);
    return found == object_.end() || found->is_null() ? nullptr : &*found;
  }

  const Json& object_;
};

template <class T>
concept JsonRecord = requires(T& record, JsonFieldWriter& writer) {
  record.JsonFields(writer);
};

class JsonUtil {
 public:
  // Throws std::runtime_error, naming `fileName`, when the object cannot be written (a text that is not UTF-8).
  template <class T>
  static std::string ToJson(const T& object, bool prettyPrint = false, std::string_view fileName = "",
                            bool forcePlain = false) {
    if constexpr (std::is_pointer_v<T>) {
      return object ? ToJson(*object, prettyPrint, fileName, forcePlain) : WarnOfNull();
    } else {
      return Write(Json(object), prettyPrint && !forcePlain, fileName);
    }
  }

  // Nothing, with a log line naming `fileName`, for an empty text or one that does not read as a T.
  template <class T>
  static std::optional<T> FromJson(std::string_view text, std::string_view fileName = "") {
    const std::optional<Json> json = Parse(text, fileName);
    if (!json) return std::nullopt;
    try {
      return json->get<T>();
    } catch (const std::exception& error) {
      LogUnreadable(fileName, error);
      return std::nullopt;
    }
  }

 private:
  static std::string WarnOfNull();
  static std::string Write(const Json& json, bool indent, std::string_view fileName);
  static std::optional<Json> Parse(std::string_view text, std::string_view fileName);
  static void LogUnreadable(std::string_view fileName, const std::exception& error);
};

}  // namespace QuorVia::Core

template <QuorVia::Core::JsonRecord T>
struct nlohmann::adl_serializer<T> {
  static void to_json(QuorVia::Core::Json& json, const T& record) {
    json = QuorVia::Core::Json::object();
    QuorVia::Core::JsonFieldWriter writer(json);
    // One field list serves both directions; the writer only reads through it.
    T& fields = const_cast<T&>(record);
    if constexpr (requires { fields.BeforeJsonWrite(); }) fields.BeforeJsonWrite();
    fields.JsonFields(writer);
  }

  static void from_json(const QuorVia::Core::Json& json, T& record) {
    if (!json.is_object()) throw std::invalid_argument(std::string("expected an object, found ") + json.type_name());
    const QuorVia::Core::JsonFieldReader reader(json);
    record.JsonFields(reader);
    if constexpr (requires { record.AfterJsonRead(); }) record.AfterJsonRead();
  }
};
