/*
 * Times one engine step and draw over a large scene, once with its groups moving and once with
 * nothing changing. The counter of frames drawn tells how many rounds really drew.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/loop.h"

namespace {

using namespace engine;

constexpr int kGroups = 100;
constexpr int kNodesInAGroup = 20;
constexpr float kFrame = 1.0F / 60;

// 2,000 nodes on screen: a tenth are texts, the rest images.
std::vector<Node*> BuildScene() {
  std::vector<Node*> groups;
  for (int g = 0; g < kGroups; ++g) {
    Node* group = groups.emplace_back(Node::Create("Group"));
    group->position = {RandomFloat(-400, 400), RandomFloat(-200, 200)};
    group->size = {40, 40};
    group->Add<Image>();
    // Counts from 1 because the group is itself a node: 100 groups of 1 + 19 make the 2,000.
    for (int n = 1; n < kNodesInAGroup; ++n) {
      Node* node = Node::Create("Node", group);
      node->position = {RandomFloat(-50, 50), RandomFloat(-50, 50)};
      node->size = {90, 30};
      if (n <= 2) {
        node->Add<Text>()->SetText("A clue");
      } else {
        node->Add<Image>();
      }
    }
  }
  return groups;
}

void Frame(benchmark::State& state, bool moving) {
  Engine game({});
  for (Node* group : BuildScene()) {
    if (moving) tween::Move(group, {}, 2).SetLoops(-1, LoopType::Yoyo);
  }
  // The first step and draw stay outside the timed loop, so that setting up the scene isn't
  // measured.
  game.Step(kFrame);
  game.Draw();
  double drawn = 0;
  for ([[maybe_unused]] auto round : state) {
    game.Step(kFrame);
    drawn += game.Draw() ? 1 : 0;
  }
  state.counters["frames_drawn"] = drawn;
}

BENCHMARK_CAPTURE(Frame, 2000_nodes_100_tweens, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, 2000_nodes_still, false)->Unit(benchmark::kMicrosecond);

}  // namespace
