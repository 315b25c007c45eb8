/*
 * Looks up named addresses in a JSON setting and opens them in the browser.
 */
#include "game/links.h"

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "platform/host.h"

std::string Links::Address(const std::string& name) {
  // With false, malformed JSON gives a discarded value instead of throwing, and find on it returns
  // end.
  const auto links = nlohmann::json::parse(Settings::Text("Links").value_or(""), nullptr, false);
  const auto found = links.find(name);
  return found != links.end() && found->is_string() ? found->get<std::string>() : "";
}

void Links::Open(const std::string& name) {
  const std::string address = Address(name);
  if (!address.empty()) platform::CurrentHost().desktop.OpenLink(address);
}
