#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/drawing/bitmap.h"
#include "platform/input.h"
#include "platform/painter.h"
#include "platform/text.h"

namespace platform {

struct GuiTextStyle {
  float size = 15;
  Color color;
  TextAlign align = TextAlign::Left;  // Centre is centred both ways; the others start at the top
};

struct GuiButtonStyle {
  float size = 15;      // of the caption
  std::string tooltip;  // shown while the pointer rests on it
  bool held = false;    // drawn pressed, as a toggle that is on
};

// An immediate-mode GUI above the game, for the developer's tools. Rectangles are in screen units: origin top left,
// y down. What is drawn, labels apart, keeps the pointer from the game. A frame without widgets costs nothing.
class Gui {
 public:
  explicit Gui(Vec2 screen_size);
  ~Gui();

  Vec2 ScreenSize() const;
  void Box(const Rect& rect, Color color = {0, 0, 0, 0.7F});
  // The texture stretched over the rectangle.
  void Box(const Rect& rect, const Bitmap& texture);
  // Wrapped to the rectangle's width. Markup is dropped.
  void Label(const Rect& rect, const std::string& text, const GuiTextStyle& style = {});
  // True in the frame in which it is clicked.
  bool Button(const Rect& rect, const std::string& caption, const GuiButtonStyle& style = {});
  // How far the pointer has moved this frame while it holds the rectangle; nothing drawn.
  Vec2 Drag(const Rect& rect);
  // True when the user has changed the text.
  bool TextField(const Rect& rect, std::string& text);
  // Until EndScrollView, rectangles count from the content's top left. `scroll` is both read and written.
  // A scrollbar is as thick as asked, or of the GUI's own thickness for 0.
  void BeginScrollView(const Rect& frame, Vec2& scroll, Vec2 content_size, float scrollbar_size = 0);
  void EndScrollView();

  // For the main loop.
  // True when the GUI takes the event, so that the game should not see it.
  bool Post(const InputEvent& event);
  // Lets every GuiLayer draw.
  void Step(float seconds);
  const DrawList& GetDrawList() const;
  bool IsTyping() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Draws once a frame, after the game's update, for as long as it lives; later layers lie on top. An exception ends the
// layer's drawing for that frame and is logged as an error. Main thread only.
class GuiLayer {
 public:
  explicit GuiLayer(std::function<void(Gui&)> draw);
  ~GuiLayer();
  GuiLayer(const GuiLayer&) = delete;
  GuiLayer& operator=(const GuiLayer&) = delete;

 private:
  int id_;
};

}  // namespace platform
