/*
 * Plays the animated banners between the steps of a closing and hands control back when each has
 * ended. A caller passes an end action, which is kept while the clip runs and called from
 * AnimFinish. The question, right and wrong banners share one routine and differ in text and clip.
 * The final one also waits for a tap and runs its action behind a black screen.
 */
#include "investigation/closecase/flow_banners.h"

#include "engine/scene/types.h"
#include "investigation/inquiry_support.h"
#include "ui/ui_root.h"

using namespace inquiry;

namespace {

constexpr float kToBlackSeconds = 1;

}  // namespace

void FlowBanner::Describe(engine::Type<FlowBanner>& type) {
  type.Field("m_Animation", &FlowBanner::m_Animation);
  type.Field("m_Texts", &FlowBanner::m_Texts);
  type.Handler("AnimFinish", &FlowBanner::AnimFinish);
}

void FlowBanner::Play(const std::string& text_id, const std::string& clip, engine::Action endCall) {
  for (engine::Text* text : m_Texts) text->SetTextId(text_id);
  Show(this, true);
  m_EndCall = std::move(endCall);
  m_Animation->PlayClip(clip);
}

// Hidden first, as the end action may play this banner again.
void FlowBanner::AnimFinish() {
  Show(this, false);
  // The member is emptied before the action runs, so an action that starts this banner again can
  // store its own without losing it.
  engine::Call(std::exchange(m_EndCall, {}));
}

void GuessShowAnim::Describe(engine::Type<GuessShowAnim>& type) {
  type.Base<FlowBanner>();
  type.Handler("RoleFiladSoundEffect", &GuessShowAnim::RoleFiladSoundEffect);
}

void GuessShowAnim::PlayEvidenceAnim(engine::Action endCall) { Play("SYS1063", "ask", std::move(endCall)); }

void GuessShowAnim::PlayFiladAnim(engine::Action endCall) { Play("SYS1017", "wrong", std::move(endCall)); }

void GuessShowAnim::PlayRoleFiladAnim(engine::Action endCall) {
  m_PlayRoleFiladAnim = true;
  Play("SYS1037", "wrong", std::move(endCall));
}

void GuessShowAnim::RoleFiladSoundEffect() {
  // Both wrong banners use the same clip, so the flag picks out the one for a person. For a guess,
  // the window plays this sound itself when the card lands.
  if (m_PlayRoleFiladAnim) PlayEffect(SoundName::showguessFail_e);
}

void GuessShowAnim::AnimFinish() {
  // Cleared before the base runs the end action, since that action may start a role banner and set
  // the flag anew.
  m_PlayRoleFiladAnim = false;
  FlowBanner::AnimFinish();
}

void SelGuessSucAnim::PlaySucAnim(engine::Action endCall) { Play("SYS1016", "right", std::move(endCall)); }

void SelGuessSucAnim::PlayRoleSucAnim(engine::Action endCall) { Play("SYS1036", "right", std::move(endCall)); }

void CloseCaseSucAnim::Describe(engine::Type<CloseCaseSucAnim>& type) {
  type.Field("m_Animation", &CloseCaseSucAnim::m_Animation);
  type.Field("m_BgImage", &CloseCaseSucAnim::m_BgImage);
  type.Field("m_Text", &CloseCaseSucAnim::m_Text);
  type.Field("m_CaseNameText", &CloseCaseSucAnim::m_CaseNameText);
  type.Handler("PlaySound", &CloseCaseSucAnim::PlaySound);
  type.Handler("AnimFinish", &CloseCaseSucAnim::AnimFinish);
  type.Handler("Btn_Click", &CloseCaseSucAnim::Btn_Click);
}

void CloseCaseSucAnim::PlaySucAnim(engine::Action endCall) {
  m_Text->SetTextId("SYS1064");
  m_CaseNameText->SetText(OpenCaseName());
  isClick = false;
  Show(this, true);
  // Taps stay off until AnimFinish, so the stamping cannot be cut short.
  m_BgImage->hit = false;
  m_EndCall = std::move(endCall);
  m_Animation->Play();
}

void CloseCaseSucAnim::PlaySound() { PlayEffect(SoundName::casefiling_e); }

void CloseCaseSucAnim::AnimFinish() {
  UIRoot::Instance()->ShowRightBottomText();
  m_BgImage->hit = true;
}

void CloseCaseSucAnim::Btn_Click() {
  // A second tap during the fade is dropped; otherwise the end action would run twice.
  if (std::exchange(isClick, true)) return;
  UIRoot::Instance()->HideRightBottomText();
  UIRoot::Instance()->ShowBlackEx(kToBlackSeconds, Guard([this] {
                                    m_BgImage->hit = false;
                                    engine::Call(m_EndCall);
                                    Show(this, false);
                                  }));
}
