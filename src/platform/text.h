#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace platform {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
  // May hold <b>, <i>, <color=#rrggbb[aa]> and <size=N>; any other '<' is a plain character. Invalid UTF-8 is drawn
  // with replacement marks.
  std::string text;
  std::string language = "en";  // "en", "zh-cn", "zh-tw", "ja" or "ko": picks the CJK variant and its line breaks
  float size = 24;              // of the em
  float wrapWidth = 0;          // 0 for no wrapping
  float lineHeight = 1.25F;     // in ems, the same in every language
  TextAlign align = TextAlign::Left;
  bool bold = false;
  bool italic = false;
  // Breaks only at spaces and after the dot between the parts of a name, so a name never splits mid-word.
  bool wholeWords = false;
  Color color;  // of the characters outside <color> tags; its alpha is ignored

  bool operator==(const TextStyle&) const = default;
};

// Shaped text, the same at every scale. Its box is tight: (0, 0) is the top left of the widest line, y down.
class TextLayout {
 public:
  virtual ~TextLayout() = default;
  virtual Vec2 Size() const = 0;
  virtual int Lines() const = 0;
  // Some word was split for want of room.
  virtual bool BreaksWords() const = 0;
  virtual bool HasMissingGlyphs() const = 0;
};

std::shared_ptr<const TextLayout> LayOutText(const TextStyle& style);
// Loads the fonts, which would otherwise hold up the first text by several milliseconds. For a worker, at the start.
void LoadFonts();

// What a reader sees: the text without its tags, as valid UTF-8.
std::string PlainText(std::string_view markup);
// Code points of the plain text.
int CountCharacters(std::string_view markup);

}  // namespace platform
