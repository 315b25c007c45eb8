/*
 * Checks the HTTP client and the datagram exchange against bare loopback sockets that send fixed
 * bytes, or nothing. A Port gets a free number from the kernel, then answers one connection from
 * another thread or echoes one datagram. Fetch sends a request and polls the client until the call
 * is done. A Port that nobody serves plays the silent peer.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/descriptor.h"
#include "platform/http.h"
#include "platform/udp.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A bare socket on loopback, so that a test sees exactly what is sent and can answer anything at all.
class Port {
 public:
  explicit Port(int type) : socket_(socket(AF_INET, type, 0)) {
    // The port is left at zero, so the kernel picks a free one and getsockname tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket_.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    number = ntohs(address.sin_port);
    // The kernel completes connections into this queue even if nobody accepts them, so a client of
    // an unserved Port connects and then hears nothing.
    if (type == SOCK_STREAM) listen(socket_.Get(), 4);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(number) + "/path"; }

  // Gives the request, which is whole once it ends with `request_end`.
  std::future<std::string> AnswerOnce(const std::string& reply, const std::string& request_end = "\r\n\r\n") const {
    // The task uses this Port's socket, so the Port must outlive the future, whose destructor
    // waits for the task. With no client, accept would block there for good.
    return std::async(std::launch::async, [=, this] {
      const Descriptor link(accept(socket_.Get(), nullptr, nullptr));
      std::string request;
      // Reads byte by byte to stop exactly at the end mark, as a larger loop might wait for bytes
      // that never come. A closed connection ends it too.
      for (char byte = 0; !request.ends_with(request_end) && read(link.Get(), &byte, 1) == 1;) request += byte;
      link.WriteAll(reply);
      return request;
    });
  }

  void EchoDatagram() const {
    char bytes[64];
    sockaddr from{};
    socklen_t size = sizeof from;
    const ssize_t count = recvfrom(socket_.Get(), bytes, sizeof bytes, 0, &from, &size);
    sendto(socket_.Get(), bytes, count, 0, &from, size);
  }

  int number = 0;

 private:
  Descriptor socket_;
};

HttpResponse Fetch(HttpRequest request) {
  HttpClient client;
  const auto call = client.Send(std::move(request));
  // Even a request that is bound to fail must not be done before the first Poll.
  EXPECT_FALSE(call->done);
  for (; !call->done; client.Poll()) std::this_thread::sleep_for(1ms);
  return call->response;
}

TEST(HttpCall, SendsOnlyTheCallersHeaders) {
  const Port port(SOCK_STREAM);
  // The body follows the blank line, so the request is whole only at "payload".
  auto request = port.AnswerOnce("HTTP/1.1 200 OK\r\ndate: today\r\nContent-Length: 2\r\n\r\nhi", "payload");
  const HttpResponse response = Fetch({"PUT", port.Url(), {{"Sign", "abc"}}, "payload"});
  EXPECT_FALSE(response.Failed());
  EXPECT_EQ(response.body, "hi");
  EXPECT_EQ(response.Header("Date"), "today");
  EXPECT_THAT(request.get(), testing::AllOf(HasSubstr("PUT /path"), HasSubstr("Sign: abc"), EndsWith("payload"),
                                            Not(HasSubstr("Accept")), Not(HasSubstr("Content-Type"))));
}

TEST(HttpCall, BadAnswersAreFailures) {
  // In turn: an error status, no status line, a close without a byte, a body shorter than its
  // stated length, and a redirect to a local file.
  for (const char* reply : {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", "rubbish", "",
                            "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut",
                            "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}) {
    const Port port(SOCK_STREAM);
    const auto request = port.AnswerOnce(reply);
    EXPECT_TRUE(Fetch({.url = port.Url()}).Failed()) << reply;
  }
}

TEST(HttpCall, BadRequestsAreFailures) {
  // The Port is a temporary, closed by the end of this statement, so connections to its number are
  // refused.
  const std::string closed = Port(SOCK_STREAM).Url();
  const Port silent(SOCK_STREAM);
  EXPECT_TRUE(Fetch({.url = closed}).Failed());
  EXPECT_TRUE(Fetch({.url = ""}).Failed());
  EXPECT_TRUE(Fetch({.url = "file:///etc/passwd"}).Failed());
  EXPECT_TRUE(Fetch({.url = silent.Url(), .headers = {{"A", "b\r\nSmuggled: c"}}}).Failed());
  EXPECT_TRUE(Fetch({.url = silent.Url(), .timeout_seconds = 0.05}).Failed());
}

TEST(HttpCall, ACallInFlightCanBeDroppedOrLeftAtExit) {
  const Port silent(SOCK_STREAM);
  HttpClient client;
  auto call = client.Send({.url = silent.Url()});
  client.Poll();
  EXPECT_TRUE(client.Busy());
  // Dropping the caller's handle cancels the call at once, without another Poll.
  call.reset();
  EXPECT_FALSE(client.Busy());
  call = client.Send({.url = silent.Url()});
  client.Poll();
  EXPECT_FALSE(call->done);
}

TEST(Udp, ExchangesOrTimesOut) {
  const Port port(SOCK_DGRAM);
  // The socket is already bound, so a datagram sent before this thread runs waits in it. Only one
  // is echoed, which leaves the second exchange without a reply.
  const std::jthread server([&] { port.EchoDatagram(); });
  EXPECT_EQ(ExchangeDatagram("127.0.0.1", port.number, "ping", 10'000), "ping");
  std::string error;
  EXPECT_FALSE(ExchangeDatagram("127.0.0.1", port.number, "ping", 20, &error));
  EXPECT_EQ(error, "timed out");
}

}  // namespace
}  // namespace platform
