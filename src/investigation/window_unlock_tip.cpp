/*
 * Shows one of seven pop-up pages and reports back when it is closed. The Show methods fill the
 * page, store the callback and end in ShowPage, which hides the other pages first; they do not
 * open the window themselves. Every button that leaves a page ends in Btn_CloseTip, which runs the
 * stored callback at most once.
 */
#include "investigation/window_unlock_tip.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/extension.h"
#include "engine/engine.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "missions/mission_manager.h"
#include "ui/sound_manager.h"

void Window_UnLockTip::Describe(engine::Type<Window_UnLockTip>& type) {
  type.Base<WindowBase>();
  type.Field("m_UnLockRole", &Window_UnLockTip::m_UnLockRole);
  type.Field("m_unLockGuess", &Window_UnLockTip::m_unLockGuess);
  type.Field("m_FindNewTip", &Window_UnLockTip::m_FindNewTip);
  type.Field("m_VerifyTip", &Window_UnLockTip::m_VerifyTip);
  type.Field("m_VerifyErrTip", &Window_UnLockTip::m_VerifyErrTip);
  type.Field("m_AnalyzeHelpTip", &Window_UnLockTip::m_AnalyzeHelpTip);
  type.Field("m_GuessHelpTip", &Window_UnLockTip::m_GuessHelpTip);
  type.Handler("Btn_CloseTip", &Window_UnLockTip::Btn_CloseTip);
  type.Handler("Btn_MaskClick", &Window_UnLockTip::Btn_MaskClick);
  type.Handler("Btn_OpenAnalyzePanel", &Window_UnLockTip::Btn_OpenAnalyzePanel);
  type.Handler("Btn_GoScene", &Window_UnLockTip::Btn_GoScene);
}

void Window_UnLockTip::ShowUnLockRole(const std::string& RoleID, engine::Action callBack) {
  ShowGain(m_UnLockRole,
           AssetBundleManager::Instance().LoadAsset<engine::Sprite>(AssetBundleNames::commtex, RoleID + "Head"),
           GameDataManager::GetRoleNameByID(RoleID), std::move(callBack));
  SoundManager::Instance()->PlayEffect(SoundName::unLock_e);
}

void Window_UnLockTip::ShowUnLockGuess(const std::string& GuessID, engine::Action callBack) {
  const GuessPtr guess = GameDataManager::GetGuessDataInfo(GuessID);
  // The picture is loaded by id even when no guess record is found; then only the name stays
  // empty.
  ShowGain(m_unLockGuess, MissionManager::LoadPicture(GuessID), guess ? guess->GuessName : "", std::move(callBack));
  SoundManager::Instance()->PlayEffect(SoundName::unLock_e);
}

void Window_UnLockTip::ShowFindNewTip(const std::string& clueId, engine::Action callBack) {
  const CluePtr clue = GameDataManager::GetMissionClue(clueId);
  ShowGain(m_FindNewTip, MissionManager::LoadPicture(clueId), clue ? clue->NameID : "", std::move(callBack));
}

void Window_UnLockTip::ShowVerifyTip(engine::Action callBack) {
  // There is room for one callback: one still waiting from an earlier page is replaced without
  // being called.
  m_CallBack = std::move(callBack);
  ShowPage(m_VerifyTip, true);
}

void Window_UnLockTip::ShowVerifyErrTip(engine::Action callBack) {
  m_CallBack = std::move(callBack);
  ShowPage(m_VerifyErrTip, true);
}

// Takes no callback and leaves a stored one in place, to run when this page closes.
void Window_UnLockTip::OpenAnalyzeHelpTip() { ShowPage(m_AnalyzeHelpTip, true); }

void Window_UnLockTip::OpenGuessHelpTip() { ShowPage(m_GuessHelpTip, true); }

void Window_UnLockTip::ShowGain(engine::Node* page, engine::SpritePtr picture, const std::string& nameId,
                                engine::Action callBack) {
  ExtendClass::GetComponent<engine::Image>(page, "Image")->sprite = std::move(picture);
  auto* name = ExtendClass::GetComponent<engine::Text>(page, "Name");
  // An empty name has to be written too, or the page would keep the name from its last use.
  nameId.empty() ? name->SetText({}) : Extension::SetText(name, nameId);
  m_CallBack = std::move(callBack);
  // A gain does not close on a tap beside it, so the player has to use one of its buttons. The
  // verify and help pages do close that way.
  ShowPage(page, false);
}

void Window_UnLockTip::ShowPage(engine::Node* page, bool closesOnMask) {
  constexpr float kPopTime = 0.5F;
  IsClickBgClose = closesOnMask;
  HidePages();
  page->SetActive(true);
  // A pop still running on this page would fight over the scale, so it is stopped before the scale
  // goes back to 0. OutBack swings a little past full size and settles at 1.
  engine::tween::Kill(page);
  page->scale = {0, 0};
  engine::tween::Scale(page, {1, 1}, kPopTime).SetEase(engine::Ease::OutBack);
}

void Window_UnLockTip::HidePages() {
  // A new page must be added here, or it would stay visible under the next one.
  SetAllActive(
      {m_UnLockRole, m_unLockGuess, m_FindNewTip, m_VerifyTip, m_VerifyErrTip, m_AnalyzeHelpTip, m_GuessHelpTip},
      false);
}

void Window_UnLockTip::Btn_CloseTip() {
  IsClickBgClose = false;
  HidePages();
  Btn_CloseWindow();
  // Runs last and is taken out of the member first, so the callback can open the next tip and
  // store its own without losing it to this close.
  engine::Call(std::exchange(m_CallBack, {}));
}

void Window_UnLockTip::Btn_MaskClick() {
  SoundManager::PlayClick();
  if (IsClickBgClose) Btn_CloseTip();
}

void Window_UnLockTip::Btn_OpenAnalyzePanel() {
  SoundManager::PlayClick();
  // Opened before the tip closes, so the case file is already up when the callback runs.
  Window_Analyze::OpenWindow()->OpenFirstClue();
  Btn_CloseTip();
}

void Window_UnLockTip::Btn_GoScene() {
  SoundManager::PlayClick();
  // Closes the case file as well as the tip, which takes the player back to the scene.
  Window_Analyze::CloseWindow_Analyze();
  Btn_CloseTip();
}
