/*
 * Lays out text with platform::LayOutText, shrinks it to its rectangle and hands it to the mesh.
 * Drawing and the questions about the drawn result go through Fit, which works again when the box
 * or the wanted style has changed. Its result lives in fitted_; the shadow and the two preferred
 * sizes have caches of their own, so that measuring does not throw the drawn layout away.
 */
#include "engine/ui/text.h"

#include <array>

#include "engine/state.h"
#include "engine/ui/mesh.h"

namespace engine {
namespace {

constexpr float kDefaultLeastSize = 0.7F;
constexpr float kShrinkStep = 0.94F;
// How far a balanced caption shrinks to keep to one line before it takes two.
constexpr float kOneLineLeastSize = 0.85F;
constexpr int kBalanceSteps = 8;
// A line's box is taller than its ink.
constexpr Vec2 kTolerance{1, 3};
constexpr Vec2 kShadowOffset{1.5F, -1.5F};
constexpr float kShadowAlpha = 0.8F;

// A side of no length sets no limit.
bool Fits(Vec2 size, Vec2 box) {
  return (box.x <= 0 || size.x <= box.x + kTolerance.x) && (box.y <= 0 || size.y <= box.y + kTolerance.y);
}

// The shadow has one colour.
std::string WithoutColours(std::string markup) {
  for (const std::string_view tag : {"<color=", "</color"}) {
    for (std::size_t at = 0; (at = markup.find(tag, at)) != std::string::npos;) {
      const std::size_t end = markup.find('>', at);
      // A tag that never closes stays in the text; breaking here also ends the loop, since find
      // would return the same place again.
      if (end == std::string::npos) break;
      markup.erase(at, end - at + 1);
    }
  }
  return markup;
}

}  // namespace

std::span<const std::string_view> EnumNames(Align) {
  static constexpr auto kNames = std::to_array<std::string_view>(
      {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
  return kNames;
}

Vec2 AlignPoint(Align align) {
  // The enum runs in rows of three, so its order is fixed: Right is 5, column 2 of row 1, which
  // gives (1, 0.5).
  const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>();
  type.Field("id", &Text::id_, IdKind::Text);
  type.Field("text", &Text::text_);
  type.Field("size", &Text::fontSize);
  type.Field("minSize", &Text::minSize);
  type.Field("lineHeight", &Text::lineHeight);
  type.Field("align", &Text::align);
  type.Field("wrap", &Text::wrap);
  type.Field("bold", &Text::bold);
  type.Field("italic", &Text::italic);
  type.Field("shadow", &Text::shadow);
  type.Field("wholeWords", &Text::wholeWords);
  type.Field("balance", &Text::balance);
}

const std::string& Text::GetText() {
  if (id_.empty()) return text_;
  const Engine::State& state = Current();
  // Looks the id up again when the localisation number has changed; the new number is stored in
  // the same step.
  if (std::exchange(localisation_, state.localisation) != state.localisation) {
    text_ = state.lookUpText ? state.lookUpText(id_) : std::string();
  }
  return text_;
}

void Text::SetText(std::string text) {
  text_ = std::move(text);
  id_.clear();
  visible_ = -1;
}

void Text::SetTextId(std::string id) {
  // SetText clears id_, so it must run before the new id is stored.
  SetText({});
  id_ = std::move(id);
  localisation_ = -1;
}

const platform::TextLayout& Text::Cached::For(const platform::TextStyle& wanted) {
  if (!layout || style != wanted) layout = platform::LayOutText(style = wanted);
  return *layout;
}

platform::TextStyle Text::Style(float wrapWidth) {
  // Alpha is left at 1 because Draw applies it; a fading text therefore keeps its cached layout.
  return {.text = GetText(),
          .language = Current().language,
          .size = fontSize,
          .wrapWidth = wrap ? std::max(wrapWidth, 0.0F) : 0,
          .lineHeight = lineHeight,
          .align = static_cast<platform::TextAlign>(static_cast<int>(align) % 3),
          .bold = bold,
          .italic = italic,
          .wholeWords = wholeWords,
          .color = color.WithAlpha(1)};
}

void Text::Fit(Vec2 box) {
  platform::TextStyle style = Style(box.x);
  // Compared with the style asked for, not with fitted_.style, whose size and wrap width may have
  // been changed below.
  if (fitted_.layout && box == fittedBox_ && style == fittedFor_) return;
  fittedFor_ = style;
  fittedBox_ = box;
  const float least = minSize > 0 ? minSize : fontSize * kDefaultLeastSize;
  const bool balancing = balance && style.wrapWidth > 0;
  if (balancing && KeptToOneLine(style, std::max(least, fontSize * kOneLineLeastSize), box)) return;
  // At the defaults 24 goes to 22.56, 21.2 and so on, ending exactly at 16.8; there it stops
  // whether the text fits or not, and Overflows tells.
  while (!Fits(fitted_.For(style).Size(), box) && style.size > least)
    style.size = std::max(least, style.size * kShrinkStep);
  if (balancing) EvenOut(style, box);
}

bool Text::KeptToOneLine(platform::TextStyle style, float least, Vec2 box) {
  // Characters need no spaces to break at, so a caption a little too long drops its last one or two alone.
  if (!style.language.starts_with("zh") && style.language != "ja") return false;
  style.wrapWidth = 0;
  // The least size itself is tried once before giving up; Fit then lays out its own wrapped style.
  for (;; style.size = std::max(least, style.size * kShrinkStep)) {
    if (Fits(fitted_.For(style).Size(), box)) return true;
    if (style.size <= least) return false;
  }
}

void Text::EvenOut(platform::TextStyle style, Vec2 box) {
  const int lines = fitted_.layout->Lines();
  if (lines < 2 || !Fits(fitted_.layout->Size(), box)) return;
  // The narrowest measure that still takes no more lines and splits no word.
  float narrow = 0, wide = style.wrapWidth;
  // Halving: wide holds the starting width or one that passed, and after eight steps a width of
  // 320 is settled to within 1.25.
  for (int step = 0; step < kBalanceSteps; ++step) {
    platform::TextStyle trial = style;
    trial.wrapWidth = (narrow + wide) / 2;
    const std::shared_ptr<const platform::TextLayout> layout = platform::LayOutText(trial);
    (layout->Lines() <= lines && !layout->BreaksWords() ? wide : narrow) = trial.wrapWidth;
  }
  style.wrapWidth = wide;
  fitted_.For(style);
}

float Text::PreferredWidth() { return std::ceil(unwrapped_.For(Style(0)).Size().x); }
float Text::PreferredHeight() { return std::ceil(wrapped_.For(Style(node()->LocalRect().Size().x)).Size().y); }

bool Text::Overflows() {
  Fit(node()->LocalRect().Size());
  return !text_.empty() && !Fits(fitted_.layout->Size(), fittedBox_);
}

bool Text::HasMissingGlyphs() {
  Fit(node()->LocalRect().Size());
  return fitted_.layout->HasMissingGlyphs();
}

const platform::TextLayout& Text::Fitted() {
  Fit(node()->LocalRect().Size());
  return *fitted_.layout;
}

void Text::Draw(Mesh& mesh) {
  if (GetText().empty() || visible_ == 0) return;
  Fit(mesh.rect.Size());
  const Vec2 size = fitted_.layout->Size();
  // y grows upwards: a text 40 high centred in 100 gets 30 from below plus its own 40, so its top
  // is at 70.
  const Vec2 topLeft = mesh.rect.min + (mesh.rect.Size() - size) * AlignPoint(align) + Vec2{0, size.y};
  if (shadow) {
    // Starts from the fitted style, so shadow and words share size and line breaks, and goes first
    // to lie beneath.
    platform::TextStyle style = fitted_.style;
    style.text = WithoutColours(std::move(style.text));
    style.color = Color::Black();
    shade_.For(style);
    mesh.Words(shade_.layout, topLeft + kShadowOffset, color.a * kShadowAlpha, visible_);
  }
  mesh.Words(fitted_.layout, topLeft, color.a, visible_);
}

}  // namespace engine
