/*
 * Fills the cards of a closing and animates the one the player presents. List cards take a guess
 * id and pass it to their click action when touched. The presented card gets its id first and is
 * then thrown by PlayAnim, which reports its landing and its departure through two actions and
 * puts the card back below the screen for the next throw.
 */
#include "investigation/closecase/flow_cards.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/inquiry_support.h"
#include "ui/sound_manager.h"

using namespace inquiry;
namespace tween = engine::tween;

namespace {

constexpr engine::Vec2 kBelowScreen{0, -444};
constexpr engine::Vec2 kLanding{0, 24};
constexpr engine::Vec2 kFlungAside{751, 242};
constexpr engine::Vec2 kLandedScale{0.6F, 0.6F};
constexpr float kThrowSeconds = 0.8F;
constexpr float kTurnSeconds = 0.5F;
constexpr float kLeavesAt = 1.2F;
constexpr float kFullTurn = 360;

// Empty outside debug mode, so players see no id on the card.
std::string IdForDevelopers(const std::string& id) { return GameDataManager::Instance().IsDebugTest ? id : ""; }

}  // namespace

void WindowCloseCaseItem::Describe(engine::Type<WindowCloseCaseItem>& type) {
  type.Field("m_IconImage", &WindowCloseCaseItem::m_IconImage);
  type.Field("m_NameText", &WindowCloseCaseItem::m_NameText);
  type.Field("m_Text", &WindowCloseCaseItem::m_Text);
  type.Handler("Btn_ItemTouch", &WindowCloseCaseItem::Btn_ItemTouch);
}

void WindowCloseCaseItem::SetGuessID(const std::string& gID) {
  Show(this, true);
  m_GueesID = gID;
  SetPicture(m_IconImage, gID);
  // Without a record for the id, the name keeps its previous text.
  if (const GuessPtr guess = GameDataManager::GetGuessDataInfo(gID)) m_NameText->SetTextId(guess->GuessName);
  m_Text->SetText(IdForDevelopers(gID));
}

void WindowCloseCaseItem::Btn_ItemTouch() {
  SoundManager::PlayClick();
  engine::Call(OnItemClick, m_GueesID);
}

void WindowCloseCaseItem::Clear() { Show(this, false); }

void SelGuessItem::Describe(engine::Type<SelGuessItem>& type) {
  type.Field("m_IconImage", &SelGuessItem::m_IconImage);
  type.Field("m_Text", &SelGuessItem::m_Text);
}

void SelGuessItem::SetGuessID(const std::string& gID) {
  Show(this, true);
  m_GueesID = gID;
  SetPicture(m_IconImage, gID);
  m_Text->SetText(gID);
  Show(m_Text, GameDataManager::Instance().IsDebugTest);
}

void SelGuessItem::PlayAnim(int type, engine::Action cCall, engine::Action endCall) {
  m_CenterCall = std::move(cCall);
  m_EndCall = std::move(endCall);
  engine::Node* card = node();
  m_Sequence.Kill();
  // The card flies and shrinks to 0.6 for 0.8 s, turning during the first 0.5 s. It lands at 0.8,
  // when the centre action runs, rests until 1.2 and is gone at 1.7, when End runs.
  m_Sequence = tween::Sequence(this)
                   .Insert(0, tween::Move(card, kLanding, kThrowSeconds))
                   .Insert(0, tween::Rotate(card, kFullTurn, kTurnSeconds, true))
                   .Insert(0, tween::Scale(card, kLandedScale, kThrowSeconds))
                   .InsertCallback(kThrowSeconds, [this] { engine::Call(m_CenterCall); })
                   .OnComplete([this] { End(); });
  if (type == kWrong) {
    // The first turn left the card at 360 degrees, so the target is 720 for one more full turn.
    m_Sequence.Insert(kLeavesAt, tween::Rotate(card, 2 * kFullTurn, kTurnSeconds, true))
        .Insert(kLeavesAt, tween::Move(card, kFlungAside, kTurnSeconds));
  } else {
    m_Sequence.Insert(kLeavesAt, tween::Scale(card, {0, 0}, kTurnSeconds));
  }
}

void SelGuessItem::End() {
  engine::Call(m_EndCall);
  // A throw sets no starting pose, so the card must be back in place before the next one. This
  // happens after the end action, which therefore must not throw the same card again at once.
  node()->position = kBelowScreen;
  node()->scale = {1, 1};
  node()->rotation = 0;
  Show(this, false);
}

void CloseCaseReasonItem::Describe(engine::Type<CloseCaseReasonItem>& type) {
  type.Field("m_IconImage", &CloseCaseReasonItem::m_IconImage);
  type.Handler("Btn_ItemClick", &CloseCaseReasonItem::Btn_ItemClick);
}

void CloseCaseReasonItem::SetReason(ReasonPtr reason) {
  m_Reason = std::move(reason);
  // Reads the member, as the parameter has been moved from. The reason must not be null.
  SetPicture(m_IconImage, m_Reason->ID);
  Show(m_IconImage, true);
}
