#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "platform/text.h"

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
std::span<const std::string_view> EnumNames(Align);
// (0, 0) for bottom left, (1, 1) for top right.
Vec2 AlignPoint(Align align);

// Takes <b>, <i>, <color=#rrggbb> and <size=N>.
class Text : public Graphic {
 public:
  static void Describe(Type<Text>& type);

  float fontSize = 24;
  // It shrinks down to this to fit its rectangle; 0 means 70% of fontSize.
  float minSize = 0;
  float lineHeight = 1.25F;
  Align align = Align::Center;
  bool wrap = true;
  bool bold = false;
  bool italic = false;
  bool shadow = false;  // for words that stand on a picture
  // For names: breaks only between words and after a name's middle dot, and shrinks rather than split a word.
  bool wholeWords = false;
  // For captions: Chinese and Japanese shrink a little to keep to one line, and otherwise every language evens out
  // its lines, so that none ends with a word or two alone.
  bool balance = false;

  const std::string& GetText();
  // Shows all of it, and ends the link to a text id.
  void SetText(std::string text);
  // Follows the language from now on.
  void SetTextId(std::string id);
  // The whole text is laid out, so typing never moves a word to another line. -1 shows all.
  void SetVisibleCharacters(int count) { visible_ = count; }
  int VisibleCharacters() const { return visible_; }

  // At the full font size: the width without wrapping, and the height when wrapped to the rectangle.
  float PreferredWidth();
  float PreferredHeight();
  // Too large for its rectangle even at the least size.
  bool Overflows();
  bool HasMissingGlyphs();
  // As it is drawn in its rectangle.
  const platform::TextLayout& Fitted();

  void Draw(Mesh& mesh) override;

 private:
  struct Cached {
    platform::TextStyle style;
    std::shared_ptr<const platform::TextLayout> layout;
    const platform::TextLayout& For(const platform::TextStyle& wanted);
  };

  platform::TextStyle Style(float wrapWidth);
  void Fit(Vec2 box);
  bool KeptToOneLine(platform::TextStyle style, float least, Vec2 box);
  void EvenOut(platform::TextStyle style, Vec2 box);

  std::string text_;
  std::string id_;
  int localisation_ = -1;
  int visible_ = -1;
  platform::TextStyle fittedFor_;
  Vec2 fittedBox_;
  Cached fitted_, shade_, unwrapped_, wrapped_;
};

}  // namespace engine
