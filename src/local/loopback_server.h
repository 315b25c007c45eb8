#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/http.h"

namespace local {

struct Request {
  std::string method;
  std::string path;  // decoded, without the query
  std::map<std::string, std::string> query;
  platform::HttpHeaders headers;
  std::string body;

  // Ignores case; empty when the header is missing.
  std::string Header(std::string_view name) const;
};

struct Reply {
  int status = 200;
  std::string body{};
  std::string content_type = "application/json";
  platform::HttpHeaders headers{};
};

// Plays the game's own web services in-process, on a free port of 127.0.0.1. The game's one is
// engine::Global<LoopbackServer>(), which settings name as "${loopback}"; a test may make its own.
class LoopbackServer {
 public:
  // Runs on a thread of the server, so it must not touch the scene or any Global, and must own what it shares.
  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  ~LoopbackServer();

  // At any time; replaces an equal route. A path ending in '*' takes all that begin so, and the longest match wins.
  // A GET route also answers HEAD. Anything else gets 404.
  void Route(const std::string& method, const std::string& path, Handler handler);
  // "http://127.0.0.1:40123". Listening begins with the first call.
  const std::string& Address();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace local
