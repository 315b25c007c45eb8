/*
 * Switches a portrait between its faces and makes face 1 blink. OnConstructed collects the child
 * nodes, ShowFace activates the wanted one and schedules the first blink, and PlayNictation then
 * repeats itself until StopFace or another ShowFace ends it.
 */
#include "investigation/role_face.h"

#include "core/delay_call_action.h"
#include "core/text.h"
#include "missions/mission_manager.h"

namespace {

constexpr engine::Seconds kFirstBlink{2};
constexpr float kBlinkPeriod = 5;
constexpr float kLidTime = 0.2F;
constexpr float kLidRelease = 0.1F;
// In the last three missions these faces are whole figures, and the portrait beneath is hidden.
constexpr int kFirstWholeFace = 5;

MissionName OpenMission() { return MissionManager::Instance().GetNowMissionName(); }

bool HidesPortrait(int face) { return face >= kFirstWholeFace && OpenMission() >= MissionName::Mission8; }

}  // namespace

void RoleFace::OnConstructed() {
  for (engine::Node* child : node()->Children()) {
    if (text::Contains(child->name, "face")) m_FaceDic[child->name] = child;
    if (child->name == "nictation") m_NictationImage = child->Get<engine::Image>();
  }
}

// Face 1 has no child of its own, so the wanted name is empty and the children in the map are all
// switched off. Face 3 activates "face3".
void RoleFace::ShowFace(int faceId) {
  const std::string wanted = faceId == 1 ? "" : "face" + std::to_string(faceId);
  for (const auto& [name, face] : m_FaceDic) face->SetActive(name == wanted);
  m_FirstBlink.Stop();
  m_Seq.Kill();
  if (faceId == 1) {
    m_FirstBlink = CoroutineManager::Instance()->StartRoutine(
        CoroutineManager::Delay(kFirstBlink.value, Guard([this] { PlayNictation(); })));
  }
  if (m_NictationImage) {
    m_NictationImage->node()->SetActive(true);
    m_NictationImage->color = engine::Color::White().WithAlpha(0);
  }
  if (HidesPortrait(fID) || OpenMission() == MissionName::Mission8) {
    Get<engine::Image>()->color.a = faceId < kFirstWholeFace ? 1 : 0;
  }
  fID = faceId;
}

// The lid fades in at 0.11 s, out at 0.5 s, in at 0.7 s and out at 0.9 s, each over 0.2 s. The
// callback at 5 s starts the next round.
void RoleFace::PlayNictation() {
  struct Lid {
    float at, alpha;
  };
  constexpr Lid kDoubleBlink[] = {{0.11F, 1}, {0.5F, 0}, {0.7F, 1}, {0.9F, 0}};
  m_Seq.Kill();
  if (!m_NictationImage) return;
  m_Seq = engine::tween::Sequence(this);
  for (const auto [at, alpha] : kDoubleBlink) m_Seq.Insert(at, engine::tween::Fade(m_NictationImage, alpha, kLidTime));
  m_Seq.InsertCallback(kBlinkPeriod, [this] { PlayNictation(); });
}

// The delayed first blink is stopped before the early return, since it may be pending while no
// sequence exists. A running sequence implies a blink image, because PlayNictation makes none
// without it.
void RoleFace::StopFace() {
  m_FirstBlink.Stop();
  if (!m_Seq) return;
  m_Seq.Kill();
  engine::tween::Fade(m_NictationImage, 0, kLidRelease);
}

// The lid takes the new tint but stays transparent, so recolouring does not close the eyes.
void RoleFace::SetRoleColor(engine::Color color) {
  if (m_NictationImage) m_NictationImage->color = color.WithAlpha(0);
  for (const auto& [name, face] : m_FaceDic) face->Get<engine::Image>()->color = color;
  Get<engine::Image>()->color = HidesPortrait(fID) ? color.WithAlpha(0) : color;
}
