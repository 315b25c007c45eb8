/*
 * Runs an HTTP server on the loopback address and hands each request to the handler registered for
 * its method and path. Listening starts with the first call to Address, on a port the system
 * picks; routes may be added before or after that, since a mutex guards the map. Answer copies the
 * library's request into a plain Request and the handler's Reply back into the response.
 */
#include "local/loopback_server.h"

#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/log.h"

namespace local {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kThreads = 4;
// This is 67,108,864 bytes; the library turns away a larger body before a handler sees it.
constexpr size_t kLargestBody = size_t{64} << 20;
constexpr int kNotFound = 404;

bool Matches(std::string_view route, std::string_view wanted) {
  return route.ends_with('*') ? wanted.starts_with(route.substr(0, route.size() - 1)) : route == wanted;
}

}  // namespace

std::string Request::Header(std::string_view name) const {
  // Borrows the lookup of HttpResponse, so the same rules for names hold here. A header that was
  // not sent reads as empty text.
  return platform::HttpResponse{.headers = headers}.Header(name).value_or("");
}

struct LoopbackServer::State {
  // Returns a copy of the handler, so it runs after the lock is released: slow handlers do not
  // block each other here, and one may add routes itself. An empty handler means that nothing
  // matched.
  Handler Find(const std::string& method, const std::string& path) {
    const std::lock_guard lock(mutex);
    const std::string wanted = method + " " + path;
    if (const auto exact = routes.find(wanted); exact != routes.end()) return exact->second;
    Handler best;
    size_t best_length = 0;
    for (const auto& [route, handler] : routes) {
      if (route.size() <= best_length || !Matches(route, wanted)) continue;
      best = handler;
      best_length = route.size();
    }
    return best;
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    Handler handler = Find(request.method, request.path);
    // The handler found this way still sees "HEAD" as the method.
    if (!handler && request.method == "HEAD") handler = Find("GET", request.path);
    if (!handler) {
      response.status = kNotFound;
      return;
    }
    const Reply reply = handler({request.method,
                                 request.path,
                                 {request.params.begin(), request.params.end()},
                                 {request.headers.begin(), request.headers.end()},
                                 request.body});
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    response.set_content(reply.body, reply.content_type);
  }

  void Listen() {
    const httplib::Server::Handler answer = [this](const auto& request, auto& response) { Answer(request, response); };
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    // The library takes ownership of the pool.
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    // A connection kept open would hold up quitting.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    server.set_payload_max_length(kLargestBody);
    server.set_tcp_nodelay(true);
    // The default would let another process share the port.
    server.set_socket_options([](socket_t) {});

    const int port = server.bind_to_any_port(kHost);
    // Set even when no port was found, then ending in ":0". Address takes a text that is not empty
    // as the sign that Listen has run, so it does not try again.
    address = "http://" + std::string(kHost) + ":" + std::to_string(std::max(port, 0));
    if (port < 0) return platform::LogError("The local web services found no port to listen on");
    // The port is already bound, so the address is known before this thread starts accepting.
    listener = std::thread([this] { server.listen_after_bind(); });
    // Stopping has no effect before this.
    while (!server.is_running()) std::this_thread::yield();
  }

  std::mutex mutex;
  std::map<std::string, Handler> routes;  // by "METHOD path"
  httplib::Server server;
  std::thread listener;
  std::string address;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {}

LoopbackServer::~LoopbackServer() {
  // There is no thread if Address was never called or no port was found.
  if (!state_->listener.joinable()) return;
  // Stopping makes listen_after_bind return; without it the join would wait forever. The join
  // comes before State is destroyed because the thread uses it.
  state_->server.stop();
  state_->listener.join();
}

void LoopbackServer::Route(const std::string& method, const std::string& path, Handler handler) {
  const std::lock_guard lock(state_->mutex);
  // Registering the same method and path again replaces the earlier handler.
  state_->routes[method + " " + path] = std::move(handler);
}

const std::string& LoopbackServer::Address() {
  if (state_->address.empty()) state_->Listen();
  return state_->address;
}

}  // namespace local
