/*
 * Finds or builds the scene objects that singleton components live on, by walking a path of names
 * from the scene root. The unit-test switch and the cached root are kept in engine globals.
 */
#include "core/vrell_singleton.h"

#include "core/text.h"
#include "platform/log.h"

namespace QuorVia::Core {
namespace {

struct TestMode {
  bool on = false;
};

engine::Node* FindChild(const engine::Node& parent, std::string_view name) {
  for (engine::Node* child : parent.Children()) {
    if (child->name == name && !child->IsDoomed()) return child;
  }
  return nullptr;
}

// Depth first. An inactive or doomed node hides its whole subtree from the search.
engine::Node* FindActive(const engine::Node& parent, std::string_view name) {
  for (engine::Node* child : parent.Children()) {
    if (!child->ActiveSelf() || child->IsDoomed()) continue;
    if (engine::Node* found = child->name == name ? child : FindActive(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

bool& VrellSingletonCreator::IsUnitTestMode() { return engine::Global<TestMode>().on; }

engine::Node* VrellSingletonCreator::FindSceneObject(std::string_view path, bool build) {
  if (path.empty()) return nullptr;
  engine::Node* current = nullptr;
  // Only the first name is looked for in the whole scene, among active nodes; later ones must be
  // direct children, active or not.
  for (const std::string& name : text::Split(path, '/')) {
    engine::Node* found = current ? FindChild(*current, name) : FindActive(*engine::SceneRoot(), name);
    if (!found && !build) return nullptr;
    current = found ? found : engine::Node::Create(name, current);
  }
  return current;
}

}  // namespace QuorVia::Core

engine::Node* FindVrellSingletionRoot() {
  constexpr std::string_view kRootName = "VrellSingletionRoot";
  struct Root {
    engine::Ref<engine::Node> node;
  };
  engine::Ref<engine::Node>& root = engine::Global<Root>().node;
  // A miss is not remembered, so each call searches again until the object exists.
  if (!root) root = engine::FindNode(kRootName);
  if (!root) platform::LogInfo("Please add a scene object named " + std::string(kRootName));
  return root;
}
