#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

// The speakers' names above a dialogue box. Both lists hold the left one, then the right one.
struct NamePlates {
  const std::vector<engine::Ref<engine::Text>>& labels;
  const std::vector<engine::Ref<engine::Node>>& plates;

  // The speaker's plate grows to fit the name, and the listener's turns grey.
  void Show(const std::string& name, bool onRight) const;
  void Clear() const;
};
