/*
 * Parses one written text into a row with a column for each language. Parse splits it at the bars,
 * then either repeats one text for all languages or checks the parts and derives traditional
 * Chinese if it was not written. Escapes and highlights are expanded last, so the checks and the
 * conversion work on the text as written. A mistake leaves as a WritingError and no row is made.
 * Overrides affect only the texts parsed after they are added.
 */
#include "tables/translation.h"

#include <fmt/format.h>
#include <opencc/SimpleConverter.hpp>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <vector>

#include "core/text.h"

namespace pack {
namespace {

// Characters only: the configuration that also swaps vocabulary is made for software manuals, and garbles a story.
constexpr const char* kConversion = "s2tw.json";
// The order is that of the indexes in Parse. Traditional Chinese is last because it alone may be
// left out.
constexpr std::array<const char*, 5> kLanguages{"English", "Chinese", "Japanese", "Korean", "traditional Chinese"};
constexpr size_t kWrittenLanguages = 4;

// Both ends belong to the range.
struct Script {
  char32_t first, last;
};
constexpr Script kHan{0x4E00, 0x9FFF};
constexpr Script kHiragana{0x3041, 0x3096};
constexpr Script kKatakana{0x30A1, 0x30FA};
constexpr Script kHangul{0xAC00, 0xD7A3};

// All of these scripts take three bytes a character.
bool Uses(std::string_view text, Script script) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    // Only the first byte of a three-byte character starts with the bits 1110. Following bytes
    // start with 10, so stepping byte by byte cannot mistake one for a start.
    if ((text[i] & 0xF0) != 0xE0) continue;
    // Joins the 4, 6 and 6 payload bits: the bytes E4 B8 AD give 0x4E2D, which lies in kHan.
    const auto code = static_cast<char32_t>((text[i] & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F));
    if (code >= script.first && code <= script.last) return true;
  }
  return false;
}

bool UsesKana(std::string_view text) { return Uses(text, kHiragana) || Uses(text, kKatakana); }
bool IsEastAsian(std::string_view text) { return Uses(text, kHan) || UsesKana(text) || Uses(text, kHangul); }

bool HasLetters(std::string_view text) {
  return IsEastAsian(text) || std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); });
}

std::vector<std::string> SplitLanguages(std::string_view written) {
  // There is at least one part, even for an empty text. Two bars in a row give an empty part,
  // which CheckLanguages reports as missing.
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '|') {
      parts.emplace_back();
      continue;
    }
    // An escaped bar does not split. The backslash stays in the part, since ExpandMarkup is what
    // removes it.
    if (written[i] == '\\' && i + 1 < written.size()) parts.back() += written[i++];
    parts.back() += written[i];
  }
  for (std::string& part : parts) part = std::string(text::Trim(part));
  return parts;
}

// A set ignores order and repetition, so a translation may move {0} behind {1} or use it twice,
// but may not drop or add one.
std::set<std::string> Placeholders(const std::string& text) {
  if (text.find_first_of("{[<") == std::string::npos) return {};
  static const std::regex kPlaceholder(R"(\{\d+\}|\[[a-z]+\]|<%[a-z]+>)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

void CheckLanguages(const std::vector<std::string>& parts) {
  if (parts.size() < kWrittenLanguages || parts.size() > kLanguages.size()) {
    throw WritingError(fmt::format("a text is 'English | Chinese | Japanese | Korean', but this has {} part{}",
                                   parts.size(), parts.size() == 1 ? "" : "s"));
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].empty()) throw WritingError(fmt::format("the {} text is missing", kLanguages[i]));
    if (Placeholders(parts[i]) != Placeholders(parts[0])) {
      throw WritingError(fmt::format("the {} text has other placeholders than the English", kLanguages[i]));
    }
  }
  // Lists what each column must not hold, which catches swapped columns. Han is allowed in
  // Japanese and Korean, so it counts as foreign only in the English. A fifth part is not checked
  // for its script.
  const std::array<bool, kWrittenLanguages> foreign{IsEastAsian(parts[0]),
                                                    UsesKana(parts[1]) || Uses(parts[1], kHangul),
                                                    Uses(parts[2], kHangul), UsesKana(parts[3])};
  for (size_t i = 0; i < foreign.size(); ++i) {
    if (foreign[i]) throw WritingError(fmt::format("the {} text holds another language's letters", kLanguages[i]));
  }
}

