#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"

class HttpRequestManager : public engine::Component {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  static engine::Ref<HttpRequestManager> Instance();

  // A GET that gives up after 10 s. After a failure the callback gets the error text, if `failedDefaultInit` is set.
  void Request(std::string url, TextCallback callback, bool failedDefaultInit = false, bool failedRequest = false);
  // The Unix time of the server's "Date" header; 0 on any failure.
  void GetServerTime(std::string url, std::function<void(std::int64_t)> callback);
};

class WWWRequest : public engine::Component {
 public:
  // A GET without a time-out, for the caller to start. The callback gets the empty text after a failure.
  static engine::Routine IRequest(std::string url, std::function<void(const std::string&)> callback);
};
