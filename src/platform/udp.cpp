/*
 * Looks the host up, connects a UDP socket to the address, sends the request once and polls for
 * one answer. Nothing is sent again, so a datagram lost on either way ends as a time-out.
 */
#include "platform/udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <memory>

#include "platform/descriptor.h"
#include "platform/result.h"

namespace platform {

std::optional<std::string> ExchangeDatagram(const std::string& host, int port, std::string_view request,
                                            int timeout_milliseconds, std::string* error) {
  constexpr std::size_t kMaxDatagramBytes = 65'536;
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (const int code = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
    return Fail(error, gai_strerror(code));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  // Being connected, the socket takes answers from that address only.
  const Descriptor link(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (!link || connect(link.Get(), address->ai_addr, address->ai_addrlen) != 0 ||
      send(link.Get(), request.data(), request.size(), 0) < 0) {
    return Fail(error, LastError("send"));
  }
  pollfd readable{.fd = link.Get(), .events = POLLIN};
  if (poll(&readable, 1, timeout_milliseconds) <= 0) return Fail(error, "timed out");
  // recv cuts a datagram to the buffer's size; this one is larger than UDP's 16-bit length can
  // state.
  std::string reply(kMaxDatagramBytes, '\0');
  // Linux may report a datagram as readable and then drop it for a bad checksum, so a blocking
  // call could outlast the timeout.
  const ssize_t size = recv(link.Get(), reply.data(), reply.size(), MSG_DONTWAIT);
  if (size < 0) return Fail(error, LastError("receive"));
  return reply.substr(0, size);
}

}  // namespace platform
