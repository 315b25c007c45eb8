#pragma once

#include <string>

// The web addresses of the setting "Links", by name.
class Links {
 public:
  // Empty when the settings give none.
  static std::string Address(const std::string& name);
  // In the system's browser. Does nothing for an empty address.
  static void Open(const std::string& name);
};
