#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

class BoxTrigger;

// For a component on the same node as a BoxTrigger.
struct TriggerHandler {
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(BoxTrigger& /*other*/) {}
  virtual void OnTriggerExit(BoxTrigger& /*other*/) {}
};

// The node's rectangle as a trigger, tested against all others after every fixed step.
class BoxTrigger : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static void StepAll();

 private:
  std::vector<Ref<BoxTrigger>> touching_;
};

}  // namespace engine
