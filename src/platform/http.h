#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;        // http or https; certificates are checked, redirects followed
  HttpHeaders headers{};  // no Content-Type or Accept is sent unless it is here
  std::string body{};
  double timeout_seconds = 0;  // of real time, for the whole exchange; 0 for none
};

struct HttpResponse {
  int status = 0;       // 0 when no answer came
  std::string error{};  // the transport's failure, or "HTTP/1.1 404" and the like for a status from 400 up
  HttpHeaders headers{};
  std::string body{};

  bool Failed() const { return !error.empty(); }
  std::optional<std::string> Header(std::string_view name) const;  // ignores case
};

// An exchange in flight. Poll `done` once a frame. Dropping the last pointer to it cancels it.
struct HttpCall {
  bool done = false;
  float progress = 0;  // of the download, 0 to 1
  HttpResponse response{};
};

// Main thread only. Nothing blocks, and a call is never done before a later Poll.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  std::shared_ptr<const HttpCall> Send(HttpRequest request);
  // Further calls to a host wait for a connection to come free. At first there is no limit.
  void SetMaxConnectionsPerHost(int count);
  int MaxConnectionsPerHost() const;
  // Moves the calls on. The host does this once a frame.
  void Poll();
  bool Busy() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace platform
