#pragma once

#include <string>
#include <vector>

namespace Q_SDK {

struct HttpTimeSource {
  std::string kind;  // chooses the parser: Taobao, QQVideo, Suning, Quorvia, Akamai or Google
  std::string url;

  void JsonFields(auto& field) {
    field("kind", kind);
    field("url", url);
  }
};

// The setting "TimeSources": whom to ask, in order, on a Chinese device and on any other.
struct TimeSources {
  bool needsNetwork = true;  // off when loopback is enough
  std::vector<HttpTimeSource> http_cn;
  std::vector<HttpTimeSource> http_en;
  int ntpPort = 123;
  std::vector<std::string> ntpUrl_cn;
  std::vector<std::string> ntpUrl_en;

  static const TimeSources& Get();

  void JsonFields(auto& field) {
    field("needsNetwork", needsNetwork);
    field("http_cn", http_cn);
    field("http_en", http_en);
    field("ntpPort", ntpPort);
    field("ntpUrl_cn", ntpUrl_cn);
    field("ntpUrl_en", ntpUrl_en);
  }
};

}  // namespace Q_SDK
