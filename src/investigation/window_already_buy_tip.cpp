/*
 * Sells the hints of the open case and lets the player page through the bought ones. Open works
 * out the case's id range, then ShowTyep picks one of three panels: bought hints, first purchase,
 * or nothing to buy. The arrows move nowIndex through nowMisAreadyBuyTipIDs, and going past the
 * last entry tries to buy the next hint. Close empties both, so code that may have closed the
 * window must not go on using them.
 */
#include "investigation/window_already_buy_tip.h"

#include <algorithm>

#include "core/log.h"
#include "core/text.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "game/tip_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "missions/mission_manager.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/store/window_store.h"
#include "ui/ui_root.h"
#include "ui/windows/window_cw.h"

namespace {

constexpr int kIdsPerCase = 1000;
constexpr int kPointsInReview = 999;
constexpr float kMaskAlpha = 100.0F / 255;

TipsInfoPtr Hint(int id) { return GameDataManager::Instance().tipData.GetTipInfoByID(id); }

// A requirement is a prefix with an id, or a plain operation key: "IsClueOK_12" asks whether clue
// "12" is analysed. An empty requirement counts as unmet.
bool IsMet(const std::string& requirement) {
  constexpr std::string_view kClue = "IsClueOK_";
  constexpr std::string_view kGuess = "IsGuessOK_";
  if (requirement.starts_with(kClue)) return GameDataManager::IsCluesAnalyzeOk(requirement.substr(kClue.size()));
  if (requirement.starts_with(kGuess)) return GameDataManager::IsMissionGuessVerify(requirement.substr(kGuess.size()));
  return !requirement.empty() && GameDataManager::GetOperationData(requirement);
}

// The order of the table decides which hint is found first; null means that none matches.
template <class Predicate>
TipsInfoPtr FirstHint(Predicate matches) {
  for (const TipsInfoPtr& hint : GameDataManager::Instance().tipData.TipConsume) {
    if (matches(hint->ID)) return hint;
  }
  return nullptr;
}

}  // namespace

// The three panels are not listed here because Init finds them by node name.
void Window_AlreadyBuyTip::Describe(engine::Type<Window_AlreadyBuyTip>& type) {
  using Self = Window_AlreadyBuyTip;
  type.Base<WindowBase>();
  type.Field("m_TipImage", &Self::m_TipImage);
  type.Field("m_AspectRatioFitter", &Self::m_AspectRatioFitter);
  type.Field("m_TipImageConent", &Self::m_TipImageConent);
  type.Field("m_BtnPreImage", &Self::m_BtnPreImage);
  type.Field("m_BtnNextImage", &Self::m_BtnNextImage);
  type.Field("m_PicName", &Self::m_PicName);
  type.Field("m_MaskImage", &Self::m_MaskImage);
  type.Field("m_NextBuyImage", &Self::m_NextBuyImage);
  type.Field("m_NextTipGold", &Self::m_NextTipGold);
  type.Field("m_TotalGoldText", &Self::m_TotalGoldText);
  type.Field("firstCcontentText", &Self::firstCcontentText);
  type.Field("m_firstBuyBtnText", &Self::m_firstBuyBtnText);
  type.Field("m_FirstTipGold", &Self::m_FirstTipGold);
  type.Field("m_AlreadyGetImg", &Self::m_AlreadyGetImg);
  type.Field("m_Describe", &Self::m_Describe);
  type.Handler("OnBtnPreTouch", &Self::OnBtnPreTouch);
  type.Handler("OnBtnNextTouch", &Self::OnBtnNextTouch);
  type.Handler("Btn_FirstPanelBuyTip", &Self::Btn_FirstPanelBuyTip);
  type.Handler("Btn_FirstPanelClose", &Self::Btn_FirstPanelClose);
  type.Handler("OnBtnBuyPuzzles", &Self::OnBtnBuyPuzzles);
  type.Handler("Btn_GoStore", &Self::Btn_GoStore);
  type.Handler("Btn_GoClue", &Self::Btn_GoClue);
  type.Handler("Btn_GoGuess", &Self::Btn_GoGuess);
  type.Handler("Btn_GoCloseCase", &Self::Btn_GoCloseCase);
}

