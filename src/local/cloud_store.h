#pragma once

#include <string>

namespace platform {
class Clock;
}

namespace local {

class LoopbackServer;

// The key service at /cos/tmpkey, a millisecond clock at /timestamp, and an object store in memory at
// /store/<bucket>/<key>. Credentials hold for one prefix, one direction and `lifetime` seconds. The clock outlives the
// server.
void AddCloudStore(LoopbackServer& server, const platform::Clock& clock, std::string credential_key,
                   int lifetime = 1800);

}  // namespace local
