#pragma once

#include "engine/engine.h"

// How many more analyses can run at once.
class AnalyzeQueueItem : public engine::Component {
 public:
  static void Describe(engine::Type<AnalyzeQueueItem>& type);

  void OnNotify();
  void Btn_OnClick() {}

  void OnConstructed() override;
  void Awake() override { OnNotify(); }
  void OnDestroy() override;

  engine::Ref<engine::Text> m_Text;
};