void Window_AlreadyBuyTip::Init(WindowName name) {
  WindowBase::Init(name);
  tipPanel = node()->Find("TipsPanel");
  firstBuyPanel = node()->Find("FirstBuyPanel");
  m_NoCanBuyPanel = node()->Find("NoCanBuyPanel");
  SetAllActive({tipPanel, firstBuyPanel, m_NoCanBuyPanel}, false);
}

// The id base must be set before ShowTyep, whose searches go through IsOfThisCase. Mission number
// 3 gives 3000.
void Window_AlreadyBuyTip::Open() {
  WindowBase::Open();
  m_MissionId = MissionNumber(MissionManager::Instance().GetNowMissionName()) * kIdsPerCase;
  ShowTyep();
}

void Window_AlreadyBuyTip::Close() {
  WindowBase::Close();
  nowIndex = 0;
  nowMisAreadyBuyTipIDs.clear();
}

// A hint is done when every requirement in its comma-separated condition is met. An id missing
// from the table is not done.
bool Window_AlreadyBuyTip::IsCheckOk(int id) {
  const TipsInfoPtr hint = Hint(id);
  return hint && std::ranges::all_of(text::Split(hint->condition, ','), IsMet);
}

// A hint is worth selling only while its condition is unmet. Whether it is already bought is not
// checked here.
bool Window_AlreadyBuyTip::IsCanBuy(int id) { return Hint(id) && !IsCheckOk(id); }

// Both ends are excluded: with base 3000 the ids 3001 to 3999 belong to the case.
bool Window_AlreadyBuyTip::IsOfThisCase(int id) const { return id > m_MissionId && id < m_MissionId + kIdsPerCase; }

TipsInfoPtr Window_AlreadyBuyTip::CheckBuy() const {
  return FirstHint([this](int id) { return IsOfThisCase(id) && IsCanBuy(id) && !GameDataManager::IsTipUnLock(id); });
}

// Unlike CheckBuy this does not skip unlocked hints. ShowTyep calls it only when no hint of the
// case is unlocked, where both give the same result.
TipsInfoPtr Window_AlreadyBuyTip::EnterFisrtTip() const {
  return FirstHint([this](int id) { return IsOfThisCase(id) && IsCanBuy(id); });
}

bool Window_AlreadyBuyTip::IsNowMissionAreadyBuyTip() const {
  return FirstHint([this](int id) { return IsOfThisCase(id) && GameDataManager::IsTipUnLock(id); }) != nullptr;
}

void Window_AlreadyBuyTip::OpenPanel(TipPanelType type) {
  tipPanel->SetActive(type == TipPanelType::AlreadyBuy);
  firstBuyPanel->SetActive(type == TipPanelType::FirstBuy);
  m_NoCanBuyPanel->SetActive(type == TipPanelType::NoCanBuy);
}

void Window_AlreadyBuyTip::ShowTyep() {
  if (IsNowMissionAreadyBuyTip()) {
    OpenPanel(TipPanelType::AlreadyBuy);
    return EnterTip();
  }
  m_BtnPreImage->SetActive(false);
  const TipsInfoPtr offer = EnterFisrtTip();
  if (offer) m_FirstTipGold->SetText(std::to_string(offer->useGold));
  OpenPanel(offer ? TipPanelType::FirstBuy : TipPanelType::NoCanBuy);
}

// Rebuilds the list from the saved purchases and chooses where to start reading: at the first
// bought hint whose condition is still unmet, or else at the last one.
void Window_AlreadyBuyTip::EnterTip() {
  std::vector<int>& ids = nowMisAreadyBuyTipIDs;
  m_NextBuyImage->SetActive(false);
  ids = GameDataManager::Instance().gameTips.TipIDs;
  // A bought hint may since have left the table, as the tutorial's does.
  std::erase_if(ids, [this](int id) { return !IsOfThisCase(id) || !Hint(id); });
  if (ids.empty()) return Close();

  // With 3001, 3002 and 3003 bought and only 3001 done, this opens 3002 with both arrows shown. If
  // the first unmet hint is the last in the list, the code below handles it, as the next purchase
  // may be offered there.
  const auto open = std::ranges::find_if_not(ids, IsCheckOk);
  if (open != ids.end() && open != ids.end() - 1) {
    ShowImageById(*open);
    m_BtnPreImage->SetActive(open != ids.begin());
    m_BtnNextImage->SetActive(true);
    return;
  }
  ShowLastImage();
  // OfferNext stands first so that it runs in either case, since it also sets the price and the
  // buy mark. When finished, the back arrow is shown even for a single hint, as it leads from the
  // closing panel back to that hint.
  const bool finished = !OfferNext() && open == ids.end();
  m_BtnPreImage->SetActive(ids.size() > 1 || finished);
  m_BtnNextImage->SetActive(!finished);
  if (finished) OpenPanel(TipPanelType::NoCanBuy);
}

