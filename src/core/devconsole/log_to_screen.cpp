#include "core/devconsole/log_to_screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/text.h"
#include "engine/runtime.h"

using engine::Rect;
using engine::Vec2;
using platform::LogLevel;

namespace {

constexpr float kButtonWidth = 200;  // the toggle's too
constexpr float kMargin = 8;
constexpr float kTitleHeight = 28;
constexpr float kTitleFontSize = 18;
constexpr float kLineHeight = 1.5F;  // in font sizes
constexpr float kByteWidth = 0.6F;   // generous for Latin letters and Chinese characters alike
constexpr float kViewerFontSize = 15;
constexpr float kViewerScrollbarSize = 24;
constexpr float kGestureStep = 12;

struct Tool {
  const char* label;
  const char* tooltip;
};
constexpr Tool kClear{"Clear", "Clear the contents of the console."};
constexpr Tool kCollapse{"Collapse", "Hide repeated messages."};
constexpr Tool kClose{"Close", "Hide Consolo."};

engine::Color ColorOf(LogLevel type) {
  if (type == LogLevel::kError) return {1, 0.3F, 0.3F, 1};
  return type == LogLevel::kWarning ? engine::Color{1, 0.92F, 0.02F, 1} : engine::Color::White();
}

float HeightOf(const std::string& message, float fontSize, float width) {
  float lines = 0;
  for (const std::string& line : text::Split(message, '\n')) {
    lines += std::floor(static_cast<float>(line.size()) * kByteWidth * fontSize / width) + 1;
  }
  return lines * kLineHeight * fontSize;
}

}  // namespace

void LogToScreen::Awake() {
  listener_.emplace(platform::LogListener::TracedCallback(
      [this](LogLevel level, std::string_view message, std::string_view stackTrace) {
        const std::lock_guard lock(mutex_);
        if (level == LogLevel::kError && opensOnError_) m_DrawWindow = true;
        logs_.push_back({std::string(message), std::string(stackTrace), level});
      }));
  layer_.emplace([this](platform::Gui& gui) { Draw(gui); });
}

std::string LogToScreen::Entry::Shown() const {
  return type == LogLevel::kError ? message + "\n" + stackTrace : message;
}

std::vector<LogToScreen::Entry> LogToScreen::VisibleEntries() {
  const std::lock_guard lock(mutex_);
  std::vector<Entry> entries = logs_;
  if (collapse) entries.erase(std::ranges::unique(entries, {}, &Entry::message).begin(), entries.end());
  return entries;
}

bool LogToScreen::IsShown() {
  const std::lock_guard lock(mutex_);
  return m_DrawWindow;
}

void LogToScreen::SetShown(bool shown) {
  const std::lock_guard lock(mutex_);
  m_DrawWindow = shown;
}

void LogToScreen::Clear() {
  const std::lock_guard lock(mutex_);
  logs_.clear();
}

void LogToScreen::Draw(platform::Gui& gui) {
  if (!IsActiveAndEnabled() || !IsShown()) return;
  const Vec2 screen = gui.ScreenSize();
  if (windowRect.Empty()) windowRect = {{}, {screen.x, std::floor(screen.y * heightShare_)}};
  const Vec2 size = windowRect.Size();
  const Vec2 corner = windowRect.min;
  const float barHeight = buttonFontSize_ * kLineHeight + kMargin;
  const Rect title{corner, {corner.x + size.x, corner.y + kTitleHeight}};
  const Rect bar{{corner.x, corner.y + size.y - barHeight}, corner + size};
  gui.Box(windowRect, {0, 0, 0, 0.88F});
  gui.Box(title, {0.16F, 0.29F, 0.48F, 1});
  DrawList(gui, {{corner.x + kMargin, title.max.y}, {bar.max.x, bar.min.y}});
  DrawToolBar(gui, bar);
  // Kept whole on the screen, so that it cannot be lost off an edge.
  const Vec2 moved = windowRect.min + DrawTitle(gui, title);
  const Vec2 farthest{std::max(screen.x - size.x, 0.0F), std::max(screen.y - size.y, 0.0F)};
  const Vec2 placed{std::clamp(moved.x, 0.0F, farthest.x), std::clamp(moved.y, 0.0F, farthest.y)};
  windowRect = {placed, placed + size};
}

void LogToScreen::DrawList(platform::Gui& gui, const Rect& frame) {
  const float width = frame.Size().x - scrollbarSize_;
  const std::vector<Entry> entries = VisibleEntries();
  std::vector<std::string> shown;
  std::vector<float> tops{0};
  for (const Entry& entry : entries) {
    shown.push_back(entry.Shown());
    tops.push_back(tops.back() + HeightOf(shown.back(), fontSize_, width));
  }

  gui.BeginScrollView(frame, scrollPosition_, {width, tops.back()}, scrollbarSize_);
  for (size_t i = 0; i < entries.size(); ++i) {
    gui.Label({{0, tops[i]}, {width, tops[i + 1]}}, shown[i], {fontSize_, ColorOf(entries[i].type)});
  }
  gui.EndScrollView();
}

void LogToScreen::DrawToolBar(platform::Gui& gui, const Rect& bar) {
  float left = bar.min.x + kMargin;
  const auto next = [&] {
    left += kButtonWidth + kMargin;
    return Rect{{left - kButtonWidth - kMargin, bar.min.y + kMargin / 2}, {left - kMargin, bar.max.y - kMargin / 2}};
  };
  const auto tool = [&](const Tool& tool, bool held = false) {
    return gui.Button(next(), tool.label, {buttonFontSize_, tool.tooltip, held});
  };
  if (tool(kClear)) Clear();
  if (tool(kClose)) SetShown(false);
  // A toggle, which looks pressed while it is on.
  if (tool(kCollapse, collapse)) collapse = !collapse;
}

Vec2 LogToScreen::DrawTitle(platform::Gui& gui, const Rect& title) {
  const Vec2 moved = gui.Drag(title);
  gui.Label(title, "Console", {kTitleFontSize, engine::Color::White(), platform::TextAlign::Centre});
  return moved;
}

LogViewer::LogViewer() {
  heightShare_ = 1;
  fontSize_ = buttonFontSize_ = kViewerFontSize;
  scrollbarSize_ = kViewerScrollbarSize;
  opensOnError_ = false;
  SetShown(false);
}

void LogViewer::Update() {
  const Vec2 point = engine::PointerPosition();
  if (!engine::PointerIsDown() || engine::PointerWentDown()) {
    lastPoint_ = point;
    lastStep_ = {};
    turned_ = 0;
  }
  const Vec2 step = point - lastPoint_;
  if (step.Length() < kGestureStep) return;
  if (lastStep_ != Vec2()) {
    turned_ += std::atan2(lastStep_.x * step.y - lastStep_.y * step.x, lastStep_.x * step.x + lastStep_.y * step.y);
  }
  lastPoint_ = point;
  lastStep_ = step;
  // A hand seldom closes the last circle.
  const float circles = std::abs(turned_) / (2 * std::numbers::pi_v<float>);
  if (numOfCircleToShow > 0 && std::lround(circles) >= numOfCircleToShow) SetShown(true);
}
