#pragma once

namespace local {

class LoopbackServer;

// Serves the page about the game under "/about/", where the local settings' links lead.
void ServeAboutPage(LoopbackServer& server);

}  // namespace local
