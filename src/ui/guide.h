#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"

// Marks an element to which the spotlight may pass a click.
class GuideStep : public engine::Component {
 public:
  static void Describe(engine::Type<GuideStep>& type);

  bool IsHaveStep(const std::string& id) const;

  std::vector<std::string> StepID;
};

// The tutorial spotlight: darkens all but a round hole, and lets one click (or drag) through it.
class Guide : public engine::Component, public engine::ClickHandler, public engine::DragHandler {
 public:
  static constexpr int kClickStep = 0;
  static constexpr int kDragStep = 1;

  static void Describe(engine::Type<Guide>& type);
  static Guide* Instance();

  // Outside the first case these three show nothing and never call back.
  void InitClick(engine::Node* element, const std::string& guideName, engine::Action finished = {});
  void InitClick(engine::Node* element, float radius, const std::string& guideName, engine::Action finished = {});
  void InitClick(engine::Vec2 centre, float radius, const std::string& guideName, engine::Action finished = {},
                 int guideType = kClickStep);
  // In any case. A step that is still showing is dropped with its callback.
  void InitClick2(engine::Vec2 centre, float radius, const std::string& guideName, engine::Action finished = {},
                  int guideType = kClickStep);
  // Saves the step as done, hides, and calls back.
  void Complete();

  void Awake() override;
  void Start() override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  engine::Ref<engine::Node> m_FingerTrans;
  engine::Ref<engine::Node> mPos;
  float m_TargetRadius = 100;
  engine::Vec2 m_TargetPos{65, 0};
  std::string m_OperationName;
  std::string m_GuideName;
  int m_GuideType = kClickStep;

 private:
  bool ChargeEventIn(const engine::PointerEvent& event) const;
  void PassClickEvent(const engine::PointerEvent& event);

  engine::Ref<engine::Image> m_FingerImage;
  engine::Ref<engine::Material> m_Material;
  engine::Action m_FinishCallBack;
  engine::Ref<engine::ScrollView> m_Scroll;
};
