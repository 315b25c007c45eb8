#pragma once

#include <functional>

#include "app/application.h"

namespace platform {
class SystemDesktop;
class Window;
}  // namespace platform

// The game in its window: a step for each frame, painting only when something changed, and sleeping while nothing
// moves. It asks `go_on`, when given, before each frame, and gives kNone when that says no.
platform::Host::Exit RunInWindow(Application& game, platform::Window& window, platform::SystemDesktop& desktop,
                                 const std::function<bool()>& go_on = {});
