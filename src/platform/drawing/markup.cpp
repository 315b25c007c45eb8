/*
 * Turns marked-up text into plain text and a list of spans that say which bytes are bold, italic,
 * coloured or resized. The MarkedText constructor walks the input from front to back, hands each
 * possible tag to Follow, and keeps as ordinary text whatever Follow refuses. The length of
 * `plain` so far is the position at which a span opens or closes.
 */
#include "platform/drawing/markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include "platform/text.h"

namespace platform {
namespace {

using Span = MarkedText::Span;

// Also how far the constructor looks for a closing bracket: 17 bytes, so a lone '<' costs a short
// look, not a scan of the whole text.
constexpr std::size_t kLongestTag = std::string_view("<color=#rrggbbaa>").size();
constexpr std::uint32_t kLargestSize = 500;

// The whole text must be digits: an empty one, a sign, a trailing letter or a value past 32 bits
// gives nothing.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  return error == std::errc() && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

std::optional<std::uint32_t> ParseColor(std::string_view text) {
  // The log's messages name their colours.
  constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {{"red", 0xFF0000FF},   {"green", 0x008000FF},
                                                                   {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF},
                                                                   {"white", 0xFFFFFFFF}, {"black", 0x000000FF}};
  for (const auto& [name, value] : kNamed) {
    if (text == name) return value;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto number = ParseNumber(text.substr(1), 16);
  // Six digits get an opaque alpha: #ff8000 is read as 0xFF8000 and becomes 0xFF8000FF.
  return number && text.size() == 7 ? *number << 8 | 0xFF : number;
}

std::optional<Span::Kind> KindOf(std::string_view name) {
  if (name == "b") return Span::Kind::kBold;
  if (name == "i") return Span::Kind::kItalic;
  if (name == "color") return Span::Kind::kColor;
  if (name == "size") return Span::Kind::kSize;
  return std::nullopt;
}

// `tag` is what stands between the angle brackets. False when it is not one of ours.
bool Follow(std::string_view tag, MarkedText& text) {
  // A closing tag ends the latest open span of its kind, so tags need not nest. An unknown name
  // matches no span and stays in the text.
  if (tag.starts_with('/')) {
    const auto kind = KindOf(tag.substr(1));
    const auto open = std::find_if(text.spans.rbegin(), text.spans.rend(), [&](const Span& span) {
      return span.kind == kind && span.end == std::string::npos;
    });
    if (open != text.spans.rend()) open->end = text.plain.size();
    return kind.has_value();
  }
  const std::size_t equals = tag.find('=');
  const auto kind = KindOf(tag.substr(0, equals));
  std::optional<std::uint32_t> value;
  if (equals == tag.npos) {
    if (kind == Span::Kind::kBold || kind == Span::Kind::kItalic) value = 0;
  } else if (kind == Span::Kind::kColor) {
    value = ParseColor(tag.substr(equals + 1));
  } else if (kind == Span::Kind::kSize) {
    value = ParseNumber(tag.substr(equals + 1), 10);
    // <size=0> becomes 1 and <size=9999> becomes 500.
    if (value) value = std::clamp(*value, 1U, kLargestSize);
  }
  if (value) text.spans.push_back({*kind, *value, text.plain.size()});
  return value.has_value();
}

}  // namespace

MarkedText::MarkedText(std::string_view markup) {
  if (markup.empty()) return;
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(markup.data(), std::ssize(markup)), g_free);
  for (std::string_view rest = valid.get(); !rest.empty();) {
    const std::size_t close = rest.front() == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
    if (close != rest.npos && Follow(rest.substr(1, close - 1), *this)) {
      rest.remove_prefix(close + 1);
    } else {
      plain += rest.front();
      rest.remove_prefix(1);
    }
  }
  // Spans still open hold npos here, which this turns into the end of the text.
  for (Span& span : spans) span.end = std::min(span.end, plain.size());
}

std::string PlainText(std::string_view markup) { return MarkedText(markup).plain; }

// Counts code points, not bytes, the same unit that ShapedText::PartsShowing takes.
int CountCharacters(std::string_view markup) { return static_cast<int>(g_utf8_strlen(PlainText(markup).c_str(), -1)); }

}  // namespace platform
