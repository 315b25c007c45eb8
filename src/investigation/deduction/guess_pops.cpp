/*
 * Fills and opens the two pop-ups that show a guess, and passes the player's tap to an action
 * supplied by the caller. Present does the shared work of showing the node, setting texts and
 * picture, and starting the pop-in. GuessItemPop waits for that tween before it can be closed and
 * makes sure that a map exists before its action runs. GuessInfoPop hands back the guess's id
 * instead.
 */
#include "investigation/deduction/guess_pops.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "investigation/inquiry_support.h"
#include "ui/sound_manager.h"

using namespace inquiry;

void GuessCardPop::Describe(engine::Type<GuessCardPop>& type) {
  type.Field("m_PopTran", &GuessCardPop::m_PopTran);
  type.Field("m_IconImage", &GuessCardPop::m_IconImage);
  type.Field("m_NameText", &GuessCardPop::m_NameText);
  type.Field("m_DesText", &GuessCardPop::m_DesText);
}

engine::Tween GuessCardPop::Present(const GuessDataInfo& guess) {
  Show(this, true);
  m_NameText->SetTextId(guess.GuessName);
  m_DesText->SetTextId(guess.GuessDescription);
  SetPicture(m_IconImage, guess.GuessID);
  return PopIn(m_PopTran);
}

void GuessItemPop::Describe(engine::Type<GuessItemPop>& type) {
  type.Base<GuessCardPop>();
  type.Field("m_BtnTran", &GuessItemPop::m_BtnTran);
  type.Handler("Btn_ActionClick", &GuessItemPop::Btn_ActionClick);
  type.Handler("Btn_Close", &GuessItemPop::Btn_Close);
}

void GuessItemPop::ShowItemPop(GuessPtr guess, engine::Action action) {
  OnBtnClick = std::move(action);
  m_GuessInfo = std::move(guess);
  // Null when the guess has no map yet; Btn_ActionClick relies on this to decide whether to create
  // one.
  m_ItemData = GameDataManager::GetMissionGuessMapDataByID(m_GuessInfo->GuessID);
  Present(*m_GuessInfo).OnComplete(GameFactory::Ahead([this] {
    // Set at the end of the scale-in, so Btn_Close does nothing before then, while the action
    // button already works.
    isShow = true;
    if (!GuideDone("点击验证猜想")) Spotlight(m_BtnTran, "点击验证猜想");
  }));
}

void GuessItemPop::Btn_ActionClick() {
  Hide();
  if (!OnBtnClick) return;
  // The new map has to exist before the action, which leads into it.
  if (!m_ItemData) GameDataManager::NewGuessMap(m_GuessInfo->GuessID);
  engine::Call(OnBtnClick);
}

void GuessItemPop::Btn_Close() {
  if (isShow) Hide();
}

void GuessItemPop::Hide() {
  SoundManager::PlayClick();
  // After a tap during the scale-in, its end would put the tutorial's spotlight on a hidden button.
  engine::tween::Kill(m_PopTran);
  isShow = false;
  Show(this, false);
}

void GuessInfoPop::Describe(engine::Type<GuessInfoPop>& type) {
  type.Base<GuessCardPop>();
  type.Handler("Btn_Click", &GuessInfoPop::Btn_Click);
  type.Handler("Btn_Close", &GuessInfoPop::Btn_Close);
}

void GuessInfoPop::ShowPop(const std::string& guess_id, std::function<void(const std::string&)> action) {
  m_GuessID = guess_id;
  OnClickCall = std::move(action);
  // With an unknown id nothing opens, though the id and action are already stored.
  if (const GuessPtr guess = GameDataManager::GetMissionGuessInfoByID(guess_id)) Present(*guess);
}

void GuessInfoPop::Btn_Click() {
  SoundManager::PlayClick();
  // Without an action a tap leaves this pop-up open, whereas GuessItemPop closes first.
  if (!OnClickCall) return;
  engine::Call(OnClickCall, m_GuessID);
  Show(this, false);
}

void GuessInfoPop::Btn_Close() { ClosePopUp(this); }