std::string ExpandMarkup(std::string_view text, Backdrop backdrop) {
  const char* const highlight = backdrop == Backdrop::kDark ? "<color=#f2b45c>" : "<color=#8f2d28>";
  std::string result;
  bool highlighting = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      // An escaped n is a line break; any other escaped character stands for itself, which is how
      // a star or a bar gets into a text. A backslash at the very end is kept.
      result += text[++i] == 'n' ? '\n' : text[i];
    } else if (text[i] == '*') {
      // Stars open and close in turn, so an odd number of unescaped ones leaves a highlight open
      // and is refused below.
      highlighting = !highlighting;
      result += highlighting ? highlight : "</color>";
    } else {
      result += text[i];
    }
  }
  if (highlighting) throw WritingError(fmt::format("a highlight has no closing * in '{}'", text));
  return result;
}

}  // namespace

// The quotation marks are ordinary overrides, so a later override of the same mark replaces them.
Translations::Translations()
    : converter_(std::make_unique<opencc::SimpleConverter>(kConversion)),
      overrides_{{"“", "「"}, {"”", "」"}, {"‘", "『"}, {"’", "』"}} {}

// Defined here because the header only declares SimpleConverter, and deleting it needs the
// complete type.
Translations::~Translations() = default;

void Translations::OverrideTraditional(const std::string& simplified, const std::string& traditional) {
  // An empty word would be found at the start each time and remove nothing, so ToTraditional would
  // never end.
  if (!simplified.empty()) overrides_[simplified] = traditional;
}

// Converts the stretch before the next override, appends the replacement as it is, and goes on
// behind the word. Replacements never pass through the converter.
std::string Translations::ToTraditional(std::string_view simplified) const {
  std::string result;
  while (!simplified.empty()) {
    // The earliest override; of two that start together the longer, which sorts later.
    size_t place = simplified.size();
    const decltype(overrides_)::value_type* chosen = nullptr;
    for (const auto& entry : overrides_) {
      // A word that is not found gives npos, which is larger than any place and so fails the
      // comparison.
      if (const size_t found = simplified.find(entry.first); found <= place) {
        place = found;
        chosen = &entry;
      }
    }
    result += converter_->Convert(std::string(simplified.substr(0, place)));
    // With no override left, place was the full length and the whole rest has just been converted.
    if (!chosen) break;
    result += chosen->second;
    simplified.remove_prefix(place + chosen->first.size());
  }
  return result;
}

LanguageModel Translations::Parse(std::string_view written, Backdrop backdrop) const {
  written = text::Trim(written);
  std::vector<std::string> parts = SplitLanguages(written);
  if (written.starts_with("= ")) {
    // Everything behind the equals sign is taken whole and unchecked, bars included.
    parts.assign(kLanguages.size(), std::string(written.substr(2)));
  } else if (parts.size() == 1 && !written.empty() && !HasLetters(written)) {
    parts.assign(kLanguages.size(), std::string(written));
  } else {
    CheckLanguages(parts);
    // The conversion sees the Chinese with its stars and backslashes. After this step there are
    // five parts in each branch, as the indexes below require.
    if (parts.size() == kWrittenLanguages) parts.push_back(ToTraditional(parts[1]));
  }

  LanguageModel row;
  row.En = ExpandMarkup(parts[0], backdrop);
  row.Ch = ExpandMarkup(parts[1], backdrop);
  row.Ja = ExpandMarkup(parts[2], backdrop);
  row.Rok = ExpandMarkup(parts[3], backdrop);
  row.Cht = ExpandMarkup(parts[4], backdrop);
  return row;
}

}  // namespace pack
