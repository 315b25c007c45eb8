#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Sends one datagram to the host's first IPv4 address and waits for one in return. Blocks, and the name lookup cannot
// be cancelled: call it from Dispatcher::RunDetached. Nothing on failure; `error` then says why.
std::optional<std::string> ExchangeDatagram(const std::string& host, int port, std::string_view request,
                                            int timeout_milliseconds, std::string* error = nullptr);

}  // namespace platform
