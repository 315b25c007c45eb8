/*
 * Runs the things in a scene that react to a tap, most of which save that they are done. A tap
 * does the work, at once or after a talk, and ends in SaveAndComplete. When the mission is
 * instantiated again, Init finds the saved state and calls Complete without a tap. Complete must
 * therefore be repeatable, which is why clues and talks are handled in the tap handlers.
 */
#include "missions/operations.h"

#include "engine/scene/types.h"
#include "engine/tween/tween.h"
#include "game/app_const.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "missions/mission_manager.h"
#include "missions/mission_manager_ex.h"
#include "missions/script.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

using engine::IdKind;

void OperationBase::Describe(engine::Type<OperationBase>& type) {
  type.Field("m_OperationName", &OperationBase::m_OperationName);
  DescribeSwitches(type);
  type.Handler("Complete", &OperationBase::Complete);
  type.Handler("SaveAndComplete", &OperationBase::SaveAndComplete);
}

void OperationBase::OnConstructed() { MissionManagerEx::Instance().m_Operations.emplace_back(this); }

void OperationBase::Init() {
  // Complete is virtual, so a restored OperationGetClue also gets its isGet back here.
  if (IsDone()) Complete();
}

void OperationBase::Complete() { ApplySwitches({.touchable = false, .visible = true}); }

void OperationBase::SaveAndComplete() {
  SetValue("1");
  Complete();
}

void OperationAction::Describe(engine::Type<OperationAction>& type) {
  type.Base<OperationBase>();
  type.Field("m_ClosePanel", &OperationAction::m_ClosePanel);
  type.Field("m_TvImage", &OperationAction::m_TvImage);
}

void OperationAction::Init() {
  if (!IsDone()) return;
  Complete();
  // A restored picture simply appears; the growing belongs to the tap.
  if (m_TvImage) m_TvImage->node()->SetActive(true);
}

void OperationAction::OnPointerClick(const engine::PointerEvent&) {
  constexpr engine::Vec2 kPicture{205, 96};
  constexpr float kWarmUp = 0.5F;
  // Later taps do nothing, so the panel is not closed again and the picture does not restart.
  if (IsDone()) return;
  SaveAndComplete();
  if (m_ClosePanel) m_ClosePanel->Btn_Close();
  if (!m_TvImage) return;
  engine::Node* picture = m_TvImage->node();
  picture->SetActive(true);
  // Starts at full width and no height, then grows to 205 by 96 in half a second.
  picture->size = {kPicture.x, 0};
  engine::tween::Size(picture, kPicture, kWarmUp);
}

void OperationChat::Describe(engine::Type<OperationChat>& type) {
  type.Base<OperationBase>();
  type.Field("m_GetClueNames", &OperationChat::m_GetClueNames, IdKind::GrantedClue);
  type.Field("m_DeleteClueNames", &OperationChat::m_DeleteClueNames);
  type.Field("m_ChatId", &OperationChat::m_ChatId, IdKind::Paragraph);
  type.Field("m_IsSave", &OperationChat::m_IsSave);
  type.Field("ChatEndCall", &OperationChat::ChatEndCall);
  type.Field("m_EndChatID", &OperationChat::m_EndChatID, IdKind::Paragraph);
}

void OperationChat::OnPointerClick(const engine::PointerEvent&) {
  // Both must hold: if the paragraph was seen but its end was never reached, a tap still runs it.
  // With m_IsSave off, each tap plays the talk and its ending again.
  if (m_IsSave && script::Seen(m_ChatId) && IsDone()) return;
  // Without a paragraph to play, the tap counts as the end of the talk.
  if (!NamesParagraph(m_ChatId)) return EndChat();
  GameFactory::StartChat(m_ChatId, Guard([this](const std::string&) { EndChat(); }), m_IsSave);
}

void OperationChat::EndChat() {
  ChatEndCall.Invoke();
  // Clues are deleted only as part of a grant; with nothing to grant, m_DeleteClueNames is
  // ignored.
  if (!m_GetClueNames.empty()) {
    GameDataManager::AddClues(m_GetClueNames);
    GameDataManager::DeleteArrayData(AppConst::CluesTag, m_DeleteClueNames);
    script::AnnounceClues(m_GetClueNames);
  }
  // Saved only after the grant, so a talk that is cut short leaves the operation undone.
  SaveAndComplete();
  if (m_EndChatID.empty()) return;
  GameFactory::StartChat(m_EndChatID, [](const std::string& ended) {
    if (ended == "S6021") script::ReleaseHpGuide();
  });
}

void OperationGetClue::Describe(engine::Type<OperationGetClue>& type) {
  type.Base<OperationBase>();
  type.Field("m_GetClueNames", &OperationGetClue::m_GetClueNames, IdKind::GrantedClue);
  type.Field("m_ChatIDs", &OperationGetClue::m_ChatIDs, IdKind::Paragraph);
}

void OperationGetClue::Complete() {
  OperationBase::Complete();
  isGet = true;
}

void OperationGetClue::OnPointerClick(const engine::PointerEvent&) {
  // Refuses only when the clues are taken and the last paragraph has been seen.
  if (isGet && !HasUnseenChat()) {
    SoundManager::Instance()->PlayEffect(SoundName::alreadyGet_e);
    UIRoot::Instance()->ShowTopText(LanguageManager::GetText("SYS1069"));
    return;
  }
  // With the clues already taken, this is a chain that was cut short: it may still have something to grant.
  if (!isGet) {
    if (!m_GetClueNames.empty()) {
      GameDataManager::AddClues(m_GetClueNames);
      script::AnnounceClues(m_GetClueNames);
      if (m_OperationName == "GetClue1103") MissionManager::Instance().ClosePop();
    }
    SaveAndComplete();
  }
  if (HasUnseenChat()) StartChain();
}

// The chain plays in order, so its last paragraph stands for the whole: with A and B seen but C
// not, it is still unfinished.
bool OperationGetClue::HasUnseenChat() const { return !m_ChatIDs.empty() && !script::Seen(m_ChatIDs.back()); }

void OperationGetClue::StartChain() {
  constexpr engine::Seconds kPause{0.1F};
  constexpr std::string_view kTask = "chain";
  // A second tap during the pause replaces the waiting start, so two chains do not run side by
  // side.
  Stop(kTask);
  Invoke(kTask, kPause, GameFactory::Ahead([this] { PlayNextChat(); }));
}

// The index moves on only when a paragraph ends, so this object resumes a broken chain where it
// stopped. Three paragraphs take it from 0 to 3, where it ends.
void OperationGetClue::PlayNextChat() {
  if (chat_index >= std::ssize(m_ChatIDs)) return;
  script::Say(this, m_ChatIDs[chat_index], [this] {
    ++chat_index;
    PlayNextChat();
  });
}

void ComponentChargeChat::Describe(engine::Type<ComponentChargeChat>& type) { DescribeCue(type); }

void ComponentChargeChat::OnPointerClick(const engine::PointerEvent&) {
  if (!m_ParagraphId.empty()) PlayCue(*this);
}
