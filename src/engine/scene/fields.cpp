/*
 * Turns the texts of a template's values into typed fields. Most ReadField overloads parse the
 * text into an optional and leave it to Assign to store the result or report the failure through
 * the reader; sprites, templates and events are resolved by the reader itself. CopyField carries
 * an event's bindings over to another event.
 */
#include "engine/scene/fields.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kPalette{{
    {"ink", "#0d151c"},
    {"teal", "#27434a"},
    {"wood", "#4b3328"},
    {"brass", "#c9974c"},
    {"lamp", "#f2b45c"},
    {"paper", "#efe3c6"},
    {"red", "#8f2d28"},
    {"white", "#ffffff"},
    {"black", "#000000"},
    {"clear", "#00000000"},
}};

template <class T, class... Base>
std::optional<T> Parse(std::string_view text, Base... base) {
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  // The whole text must be used up, so "5px" is refused, as is a number too large for T.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// On failure the field keeps the value it had. A key `size` with the text big reports "size:
// expected a whole number, not 'big'".
template <class T>
void Assign(T& field, std::optional<T> parsed, const char* wanted, const Value& value, FieldReader& reader) {
  if (value.IsScalar() && parsed) {
    field = *std::move(parsed);
  } else {
    const std::string given = value.IsScalar() ? "'" + value.text + "'" : value.IsList() ? "a list" : "a map";
    reader.Fail(value, (value.key.empty() ? "" : value.key + ": ") + "expected " + wanted + ", not " + given);
  }
}

}  // namespace

std::optional<std::int64_t> ParseInteger(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<Color> ParseColor(std::string_view text) {
  // A colour may be followed by its alpha: "teal 0.5". The split is at the first blank, so a
  // second number makes the alpha unreadable and the colour fails.
  if (const std::size_t blank = text.find(' '); blank != std::string_view::npos) {
    const std::optional<Color> color = ParseColor(text.substr(0, blank));
    const std::optional<float> alpha = Parse<float>(text.substr(blank + 1));
    return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
  }
  for (const auto& [name, hex] : kPalette) {
    if (text == name) text = hex;
  }
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
  const std::size_t digits = text.size() == 4 ? 1 : 2;
  // Alpha starts at 1 for the forms without it. "#f00" has one digit per channel, 15 / 15 = 1 for
  // red; in "#27434a80" the last pair gives 128 / 255, about 0.5.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; 1 + i * digits < text.size(); ++i) {
    const std::optional<unsigned> channel = Parse<unsigned>(text.substr(1 + i * digits, digits), 16);
    if (!channel) return std::nullopt;
    channels[i] = static_cast<float>(*channel) / (digits == 1 ? 15.0F : 255.0F);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string ClassName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, so the result must go back through free. When it gives
  // null, the raw type name is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

void ReadField(bool& field, const Value& value, FieldReader& reader) {
  const bool known = value.text == "true" || value.text == "false";
  Assign(field, known ? std::optional(value.text == "true") : std::nullopt, "true or false", value, reader);
}

void ReadField(int& field, const Value& value, FieldReader& reader) {
  Assign(field, Parse<int>(value.text), "a whole number", value, reader);
}

void ReadField(std::int64_t& field, const Value& value, FieldReader& reader) {
  Assign(field, ParseInteger(value.text), "a whole number", value, reader);
}

void ReadField(float& field, const Value& value, FieldReader& reader) {
  std::optional<float> number = Parse<float>(value.text);
  // from_chars also reads "inf" and "nan", which must not get into a field.
  if (number && !std::isfinite(*number)) number.reset();
  Assign(field, number, "a number", value, reader);
}

void ReadField(std::string& field, const Value& value, FieldReader& reader) {
  // Every scalar has a text, so only a list or a map is refused.
  Assign(field, std::optional(value.text), "a text", value, reader);
}

void ReadField(Color& field, const Value& value, FieldReader& reader) {
  Assign(field, ParseColor(value.text), "a colour (put \"#rrggbb\" in quotes)", value, reader);
}

void ReadField(Vec2& field, const Value& value, FieldReader& reader) {
  // A single number fills both sides: 3 gives (3, 3).
  if (value.IsScalar()) {
    ReadField(field.x, value, reader);
    field.y = field.x;
  } else if (value.IsList() && value.items.size() == 2) {
    ReadField(field.x, value.items[0], reader);
    ReadField(field.y, value.items[1], reader);
  } else {
    reader.Fail(value, value.key + ": expected [x, y]");
  }
}

void ReadField(SpritePtr& field, const Value& value, FieldReader& reader) { field = reader.ResolveSprite(value); }
void ReadField(TemplatePtr& field, const Value& value, FieldReader& reader) { field = reader.ResolveTemplate(value); }
void ReadField(Event& field, const Value& value, FieldReader& reader) { reader.ResolveEvent(field, value); }

int ReadEnum(std::span<const std::string_view> names, const Value& value, FieldReader& reader) {
  const auto named = std::ranges::find(names, value.text);
  // The position in `names` is the enum's value: with left and center, "center" gives 1. Other
  // texts are tried as a whole number, and a failure is reported and gives 0.
  if (named != names.end()) return static_cast<int>(named - names.begin());
  std::string wanted = names.empty() ? "a whole number" : "one of";
  for (const std::string_view name : names) wanted.append(" ").append(name);
  int number = 0;
  Assign(number, Parse<int>(value.text), wanted.c_str(), value, reader);
  return number;
}

void CopyField(Event& to, const Event& from, const RefMap& refs) {
  to.bindings = from.bindings;
  // The copied targets are still those of `from`, so each is passed through `refs` in place.
  // Listeners added in code are not copied, and `to` keeps its own.
  for (Event::Binding& binding : to.bindings) CopyField(binding.target, binding.target, refs);
}

}  // namespace engine