// Without an offer the next arrow is left as it was, so a further press can still reach BuyNext
// and its "nothing to buy" panel.
bool Window_AlreadyBuyTip::OfferNext() {
  const TipsInfoPtr offer = CheckBuy();
  m_NextBuyImage->SetActive(offer != nullptr);
  m_NextTipGold->SetText(offer ? std::to_string(offer->useGold) : "");
  if (offer) m_BtnNextImage->SetActive(true);
  return offer != nullptr;
}

// Draws the entry without changing nowIndex, which callers set themselves. The table lookup is
// used unchecked: EnterTip drops ids that have no record, and BuyNext adds only ids taken from the
// table.
void Window_AlreadyBuyTip::ShowImage(int index) {
  if (index < 0 || index > LastIndex()) return;
  const int id = nowMisAreadyBuyTipIDs[index];
  m_AlreadyGetImg->SetActive(IsCheckOk(id));
  const engine::SpritePtr picture = MissionManager::LoadPicture(Hint(id)->picName);
  m_TipImage->sprite = picture;
  // Without a picture the image is disabled and the old aspect ratio stays. A picture of 800 by
  // 400 gives a ratio of 2.
  m_TipImage->SetEnabled(picture != nullptr);
  if (picture) m_AspectRatioFitter->aspectRatio = picture->size.x / picture->size.y;
  m_TipImageConent->position = {};
  desID = TipManager::Instance().GetTipWord(std::to_string(id));
  m_Describe->SetText(desID);
  m_PicName->SetText(GameDataManager::Instance().IsDebugTest ? std::to_string(id) : "");
}

void Window_AlreadyBuyTip::ShowLastImage() {
  nowIndex = LastIndex();
  ShowImage(nowIndex);
  m_MaskImage->color.a = kMaskAlpha;
}

void Window_AlreadyBuyTip::ShowImageById(int id) {
  const auto found = std::ranges::find(nowMisAreadyBuyTipIDs, id);
  if (found == nowMisAreadyBuyTipIDs.end()) return;
  nowIndex = static_cast<int>(found - nowMisAreadyBuyTipIDs.begin());
  ShowImage(nowIndex);
}

void Window_AlreadyBuyTip::OnBtnPreTouch() {
  SoundManager::PlayClick();
  // While the "nothing to buy" panel is up, the press only returns to the hint beneath it, so the
  // index does not move.
  if (!m_NoCanBuyPanel->ActiveSelf() && nowIndex > 0) {
    ShowImage(--nowIndex);
    m_BtnNextImage->SetActive(true);
    m_NextBuyImage->SetActive(false);
  }
  if (nowIndex <= 0) {
    m_BtnPreImage->SetActive(false);
    m_BtnNextImage->SetActive(true);
  }
  OpenPanel(TipPanelType::AlreadyBuy);
}

// With three hints, a press at index 0 shows index 1 and one at index 1 shows index 2 and looks
// for an offer. A press at index 2 goes to BuyNext.
void Window_AlreadyBuyTip::OnBtnNextTouch() {
  SoundManager::PlayClick();
  if (nowMisAreadyBuyTipIDs.size() > 1) m_BtnPreImage->SetActive(true);
  if (nowIndex >= LastIndex()) return BuyNext();
  ShowImage(++nowIndex);
  if (nowIndex < LastIndex()) return Log::i("===========OnBtnNextTouch===========1");
  OfferNext();
}

