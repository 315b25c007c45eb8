/*
 * Admits links by prefix and characters, and records those that pass.
 */
#include "platform/desktop.h"

#include <algorithm>

namespace platform {

bool IsOpenableLink(const std::string& url) {
  const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  // As unsigned char, UTF-8 bytes above 0x7F are not taken for control characters.
  return known && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

bool NullDesktop::OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) return false;
  opened_links.push_back(url);
  return true;
}

}  // namespace platform
