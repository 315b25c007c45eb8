#pragma once

#include <string_view>

#include "core/devconsole/dev_items.h"

namespace QuorVia::Develope {

// The console's tree of panels, and which of them is showing.
class DevGUIRenderer {
 public:
  // Builds the tree from the pages.
  static void Init();
  static void OnGUI(platform::Gui& gui);
  // Scales the reference units to the screen while the console draws, and restores the scale before.
  static void SetMatrix(engine::Vec2 screen);
  static void BackMatrix();

  static DevPannel& Root();
  static IDevGUIContainer* CurrentPannel();
  // Null is ignored.
  static void SetPannel(IDevGUIContainer* pannel);
  static bool IsOpen();
  static void ToggleVisible(bool open);
};

class DevViewMaker {
 public:
  // Makes the panels of the '/'-separated path that are missing.
  static void AddContent(std::string_view path, DevItem item);
};

class Dev2UITester {
 public:
  static void StartTest();
};

}  // namespace QuorVia::Develope
