#pragma once

#include <string>

#include "engine/bundles/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/value.h"

namespace engine {

// A tree of nodes as data; docs/templates.md has the format.
struct Template {
  std::string name;
  Value root;
};

// Builds the tree as the last child of `parent`, named as the template is; sets all fields, runs OnConstructed
// everywhere, then wakes what is active. A null template logs an error and gives null.
Node* Instantiate(const TemplatePtr& source, Node* parent = nullptr);
// A copy of a live tree: its listed fields, with references inside the tree pointing into the copy.
Node* Instantiate(const Node* source, Node* parent = nullptr);

}  // namespace engine
