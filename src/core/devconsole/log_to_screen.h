#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/gui.h"
#include "platform/log.h"

// Collects every line of the log and shows them in a window over the top quarter of the screen.
class LogToScreen : public engine::Component {
 public:
  struct Entry {
    std::string message;
    std::string stackTrace;  // of an error
    platform::LogLevel type;

    // An error shows where it came from.
    std::string Shown() const;
  };

  // What the list shows now.
  std::vector<Entry> VisibleEntries();
  bool IsShown();
  void SetShown(bool shown);
  void Clear();

  void Awake() override;

  bool collapse = false;  // hides a message that equals the one before it
  // Empty until first drawn; then the user may drag it by its title.
  engine::Rect windowRect;

 protected:
  float heightShare_ = 0.25F;
  float fontSize_ = 30;
  float buttonFontSize_ = 40;
  float scrollbarSize_ = 50;
  bool opensOnError_ = true;

 private:
  void Draw(platform::Gui& gui);
  void DrawList(platform::Gui& gui, const engine::Rect& frame);
  void DrawToolBar(platform::Gui& gui, const engine::Rect& bar);
  // How far the title was dragged.
  engine::Vec2 DrawTitle(platform::Gui& gui, const engine::Rect& title);

  // Lines come from any thread.
  std::mutex mutex_;
  std::vector<Entry> logs_;
  bool m_DrawWindow = true;
  engine::Vec2 scrollPosition_;
  std::optional<platform::LogListener> listener_;
  std::optional<platform::GuiLayer> layer_;
};

// The console's log viewer: fills the screen, in small print, and opens only when asked or on a gesture.
class LogViewer : public LogToScreen {
 public:
  LogViewer();

  // Drawing this many circles in one stroke opens it; 0 for never.
  int numOfCircleToShow = 0;

  void Update() override;

 private:
  engine::Vec2 lastPoint_;
  engine::Vec2 lastStep_;
  float turned_ = 0;  // radians in this stroke
};
