#pragma once

#include <string>
#include <vector>

#include "content.h"

namespace pack {

// Replaces the keys that only the packer knows (use, with, repeat, art) by those that the game's loader reads.
class TemplateExpander {
 public:
  explicit TemplateExpander(Content& content) : content_(content) {}

  engine::Value Expand(const std::string& name);

 private:
  engine::Value Use(const engine::Value& name, const engine::Value* arguments);
  void ExpandNode(engine::Value& node);
  std::vector<engine::Value> Repeat(engine::Value node);
  void PlaceArt(engine::Value& node, engine::Vec2 parentCentre);
  engine::Vec2 ReadPair(const engine::Value* value);

  Content& content_;
  std::vector<std::string> using_;
};

}  // namespace pack
