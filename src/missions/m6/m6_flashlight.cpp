/*
 * Lets the player drag a lamp about the room and find a hidden mark with it. A press fixes the
 * offset between pointer and lamp, and each drag moves the lamp and its search area together and
 * then compares that area with the mark. Covering the mark grants the clue and saves a key, from
 * which the lamp knows at its next showing that there is nothing left to find. M6LampBeam
 * separately passes its node's place and size to the lit materials.
 */
#include "missions/m6/m6_flashlight.h"

#include <cmath>

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "missions/script.h"
#include "ui/screen_fit.h"
#include "ui/ui_root.h"

using engine::PointerEvent;
using engine::Vec2;

namespace {

constexpr Vec2 kRestingPlace{426, -235};

// Takes the position as the node's centre: at (10, 20) with a size of 100 by 40 the corner is
// (-40, 0).
Vec2 LowerLeft(const engine::Node& node) { return node.position - node.size / 2; }

}  // namespace

void M6Flashlight::Describe(engine::Type<M6Flashlight>& type) {
  type.Field("m_rootObj", &M6Flashlight::m_rootObj);
  type.Field("imgReduceScale", &M6Flashlight::imgReduceScale);
  type.Field("imgNormalScale", &M6Flashlight::imgNormalScale);
  type.Field("image2", &M6Flashlight::image2);
  type.Field("img", &M6Flashlight::img);
  type.Field("m_Blood", &M6Flashlight::m_Blood);
  type.Field("m_Lens", &M6Flashlight::m_Lens);
  type.Field("m_checkImage", &M6Flashlight::m_checkImage);
  type.Field("m_ClueId", &M6Flashlight::m_ClueId, engine::IdKind::GrantedClue);
  type.Field("m_ChatID", &M6Flashlight::m_ChatID, engine::IdKind::Paragraph);
  type.Handler("Btn_ShowFlashLight", &M6Flashlight::Btn_ShowFlashLight);
}

void M6Flashlight::Awake() {
  canvas = UIRoot::Instance()->m_Canvas->node();
  imgRect = node();
}

void M6Flashlight::Btn_ShowFlashLight() {
  if (m_rootObj->ActiveInHierarchy()) {
    m_rootObj->SetActive(false);
    UIRoot::Instance()->HideRightBottomText();
    return;
  }
  m_rootObj->SetActive(true);
  imgRect = node();
  // MoveTo brings the search area along: with the lamp at (426, -235) it lies at (285, -166).
  MoveTo(kRestingPlace);
  // isGet itself is not saved, so it is restored from the key, and the mark is hidden along with
  // it.
  if (m_Blood && script::Done(FoundKey())) {
    m_Blood->SetActive(false);
    isGet = true;
  }
}

void M6Flashlight::OnPointerDown(const PointerEvent& event) {
  // Keeps the lamp from jumping to the pointer. Pressed at (400, -200) with the lamp at (426,
  // -235), the offset is (26, -35), and OnDrag adds it to every point.
  offset = imgRect->position - canvas->WorldToLocal(event.position);
}

void M6Flashlight::OnPointerUp(const PointerEvent&) { offset = {}; }

void M6Flashlight::OnEndDrag(const PointerEvent&) { offset = {}; }

void M6Flashlight::OnPointerEnter(const PointerEvent&) { imgRect->scale = imgReduceScale; }

void M6Flashlight::OnPointerExit(const PointerEvent&) { imgRect->scale = imgNormalScale; }

void M6Flashlight::OnDrag(const PointerEvent& event) {
  const Vec2 point = canvas->WorldToLocal(event.position);
  // A pointer outside the design area leaves the lamp where it was. The pointer is tested and not
  // the lamp, which may reach past the edge by the offset.
  if (std::abs(point.x) > kDesignSize.x / 2 || std::abs(point.y) > kDesignSize.y / 2) return;
  MoveTo(point + offset);
  if (image2 && img) img->position = image2->WorldToLocal(event.position) + offset;
  if (m_Blood && !isGet && CoversMark()) TakeMark();
}

void M6Flashlight::MoveTo(Vec2 position) {
  imgRect->position = position;
  m_checkImage->position = position + kBeamOffset;
}

bool M6Flashlight::CoversMark() const {
  // The mark must lie wholly inside, and touching an edge does not count: along one axis, a beam
  // from 0 to 200 covers a mark from 50 to 120 but not one from 0 to 70.
  const Vec2 mark = LowerLeft(*m_Blood), markEnd = mark + m_Blood->size;
  const Vec2 beam = LowerLeft(*m_checkImage), beamEnd = beam + m_Lens->size;
  return beam.x < mark.x && beam.y < mark.y && markEnd.x < beamEnd.x && markEnd.y < beamEnd.y;
}

void M6Flashlight::TakeMark() {
  GameDataManager::AddClue(m_ClueId, true);
  UIRoot::Instance()->ShowGetReasonEffect(m_ClueId, m_checkImage->position);
  script::MarkDone(FoundKey());
  isGet = true;
  UIRoot::Instance()->HideRightBottomText();
  script::SayOnce(m_ChatID);
}

void M6LampBeam::Describe(engine::Type<M6LampBeam>& type) {
  type.Field("m_Lit", &M6LampBeam::m_Lit);
  type.Field("m_Radius", &M6LampBeam::m_Radius);
}

void M6LampBeam::LateUpdate() {
  const engine::Affine toWorld = node()->ToWorld();
  for (engine::Material* lit : m_Lit) {
    lit->SetVector("_Center", toWorld.origin);
    // The radius follows the node's scale: 120 on a node scaled to 0.8 becomes 96. Only the x axis
    // is measured, so the scale should be the same both ways.
    lit->SetFloat("_Radius", m_Radius * toWorld.xAxis.Length());
  }
}
