#pragma once

#include <string>

namespace platform {
class Clock;
}

namespace local {

class LoopbackServer;

// The game's two time services, under /first and /second. Both tell the device's time. The clock outlives the server.
void AddTimeServices(LoopbackServer& server, const platform::Clock& clock);
// Serves the built-in text "Pages/<name>" as the web page /<name>.
void AddPage(LoopbackServer& server, const std::string& name);

}  // namespace local
