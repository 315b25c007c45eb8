#pragma once

#include "core/devconsole/dev_pages.h"

// Starts the stand-ins for the cloud store, the real-name relay and the store's login.
void PlugInPlayerServices();

// The ways into the cloud save and the real-name flow, as a panel of the developer console.
class ServicesPanel final : public DevelopeButtonRegister {
 public:
  void Init() override;
  std::string foldRoot() const override { return "Services"; }
  int index() const override { return 1; }
};
