#pragma once

namespace platform {

// Whether any interface other than loopback is up and has an address. Does not block.
bool HasNetwork();

}  // namespace platform
