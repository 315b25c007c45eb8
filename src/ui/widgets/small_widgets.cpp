/*
 * Holds four independent components: a bobbing pointer, a click that plays sounds, a scrolling
 * distortion and a clip rectangle for a material. The first and third run on tweens that follow
 * the enabling and disabling of their node, while the last compares its bounds on each LateUpdate.
 */
#include "ui/widgets/small_widgets.h"

#include <array>

#include "engine/scene/types.h"
#include "ui/sound_manager.h"

namespace tween = engine::tween;

namespace {

constexpr float kBobSeconds = 0.5F;
constexpr engine::Seconds kMusicDelay{0.1F};

struct Bob {
  float rotation;
  engine::Vec2 offset;
};
// By CursorDirection.
constexpr std::array<Bob, 5> kBobs{{{0, {0, -10}}, {180, {0, 10}}, {270, {-10, 0}}, {90, {10, 0}}, {-45, {10, 10}}}};

}  // namespace

std::span<const std::string_view> EnumNames(CursorDirection) {
  static constexpr std::string_view kNames[] = {"Down", "Up", "Left", "Right", "LeftDown"};
  return kNames;
}

void ComponentCursorMove::Describe(engine::Type<ComponentCursorMove>& type) {
  type.Field("m_Direction", &ComponentCursorMove::m_Direction);
}

void ComponentCursorMove::Awake() {
  // The table is indexed by the enum's value, so its rows must stay in the enum's order. Left, for
  // example, takes the third row: turned to 270 and moved by -10 in x.
  const Bob& bob = kBobs.at(static_cast<std::size_t>(m_Direction));
  node()->rotation = bob.rotation;
  // The tween is made once, from the position the node has in Awake. OnEnable and OnDisable only
  // resume and pause it.
  bob_ = tween::Move(node(), node()->position + bob.offset, kBobSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void ClickSound::Describe(engine::Type<ClickSound>& type) {
  type.Field("m_EffectSoundName", &ClickSound::m_EffectSoundName);
  type.Field("m_BgSoundName", &ClickSound::m_BgSoundName);
}

void ClickSound::OnPointerClick(const engine::PointerEvent& /*event*/) {
  SoundManager::Instance()->PlayEffect(m_EffectSoundName);
  // The music name is captured by value, so the delayed call does not depend on this component
  // still existing.
  engine::After(kMusicDelay, [music = m_BgSoundName] { SoundManager::Instance()->PlayBGMAsync(music, true); });
}

void HotAir::Describe(engine::Type<HotAir>& type) {
  type.Field("m_XOffset", &HotAir::m_XOffset);
  type.Field("m_YOffset", &HotAir::m_YOffset);
  type.Field("m_Time", &HotAir::m_Time);
  type.Field("m_Power", &HotAir::m_Power);
}

void HotAir::OnEnable() {
  const auto scroll = [this](const char* property, float distance) {
    // OnDisable kills the tweens wherever they have got to, so each enabling has to start the
    // property from 0 again.
    m_Material->SetFloat(property, 0);
    tween::Value(m_Material, property, distance, m_Time).SetEase(engine::Ease::Linear).SetLoops(-1);
  };
  m_Material->SetFloat("_DistortionPower", m_Power);
  scroll("_DistortionScrollY", m_YOffset);
  scroll("_DistortionScrollX", m_XOffset);
}

void ParticleMask::Describe(engine::Type<ParticleMask>& type) { type.Field("m_Material", &ParticleMask::m_Material); }

void ParticleMask::LateUpdate() {
  const engine::Rect bounds = node()->WorldRect();
  // The material is written only when the rectangle has changed since the last write.
  if (bounds == bounds_) return;
  bounds_ = bounds;
  m_Material->SetFloat("_MinX", bounds.min.x);
  m_Material->SetFloat("_MinY", bounds.min.y);
  m_Material->SetFloat("_MaxX", bounds.max.x);
  m_Material->SetFloat("_MaxY", bounds.max.y);
}
