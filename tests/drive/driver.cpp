/*
 * Plays the game frame by frame with made-up input on a virtual clock. An action first passes
 * Begin, which refuses once the game has quit and tells the recorder, and then runs frames
 * directly or through Send. A frame can end or replace the game, so code that runs several of them
 * checks game_ again before it goes on. Targets, Texts and Shot look at the game without running a
 * frame or being recorded.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

#include "engine/engine.h"
#include "platform/offscreen_painter.h"

namespace {

using engine::Node;
using engine::Vec2;
using Kind = platform::InputEvent::Kind;

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr int kDragFrames = 12;
constexpr double kLongestSettleSeconds = 5;
constexpr float kLeastVisibleAlpha = 0.01F;

// Alpha and window are passed by value, so what a parent narrows holds for its subtree and not for
// its siblings. Alphas multiply: groups of 0.1 and 0.1 around a text of 0.5 give 0.005, which is
// below the limit.
void CollectTexts(const Node& node, engine::Rect window, float alpha, std::vector<Driver::ShownText>& texts) {
  if (!node.ActiveSelf()) return;
  if (const auto* group = node.Get<engine::CanvasGroup>(); group && group->IsEnabled()) alpha *= group->alpha;
  if (const auto* clip = node.Get<engine::RectClip>(); clip && clip->IsEnabled()) {
    window = window.Intersection(node.WorldRect());
  }
  // This cuts off the whole subtree, whereas the colour of a text, tested next, hides that text
  // alone.
  if (alpha < kLeastVisibleAlpha || window.Empty()) return;
  if (auto* text = node.Get<engine::Text>(); text && text->IsEnabled() && alpha * text->color.a >= kLeastVisibleAlpha) {
    const engine::Rect rect = node.WorldRect();
    // A determinant of zero means the node is scaled flat and shows nothing.
    const bool shown = node.ToWorld().Determinant() != 0 && (window.Overlaps(rect) || window.Contains(rect.Centre()));
    std::string plain = platform::PlainText(text->GetText());
    if (shown && !plain.empty()) texts.push_back({node.Path(), std::move(plain), text->Overflows()});
  }
  for (const Node* child : node.Children()) CollectTexts(*child, window, alpha, texts);
}

}  // namespace

// The clock reads the member options_, because the parameter has already been moved from.
Driver::Driver(Options options) : options_(std::move(options)), clock_(options_.now, options_.zone_offset) {
  game_.emplace(options_.game, clock_, desktop_);
  Frame();
}

void Driver::Wait(double seconds) {
  Begin(fmt::format("wait {}", seconds));
  // Rounded to whole frames: 0.01 seconds is 0.6 frames and runs one, 0.005 is 0.3 and runs none.
  // The wait ends early if the game quits.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0 && game_; --frames) Frame();
}

void Driver::Away(double seconds) {
  Begin(fmt::format("away {}", seconds));
  game_->SetBackground(true);
  // The time passes in one jump while the game is in the background, so an hour away costs a
  // single frame.
  clock_.Advance(seconds);
  game_->SetBackground(false);
  Frame();
}

void Driver::Tap(Vec2 position) {
  Begin(fmt::format("tap {} {}", position.x, position.y));
  // Counted after Begin, so a refused tap does not count; drags are not counted at all.
  ++taps_;
  for (const Kind kind : {Kind::PointerMove, Kind::PointerDown, Kind::PointerUp}) SendPointer(kind, position);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Begin(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  for (const Kind kind : {Kind::PointerMove, Kind::PointerDown}) SendPointer(kind, from);
  // Counting from 1 puts the last move exactly on the end point: from 0 to 120 the pointer visits
  // 10, 20 and so on up to 120 before it is released.
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    SendPointer(Kind::PointerMove, engine::Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  SendPointer(Kind::PointerUp, to);
}

void Driver::Key(const std::string& name) {
  Begin("key " + name);
  for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) Send({.kind = kind, .text = name});
}

void Driver::Type(const std::string& text) {
  Begin("type " + text);
  Send({.kind = Kind::Text, .text = text});
}

std::vector<Driver::Target> Driver::Targets() const {
  RequireRunning();
  std::vector<Target> targets;
  for (const auto& [node, position] : engine::TapTargets()) targets.push_back({node->Path(), position, node});
  return targets;
}

std::vector<Driver::ShownText> Driver::Texts() const {
  RequireRunning();
  std::vector<ShownText> texts;
  CollectTexts(*engine::SceneRoot(), engine::SceneRoot()->WorldRect(), 1, texts);
  return texts;
}

void Driver::Shot(const std::string& file) {
  // Drawing comes first so that the list painted below shows the present state.
  Game().Draw();
  const Vec2 size = options_.game.screen_size;
  platform::OffscreenPainter painter(static_cast<int>(size.x), static_cast<int>(size.y));
  painter.Paint(game_->GetDrawList());
  const platform::Status status = platform::ReplaceFile(file, painter.Output().ToPng(), {.flush = false});
  if (!status) throw std::runtime_error(status.error);
}

Application& Driver::Game() {
  RequireRunning();
  return *game_;
}

void Driver::Begin(const std::string& command) {
  RequireRunning();
  // The recorder hears the command before it runs, so a command that brings the game down is on
  // record too.
  if (recorder) recorder(command);
}

void Driver::RequireRunning() const {
  if (!game_) throw std::runtime_error("the game has quit");
}

void Driver::Frame() {
  // Loopback and the disk take no virtual time, so what they answer always arrives in the same frame.
  game_->GetHost().Settle(kLongestSettleSeconds);
  // The clock moves before the step, so the game already sees the new time in it. The stopwatch
  // below runs on real time and covers the step alone.
  clock_.Advance(kFrameSeconds);
  const auto start = std::chrono::steady_clock::now();
  game_->Step(kFrameSeconds);
  if (on_frame) on_frame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

  const platform::Host::Exit exit = game_->RequestedExit();
  // The exit was copied out first, as the game that holds it is destroyed here. A restarted game
  // gets the same clock, so its time goes on from where the old one stopped.
  if (exit != platform::Host::Exit::kNone) game_.reset();
  if (exit == platform::Host::Exit::kRestart) game_.emplace(options_.game, clock_, desktop_);
}

void Driver::Send(const platform::InputEvent& event) {
  // A tap is three events. If the game quits on the second, the third is dropped without an error.
  if (!game_) return;
  game_->Post(event);
  Frame();
}

void Driver::SendPointer(Kind kind, Vec2 position) {
  // Converted anew for each event, because a restart may have put another game in place.
  if (game_) Send({kind, game_->GetEngine().WorldToScreen(position)});
}
