/*
 * Shows one tutorial step at a time as a round hole in a dark cover with a hand bobbing over it.
 * The InitClick overloads reduce an element to a centre and radius and go ahead only in the first
 * case; InitClick2 sets up the step and shows it. Pointer events are then tested against the hole.
 * A click goes to the first element beneath that is marked for the step, while a drag step feeds a
 * scroll view. Both end in Complete, which saves, hides and calls back.
 */
#include "ui/guide.h"

#include <algorithm>

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "missions/mission_manager.h"
#include "platform/log.h"
#include "ui/screen_fit.h"
#include "ui/the_one.h"
#include "ui/ui_root.h"

using engine::Action;
using engine::Node;
using engine::PointerEvent;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float kCloseInSeconds = 0.5F;
constexpr float kBobSeconds = 0.5F;
constexpr Vec2 kBobOffset{10, 10};

// LastMission is consulted only when isCaseBackGame is off. With it on, the mission now running
// decides, so replaying Mission1 counts as the first case whatever LastMission says.
bool InFirstCase() {
  if (!GameDataManager::Instance().isCaseBackGame) return GameDataManager::LastMission() == 0;
  return MissionManager::Instance().GetNowMissionName() == MissionName::Mission1;
}

}  // namespace

void GuideStep::Describe(engine::Type<GuideStep>& type) {
  type.Field("StepID", &GuideStep::StepID, engine::IdKind::GuideKey);
}

// One element can serve several steps, since the id only has to equal one entry of the list.
bool GuideStep::IsHaveStep(const std::string& id) const { return std::ranges::find(StepID, id) != StepID.end(); }

void Guide::Describe(engine::Type<Guide>& type) {
  type.Field("m_FingerTrans", &Guide::m_FingerTrans);
  type.Field("mPos", &Guide::mPos);
}

Guide* Guide::Instance() { return TheOne<Guide>(); }

void Guide::Awake() { TheOne<Guide>() = this; }

// The node hides itself here, and InitClick2 switches it on again for each step.
void Guide::Start() {
  Get<engine::Image>()->SetEnabled(true);
  m_Material = Get<engine::Material>();
  m_FingerImage = m_FingerTrans->Get<engine::Image>();
  node()->SetActive(false);
}

void Guide::InitClick(Node* element, const std::string& guideName, Action finished) {
  // Half the longer side becomes the radius: an element of 200 by 80 gets a hole of radius 100,
  // which sticks out above and below it.
  const Vec2 size = element->LocalRect().Size();
  InitClick(element, std::max(size.x, size.y) / 2, guideName, std::move(finished));
}

void Guide::InitClick(Node* element, float radius, const std::string& guideName, Action finished) {
  // The converted point goes through mPos, so that node is left at the centre of the latest step
  // started from an element.
  mPos->position = GameFactory::UIPointConvert(element);
  InitClick(mPos->position, radius, guideName, std::move(finished));
}

void Guide::InitClick(Vec2 centre, float radius, const std::string& guideName, Action finished, int guideType) {
  if (InFirstCase()) InitClick2(centre, radius, guideName, std::move(finished), guideType);
}

void Guide::InitClick2(Vec2 centre, float radius, const std::string& guideName, Action finished, int guideType) {
  // The hand's bobbing loops without end, so an earlier step's tween must be killed before this
  // one moves the same node.
  tween::Kill(m_FingerTrans);
  tween::Kill(m_Material);
  // As the last sibling, the cover is drawn over the other children of its parent.
  node()->SetAsLastSibling();
  m_OperationName = m_GuideName = guideName;
  m_TargetRadius = radius;
  m_TargetPos = centre;
  m_GuideType = guideType;
  m_FinishCallBack = std::move(finished);

  m_Material->SetVector("_Center", centre);
  // The hole starts with the design's width, 1136, as its radius and shrinks to the target within
  // half a second.
  m_Material->SetFloat("_Silder", kDesignSize.x);
  tween::Value(m_Material, "_Silder", radius, kCloseInSeconds);
  node()->SetActive(true);

  // The hand reaches in from the middle of the screen, where there is always room for it.
  m_FingerTrans->scale = {centre.x > 0 ? -1.0F : 1.0F, 1};
  m_FingerImage->color = engine::Color::White();
  // The hand first moves to a point 10 units off the centre on both axes, then swings between
  // there and the centre, half a second each way.
  tween::Move(m_FingerTrans, centre + kBobOffset, kCloseInSeconds).OnComplete([this, centre] {
    tween::Move(m_FingerTrans, centre, kBobSeconds).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
  });
  platform::LogInfo("============" + guideName + "===============");
}

void Guide::Complete() {
  GameDataManager::SaveGuideData(m_OperationName);
  tween::Kill(m_FingerTrans);
  // Hidden before the callback runs, because the callback may start the next step, and hiding
  // afterwards would take that one off the screen.
  node()->SetActive(false);
  engine::Call(m_FinishCallBack);
}

bool Guide::ChargeEventIn(const PointerEvent& event) const {
  // The test uses the node's local coordinates and includes the rim. With centre (65, 0) and
  // radius 100, the point (125, 80) is exactly 100 away and counts as inside.
  return (node()->WorldToLocal(event.position) - m_TargetPos).Length() <= m_TargetRadius;
}

void Guide::OnPointerClick(const PointerEvent& event) {
  if (ChargeEventIn(event)) PassClickEvent(event);
}

void Guide::PassClickEvent(const PointerEvent& event) {
  // Elements without the step's marker are skipped. If none has it, the click is swallowed and the
  // step stays up.
  for (Node* under : UIRoot::Instance()->m_GraphicRaycast->Raycast(event.position)) {
    const auto* marker = under->Get<GuideStep>();
    if (!marker || !marker->IsHaveStep(m_GuideName)) continue;
    // The step is saved, hidden and called back before the element handles the click, so a screen
    // opened by that click finds the guide finished.
    Complete();
    engine::ForwardClick(under, event);
    return;
  }
}

void Guide::OnBeginDrag(const PointerEvent& event) {
  if (m_GuideType != kDragStep || !ChargeEventIn(event)) return;
  const std::vector<Node*> hits = UIRoot::Instance()->m_GraphicRaycast->Raycast(event.position);
  // The scroll view is looked for on the second hit itself, not on its parents, so fewer than two
  // hits leave nothing to drag.
  if (hits.size() < 2) return;
  m_Scroll = hits[1]->Get<engine::ScrollView>();
  if (m_Scroll) m_Scroll->OnBeginDrag(event);
}

void Guide::OnDrag(const PointerEvent& event) {
  // The hole is checked only when the drag begins; after that the finger may leave it and the
  // scrolling continues.
  if (m_GuideType == kDragStep && m_Scroll) m_Scroll->OnDrag(event);
}

void Guide::OnEndDrag(const PointerEvent& event) {
  if (m_GuideType != kDragStep || !m_Scroll) return;
  // m_Scroll is cleared as the drag ends, so the next drag must find its view anew. A drag of any
  // length completes the step.
  std::exchange(m_Scroll, nullptr)->OnEndDrag(event);
  Complete();
}
