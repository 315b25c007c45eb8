#include "local/web_services.h"

#include "engine/bundles/bundle.h"
#include "local/loopback_server.h"
#include "platform/clock.h"

namespace local {

void AddTimeServices(LoopbackServer& server, const platform::Clock& clock) {
  for (const char* path : {"/first/time_json.php", "/second/time_json.php"}) {
    server.Route("GET", path, [&clock](const Request&) {
      return Reply{.body = "{\"time\":" + std::to_string(clock.UnixSeconds()) + "}"};
    });
  }
}

void AddPage(LoopbackServer& server, const std::string& name) {
  const engine::TextAssetPtr page = engine::LoadResource<engine::TextAsset>("Pages/" + name);
  if (!page) return;
  server.Route("GET", "/" + name, [html = page->text](const Request&) {
    return Reply{.body = html, .content_type = "text/html; charset=utf-8"};
  });
}

}  // namespace local
