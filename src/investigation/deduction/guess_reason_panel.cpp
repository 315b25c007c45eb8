/*
 * Shows one guess's page and owns the map placed on it. Open keeps the loaded map if the guess is
 * the same and otherwise replaces it, then links it to the page and opens it. The map calls back
 * to change the description, the button and the stamp. Btn_Verify works the other way: it takes
 * the HP price and then starts the map's check.
 */
#include "investigation/deduction/guess_reason_panel.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/deduction/guess_reason_map.h"
#include "investigation/deduction/reason_sel_pop.h"
#include "investigation/inquiry_support.h"
#include "investigation/window_unlock_tip.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"

using namespace inquiry;

namespace {

constexpr engine::Vec2 kMapPosition{-100, 0};
constexpr engine::Vec2 kStampRaised{350, 350};
constexpr engine::Vec2 kStampSize{148, 140};

// From the table, so that a saved guess never keeps an old price.
std::string VerificationHp(const GuessDataInfo& guess) {
  const GuessPtr master = GameDataManager::GetGuessDataInfo(guess.GuessID);
  // Empty when the table has no such guess; Btn_Verify leaves it to ParseCost to say whether a
  // price can be read.
  return master ? master->VerificationHp : std::string();
}

}  // namespace

void GuessReasonPanel::Describe(engine::Type<GuessReasonPanel>& type) {
  type.Field("m_ReasonSelPop", &GuessReasonPanel::m_ReasonSelPop);
  type.Field("m_IconImage", &GuessReasonPanel::m_IconImage);
  type.Field("m_NameText", &GuessReasonPanel::m_NameText);
  type.Field("m_DesText", &GuessReasonPanel::m_DesText);
  type.Field("m_HPText", &GuessReasonPanel::m_HPText);
  type.Field("m_ActionBtnObj", &GuessReasonPanel::m_ActionBtnObj);
  type.Field("m_VerifyScuImage", &GuessReasonPanel::m_VerifyScuImage);
  type.Field("m_RedIcon", &GuessReasonPanel::m_RedIcon);
  type.Handler("Btn_Verify", &GuessReasonPanel::Btn_Verify);
  type.Handler("Btn_Help", &GuessReasonPanel::Btn_Help);
  type.Handler("Btn_Close", &GuessReasonPanel::Btn_Close);
}

void GuessReasonPanel::OnConstructed() {
  Observe(this, NotificationName::RefreshRedIcon, [this] { RefreshRedIcon(); });
}

// The observer holds a pointer to this page, so it must not outlive it.
void GuessReasonPanel::OnDestroy() { StopObserving(this); }

void GuessReasonPanel::RefreshRedIcon() { Show(m_RedIcon, AnyNew(GameDataManager::GetMissionGuess())); }

void GuessReasonPanel::Open(GuessPtr guess) {
  Show(this, true);
  m_GuessInfo = std::move(guess);
  m_HPText->SetText(CostText(VerificationHp(*m_GuessInfo)));

  if (m_GuessReasonMap && m_GuessReasonMap->m_GuessInfo->GuessID != m_GuessInfo->GuessID) {
    // Has to be immediate: the next test expects the Ref to be null already, and a delayed removal
    // would leave the old map in use.
    engine::DestroyImmediate(m_GuessReasonMap->node());
  }
  if (!m_GuessReasonMap) {
    // The template is named after the guess, so G1002 loads the asset "G1002".
    engine::Node* map = engine::Instantiate(
        AssetBundleManager::Instance().LoadAsset<engine::Template>("prefabs", m_GuessInfo->GuessID), node());
    // The page then stays open without a map, which is why Btn_Verify and UpdateMap test for one.
    if (!map) return;
    map->position = kMapPosition;
    map->SetSiblingIndex(m_VerifyScuImage->SiblingIndex());  // The stamp comes down over it.
    m_GuessReasonMap = map->Get<GuessReasonMap>();
  }
  // The last guess may have been verified, which hid the button.
  SetActionBtnActive(true, false);
  // Must come before the map's Open, which already calls this page through the pointer.
  m_GuessReasonMap->m_GuessReasonPanel = this;
  m_GuessReasonMap->Open(m_GuessInfo, m_ReasonSelPop);
  // A map clicks its root while opening, which fills these texts too; this call also covers a map
  // with no root.
  ShowGuessInfo();
}

void GuessReasonPanel::ShowGuessInfo() {
  m_NameText->SetTextId(m_GuessInfo->GuessName);
  m_DesText->SetTextId(m_GuessInfo->GuessDescription);
  SetPicture(m_IconImage, m_GuessInfo->GuessID);
}

void GuessReasonPanel::ShowReasonInfo(const std::string& reason_id) {
  const ReasonPtr reason = GameDataManager::GetReasonById(reason_id);
  // An unknown reason leaves the previous description in place.
  if (!reason) return;
  m_NameText->SetTextId(reason->NameID);
  m_DesText->SetTextId(reason->DescribeID);
  SetReasonPicture(m_IconImage, reason_id);
}

// Button and stamp exclude each other, so a map that isn't verified must pass true here to get rid
// of an old stamp.
void GuessReasonPanel::SetActionBtnActive(bool active, bool showAnim) {
  Show(m_ActionBtnObj, active);
  if (active) {
    Show(m_VerifyScuImage, false);
  } else {
    Stamp(m_VerifyScuImage, kStampRaised, kStampSize, showAnim);
  }
}

void GuessReasonPanel::SetActionBtnEnabled(bool enabled) {
  m_ActionBtnObj->interactable = enabled;
  // Hides the stamp whichever value is passed, so this must not be called for a verified map.
  Show(m_VerifyScuImage, false);
}

void GuessReasonPanel::Btn_Verify() {
  SoundManager::PlayClick();
  const std::optional<int> cost = ParseCost(VerificationHp(*m_GuessInfo), m_GuessInfo->GuessID);
  // PayHp comes last, so nothing is paid when the price can't be read or no map is loaded. The
  // first test asks whether there is a price, so a price of 0 passes.
  if (!cost || !m_GuessReasonMap || !PayHp(*cost)) return;
  GuessHp = *cost;
  GameAnalysis::StartVerify(m_GuessInfo->GuessID);
  m_GuessReasonMap->Verify();
}

void GuessReasonPanel::Btn_Help() {
  SoundManager::PlayClick();
  Window_UnLockTip::OpenWindow()->ShowVerifyTip({});
}

void GuessReasonPanel::Btn_Close() {
  SoundManager::PlayClick();
  // The page is hidden and its map kept, so opening the same guess again reuses it.
  Show(this, false);
  engine::Call(OnCloseCallBack);
}

void GuessReasonPanel::UpdateMap() {
  if (m_GuessReasonMap) m_GuessReasonMap->UpdateMap();
}