void Window_AlreadyBuyTip::BuyNext() {
  const TipsInfoPtr offer = CheckBuy();
  m_BtnPreImage->SetActive(true);
  if (!offer) {
    m_BtnNextImage->SetActive(false);
    // The panel is switched on directly, not through OpenPanel, so the hint panel stays active as
    // well.
    m_NoCanBuyPanel->SetActive(true);
    firstBuyPanel->SetActive(false);
    return;
  }
  // A refused purchase has closed the window and cleared the list, so nothing may follow it here.
  if (!Buy(*offer)) return;
  offer->unlock = true;
  // The id must be added before the index advances, because ShowImage ignores an index beyond the
  // last entry. With two hints, index 1 becomes 2 only once the list holds three.
  nowMisAreadyBuyTipIDs.push_back(offer->ID);
  ShowImage(++nowIndex);
  OfferNext();
}

// In a review the balance counts as 999 and nothing is deducted or reported, but the hint is still
// unlocked. Otherwise the points are taken before the unlock.
bool Window_AlreadyBuyTip::Buy(const TipsInfo& hint) {
  const bool reviewing = GameDataManager::Instance().isCaseBackGame;
  if ((reviewing ? kPointsInReview : GameDataManager::TipNum()) < hint.useGold) {
    RefuseForWantOfPoints();
    return false;
  }
  if (!reviewing) {
    GameDataManager::SetTipNum(GameDataManager::TipNum() - hint.useGold);
    GameAnalysis::OnUse("查看提示_" + std::to_string(hint.ID), hint.useGold);
  }
  GameDataManager::AddUnLockTip(hint.ID);
  return true;
}

void Window_AlreadyBuyTip::RefuseForWantOfPoints() {
  Window_CW::OpenWindow()->ShowTipNumNotEnough();
  Close();
}

// Any positive balance passes here; the comparison with the hint's price is left to Buy.
void Window_AlreadyBuyTip::Btn_FirstPanelBuyTip() {
  GameDataManager::TipNum() > 0 ? OnBtnBuyPuzzles() : RefuseForWantOfPoints();
}

// After a purchase ShowTyep finds an unlocked hint and moves from the first-purchase panel to the
// bought hints.
void Window_AlreadyBuyTip::OnBtnBuyPuzzles() {
  SoundManager::PlayClick();
  const TipsInfoPtr offer = EnterFisrtTip();
  if (!offer) return OpenPanel(TipPanelType::NoCanBuy);
  if (Buy(*offer)) ShowTyep();
}

void Window_AlreadyBuyTip::Btn_FirstPanelClose() { Btn_CloseWindow(); }

void Window_AlreadyBuyTip::Btn_GoStore() {
  SoundManager::PlayClick();
  Window_Store::OpenWindow();
  Close();
}

// When every clue is analysed, a floating text appears and this window stays open instead of
// moving to the case file. Btn_GoGuess does the same once all guesses are verified.
void Window_AlreadyBuyTip::Btn_GoClue() {
  if (!GameDataManager::IsMissionClueAnalyzeAll()) return GoToTab(Window_Analyze::kCluesTab, 1);
  UIRoot::Instance()->ShowFloatingText(LanguageManager::GetText("SYS1111"));
}

void Window_AlreadyBuyTip::Btn_GoGuess() {
  if (!GameDataManager::IsMissionGuessAllVerify()) return GoToTab(Window_Analyze::kCloseCaseTab, 1);
  UIRoot::Instance()->ShowFloatingText(LanguageManager::GetText("SYS1112"));
}

void Window_AlreadyBuyTip::Btn_GoCloseCase() { GoToTab(Window_Analyze::kCloseCaseTab, 2); }

// The old selection is cleared before the tab is chosen, and the guide opens only after Toggle_Sel
// has received its type. This window closes last.
void Window_AlreadyBuyTip::GoToTab(int tab, int guideType) {
  Window_Analyze* caseFile = Window_Analyze::OpenWindow();
  caseFile->toggleIndex = -1;
  caseFile->Toggle_Sel(tab, guideType);
  caseFile->OpenGuide();
  Btn_CloseWindow();
}
