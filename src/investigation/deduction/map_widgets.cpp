/*
 * Draws the clickable parts of a deduction map and reports taps through OnClickAction, which the
 * map fills in. A cell shows the reason placed in it and a blinking mark when that reason was
 * wrong. The two kinds of node show a fixed picture and a highlight made by changing its alpha. A
 * tapped node lights itself, but putting out the others is left to the map, which knows what was
 * selected before.
 */
#include "investigation/deduction/map_widgets.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/inquiry_support.h"
#include "ui/sound_manager.h"

using namespace inquiry;

namespace {

constexpr engine::Vec2 kPlacedFrom{150, 150};
constexpr float kPlaceSeconds = 0.5F;
constexpr float kBlinkSeconds = 0.3F;
constexpr engine::Vec2 kVerifiedFrom{250, 250};

}  // namespace

void ReasonMapItem::Describe(engine::Type<ReasonMapItem>& type) {
  type.Field("m_Index", &ReasonMapItem::m_Index);
  type.Field("m_RightReasonID", &ReasonMapItem::m_RightReasonID);
  type.Field("m_ImageIcon", &ReasonMapItem::m_ImageIcon);
  type.Field("m_ImageErr", &ReasonMapItem::m_ImageErr);
  type.Field("m_QuestionText", &ReasonMapItem::m_QuestionText);
  type.Field("m_NameText", &ReasonMapItem::m_NameText);
  type.Field("m_sizeDelta", &ReasonMapItem::m_sizeDelta);
  type.Handler("Btn_Click", &ReasonMapItem::Btn_Click);
}

void ReasonMapItem::SetReasonId(const std::string& id) {
  // Setting the same id again leaves a visible error mark alone. A new id hides it but keeps
  // m_ErrReasonID, so the selection pop-up can still be told the last wrong pick.
  if (id != m_ReasonId) {
    m_tweener.Pause();
    Show(m_ImageErr, false);
  }
  m_ReasonId = id;
  SetReasonPicture(m_ImageIcon, id);
  // An unknown id leaves the previous name showing.
  if (const ReasonPtr reason = GameDataManager::GetReasonById(id)) m_NameText->SetTextId(reason->NameID);
}

void ReasonMapItem::SetReasonIdAin(const std::string& id) {
  SetReasonId(id);
  engine::Node* icon = m_ImageIcon->node();
  // A second pick within the half second would otherwise leave two tweens changing the size at
  // once.
  engine::tween::Kill(icon);
  icon->size = kPlacedFrom;
  engine::tween::Size(icon, m_sizeDelta, kPlaceSeconds).SetEase(engine::Ease::InOutBack);
}

void ReasonMapItem::ShowErrIcon() {
  Show(m_ImageErr, true);
  // The blink is made once and then reused, which is why SetReasonId pauses it rather than killing
  // it. It fades out in 0.3 seconds and back in 0.3, without end.
  if (!m_tweener) {
    m_tweener = engine::tween::Fade(m_ImageErr, 0, kBlinkSeconds)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetEase(engine::Ease::InOutBack);
  }
  m_tweener.Play();
  // Copies the reason now in the cell, so the id must be set before this is called.
  m_ErrReasonID = m_ReasonId;
}

void ReasonMapItem::Btn_Click() {
  SoundManager::PlayClick();
  engine::Call(OnClickAction, this);
}

void ReasonNode::Describe(engine::Type<ReasonNode>& type) {
  type.Field("ID", &ReasonNode::ID, engine::IdKind::Guess);
  type.Field("m_SelImage", &ReasonNode::m_SelImage);
  type.Field("m_Picture", &ReasonNode::m_Picture);
  type.Field("m_VerifyIcon", &ReasonNode::m_VerifyIcon);
  type.Field("m_sizeDelta", &ReasonNode::m_sizeDelta);
  type.Handler("Btn_Click", &ReasonNode::Btn_Click);
}

void ReasonNode::Awake() {
  SetPicture(m_Picture, ID);
  // The root starts out selected, while a ReasonNodeLv2 starts unselected.
  Click();
}

// Kept apart from Btn_Click so that code can select the root without the click sound.
void ReasonNode::Click() {
  m_SelImage->color.a = 1;
  engine::Call(OnClickAction, this);
}

void ReasonNode::Btn_Click() {
  SoundManager::PlayClick();
  Click();
}

void ReasonNode::UnSelect() { m_SelImage->color.a = 0; }

// The page's own stamp says that a map is verified, so this one stays off either way.
void ReasonNode::VerifyIconVisiable(bool /*visible*/) { Show(m_VerifyIcon, false); }

void ReasonNode::ShowVerifyIconAin() { Stamp(m_VerifyIcon, kVerifiedFrom, m_sizeDelta, true); }

void ReasonNodeLv2::Describe(engine::Type<ReasonNodeLv2>& type) {
  type.Field("ID", &ReasonNodeLv2::ID, engine::IdKind::Reason);
  type.Field("m_SelImage", &ReasonNodeLv2::m_SelImage);
  type.Field("m_Picture", &ReasonNodeLv2::m_Picture);
  type.Handler("Btn_Click", &ReasonNodeLv2::Btn_Click);
}

void ReasonNodeLv2::Awake() {
  SetReasonPicture(m_Picture, ID);
  UnSelect();
}

void ReasonNodeLv2::Btn_Click() {
  SoundManager::PlayClick();
  // Lit before the callback, in which the map unselects the other nodes and leaves this one on.
  m_SelImage->color.a = 1;
  engine::Call(OnClickAction, this);
}

void ReasonNodeLv2::UnSelect() { m_SelImage->color.a = 0; }
