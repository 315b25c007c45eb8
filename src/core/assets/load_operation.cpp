/*
 * Runs asset and level loads in the next frame and lets a routine poll them. The delayed work
 * holds shared state, so it does not depend on the operation still being there, and IsDown reads
 * that state.
 */
#include "core/assets/load_operation.h"

#include <vector>

#include "engine/runtime.h"
#include "engine/scene/template.h"

namespace QuorVia::Asset {
namespace {

struct Levels {
  std::vector<engine::Ref<engine::Node>> roots;
};

}  // namespace

std::shared_ptr<const AssetRead> AssetRead::Start(std::function<std::any()> take) {
  const auto read = std::make_shared<AssetRead>();
  engine::After(engine::Frames{1}, [read, take = std::move(take)] { *read = {true, take()}; });
  return read;
}

bool LoadAssetOperation::IsDown() {
  // Each call after the end runs CallBack again, so polling has to stop at the first true.
  if (Request->isDone) engine::Call(CallBack, Request->asset);
  return Request->isDone;
}

LoadLevelOperation::LoadLevelOperation(const std::string& levelName, LoadMode mode, engine::Action callback)
    : CallBack(std::move(callback)) {
  engine::After(engine::Frames{1}, [levelName, mode, done = done_] {
    auto& roots = engine::Global<Levels>().roots;
    if (mode == LoadMode::Single) {
      for (engine::Node* root : std::exchange(roots, {})) engine::Destroy(root);
    }
    *done = true;
    engine::Node* root = engine::Instantiate(engine::FindAsset<engine::Template>(levelName));
    roots.emplace_back(root);
  });
}

bool LoadLevelOperation::IsDown() {
  if (*done_) engine::Call(CallBack);
  return *done_;
}

}  // namespace QuorVia::Asset
