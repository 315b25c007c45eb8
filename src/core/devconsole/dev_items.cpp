/*
 * Draws the console's panels and items and acts on their clicks. A panel lays its items out in
 * reference units, opens a scroll view and hands each item its cell; the item scales the cell to
 * pixels through the canvas. Back and next buttons reach into DevGUIRenderer to change the current
 * panel or hide the console. Label styles are made once and shared through engine-global storage.
 */
#include "core/devconsole/dev_items.h"

#include <algorithm>
#include <optional>

#include "core/devconsole/dev_gui_renderer.h"
#include "core/devconsole/dev_pages.h"
#include "core/text.h"
#include "engine/runtime.h"

using engine::Rect;
using engine::Vec2;

namespace QuorVia::Develope {
namespace {

constexpr float kTopMargin = 100;
constexpr float kLabelFontSize = 15;
constexpr engine::Color kLabelBackground{0, 0, 0.4F, 0.5F};
constexpr int kLabelTextureSide = 2;

// An empty optional means the style has not been made yet.
struct Styles {
  std::optional<platform::GuiTextStyle> labelStyle;
  std::optional<DevBoxStyle> labelBackgroundStyle;
};

Styles& MadeStyles() { return engine::Global<Styles>(); }

}  // namespace

void DevDrawStyle::InitStylesIfNeed() {
  Styles& styles = MadeStyles();
  if (!styles.labelStyle) styles.labelStyle = {kLabelFontSize, engine::Color::White(), platform::TextAlign::Centre};
  if (!styles.labelBackgroundStyle) {
    styles.labelBackgroundStyle = {DevUtility::CreateTexture(kLabelTextureSide, kLabelTextureSide, kLabelBackground)};
  }
}

const platform::GuiTextStyle& DevDrawStyle::labelStyle() {
  InitStylesIfNeed();
  return *MadeStyles().labelStyle;
}

const DevBoxStyle& DevDrawStyle::labelBackgroundStyle() {
  InitStylesIfNeed();
  return *MadeStyles().labelBackgroundStyle;
}

// Fills a column from top to bottom before starting the next. With the default sizes, index 16 is
// column 1, row 1, so the cell runs from (210, 60) to (410, 110).
Rect DevPannel::GetRect(int index) const {
  const int column = index / perColumnShowCount;
  const int row = index % perColumnShowCount;
  const Vec2 size{static_cast<float>(btnWidth), static_cast<float>(btnHeight)};
  const Vec2 corner = Vec2{static_cast<float>(column), static_cast<float>(row)} *
                      (size + Vec2{static_cast<float>(btnSpacing), static_cast<float>(btnSpacing)});
  return {corner, corner + size};
}

void DevPannel::AddContent(DevItem item) {
  // Null is ignored, and so is an item already held. The test compares pointers, so two different
  // items may bear the same name.
  if (item && std::ranges::find(contents_, item) == contents_.end()) contents_.push_back(std::move(item));
}

IDevGUIRenderer* DevPannel::FindChild(std::string_view name) const {
  // Among items of the same name, the one added first is found.
  const auto found = std::ranges::find(contents_, name, &IDevGUIRenderer::NameID);
  return found == contents_.end() ? nullptr : found->get();
}

void DevPannel::OnGUI(const DevCanvas& canvas, const Rect& /*rect*/) {
  // A copy, since a button may add items.
  const std::vector<DevItem> items = contents_;
  // An empty panel is measured as if it held one item, which keeps the index at 0 or above.
  const int last = std::max(static_cast<int>(items.size()) - 1, 0);
  // The last item gives the right edge, and the lowest cell of the first column gives the bottom.
  // With 20 items the width comes from index 19, 410, and the height from index 14, 14 * 60 + 50 =
  // 890.
  const Vec2 extent{GetRect(last).max.x, GetRect(std::min(last, perColumnShowCount - 1)).max.y};
  canvas.gui.BeginScrollView({{0, kTopMargin * canvas.scale}, canvas.gui.ScreenSize()}, scrollPos_,
                             extent * canvas.scale);
  for (int index = 0; const DevItem& item : items) item->OnGUI(canvas, GetRect(index++));
  canvas.gui.EndScrollView();
}

void BaseDevButton::OnGUI(const DevCanvas& canvas, const Rect& rect) {
  if (canvas.gui.Button(canvas.ToScreen(rect), NameID)) OnClick();
}

void DevButtonBack::Back() {
  if (previous_) {
    DevGUIRenderer::SetPannel(previous_);
  } else {
    DevGUIRenderer::ToggleVisible(false);
  }
}

void DevButtonNext::Next() { DevGUIRenderer::SetPannel(next_.get()); }

void DevButtonDelegate::OnGUI(const DevCanvas& canvas, const Rect& rect) {
  BaseDevButton::OnGUI(canvas, rect);
  // This runs after the click, so the next draw shows a caption that the action changed. It also
  // renames the item for FindChild.
  if (getName_) NameID = text::Split(getName_(), '/').back();
}

void DevLabel::OnGUI(const DevCanvas& canvas, const Rect& rect) {
  // A copy, because the shared style stays in reference units; scaling it in place would make the
  // text grow with every draw.
  platform::GuiTextStyle style = DevDrawStyle::labelStyle();
  style.size *= canvas.scale;
  canvas.gui.Box(canvas.ToScreen(rect), DevDrawStyle::labelBackgroundStyle().normalBackground);
  canvas.gui.Label(canvas.ToScreen(rect), Text(), style);
}

}  // namespace QuorVia::Develope

void DevInput::OnGUI(const QuorVia::Develope::DevCanvas& canvas, const Rect& rect) {
  if (canvas.gui.TextField(canvas.ToScreen(rect), m_Input)) engine::Call(onInputComplete_, m_Input);
}
