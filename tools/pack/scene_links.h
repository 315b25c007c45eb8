#pragma once

#include <string>
#include <vector>

#include "content.h"
#include "engine/scene/node.h"
#include "engine/scene/types.h"

namespace pack {

// The calls and references of one built template, each with the node whose field wrote it.
struct SceneLinks {
  struct Call {
    const engine::Node* from;
    const engine::Object* target;  // a component, or a node for SetActive
    std::string handler;
    std::string argument;
  };
  struct Reference {
    const engine::Node* from;
    const engine::Node* to;
  };
  std::vector<Call> calls;
  std::vector<Reference> references;
};

// A case's rooms: each one opened, left and listed after the rooms that open it.
// `source` is the scene's expanded template, for the lines.
void CheckRooms(Content& content, const engine::Node& scene, const engine::Value& source, const SceneLinks& links,
                const engine::Types& types);

}  // namespace pack
