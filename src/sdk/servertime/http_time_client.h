#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "sdk/servertime/time_sources.h"

namespace Q_SDK {

// Asks the HTTP time sources one after another, round and round, until the time is agreed.
class HttpTimeClient {
 public:
  // One request to one source.
  class RequestParseTime {
   public:
    // `action` runs when the request is over, whatever came of it.
    static void RequestTimeAsync(const HttpTimeSource& source, engine::Action action);

    std::string _url;
    std::string kind;  // chooses the parser
    engine::Action _action;
    std::int64_t reqTimeStamp = 0;  // 0 while there is no reply, or for one that could not be read

    // Each gives the first ten digits of the reply's value, and 0 for a reply that it cannot read.
    static std::int64_t Parse(std::string_view kind, std::string_view body);
    static std::int64_t Taobao_Parse(std::string_view body);
    static std::int64_t QQVideo_Parse(std::string_view body);
    static std::int64_t Suning_Parse(std::string_view body);
    static std::int64_t Quorvia_Parse(std::string_view body);
    static std::int64_t Google_Parse(std::string_view body);
    static std::int64_t Akamai_Parse(std::string_view body) { return Google_Parse(body); }
  };

  static void GetHttpTimeAsync();
  static void RequestHttpTime();
};

}  // namespace Q_SDK

// The shape of Taobao's reply.
struct TaoBaoTimeData {
  std::string t;

  void JsonFields(auto& field) { field("t", t); }
};

struct TaoBaoTime {
  std::string api;
  std::string v;
  std::string ret;
  TaoBaoTimeData data;

  void JsonFields(auto& field) {
    field("api", api);
    field("v", v);
    field("ret", ret);
    field("data", data);
  }
};
