/*
 * The page's text is loaded once, when the route is added, and answers every request; without the
 * asset, no route exists.
 */
#include "local/about_page.h"

#include "engine/bundles/bundle.h"
#include "local/loopback_server.h"

namespace local {

void ServeAboutPage(LoopbackServer& server) {
  const engine::TextAssetPtr page = engine::LoadResource<engine::TextAsset>("AboutPage");
  if (!page) return;
  server.Route("GET", "/about/*", [html = page->text](const Request&) { return Reply{200, html, "text/html; charset=utf-8"}; });
}

}  // namespace local
