#pragma once

#include <string>

namespace local {

class LoopbackServer;

struct RelayKeys {
  std::string app_id;
  std::string secret_key;
  std::string biz_id;
};

// The real-name relay, the download of its keys, and the holiday calendar. The relay checks each signature and opens
// each body. It passes any well-formed number, but keeps one that ends in X pending for `pending_queries` queries.
void AddRealNameRelay(LoopbackServer& server, const RelayKeys& keys, int pending_queries = 2);

}  // namespace local
