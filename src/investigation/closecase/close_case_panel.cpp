/*
 * Shows the guesses of a case as cards, measures how close the case is to being solved and starts
 * the closing. UpdateItem rebuilds the cards and then the progress, which sets canCloseCase; the
 * start button relies on that flag. Selecting a card leads through a popup to the reason panel,
 * which shares the space with the cards. Starting goes from Btn_StartCloseCase through
 * StartCloseCase, where the cost is paid, to the closing window, whose result comes back to
 * CloseCaseResult.
 */
#include "investigation/closecase/close_case_panel.h"

#include "core/log.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "investigation/analysis/role_panel.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/closecase/case_endings.h"
#include "investigation/closecase/case_progress.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/deduction/guess_pops.h"
#include "investigation/deduction/guess_reason_map.h"
#include "investigation/deduction/guess_reason_panel.h"
#include "investigation/inquiry_support.h"
#include "investigation/window_unlock_tip.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

using namespace inquiry;

namespace {

constexpr int kPointAtCard = 1;
constexpr int kPointAtStart = 2;
constexpr engine::Seconds kUntilMainPanelShows{0.3F};

// Nothing when the case has no closing, or its cost cannot be read.
std::optional<int> ClosingCost() {
  const CloseCasePtr closing = GameDataManager::GetCloseCaseData();
  return closing ? ParseCost(closing->CloseCaseHp, closing->ID) : std::nullopt;
}

}  // namespace

void CloseCaseItem::Describe(engine::Type<CloseCaseItem>& type) {
  type.Field("m_Image", &CloseCaseItem::m_Image);
  type.Field("m_NameText", &CloseCaseItem::m_NameText);
  type.Field("m_ImageErr", &CloseCaseItem::m_ImageErr);
  type.Field("m_ImageSuc", &CloseCaseItem::m_ImageSuc);
  type.Field("m_TextProgress", &CloseCaseItem::m_TextProgress);
  type.Field("m_ReadIcon", &CloseCaseItem::m_ReadIcon);
  type.Field("m_TestTextID", &CloseCaseItem::m_TestTextID);
  type.Handler("Btn_Click", &CloseCaseItem::Btn_Click);
}

// Needs a real guess, since the pointer is read without a test. Empty places go through Clear
// instead.
void CloseCaseItem::Refresh(GuessPtr guessInfo) {
  m_GuessInfo = std::move(guessInfo);
  const GuessDataInfo& guess = *m_GuessInfo;
  Show(this, true);
  SetPicture(m_Image, guess.GuessID);
  m_NameText->SetTextId(guess.GuessName);
  Show(m_TestTextID, GameDataManager::Instance().IsDebugTest);
  m_TestTextID->SetText(guess.GuessID);
  Show(m_ReadIcon, guess.isNew);

  const GuessMapPtr map = GameDataManager::GetMissionGuessMapDataByID(guess.GuessID);
  // A guess without a map shows neither mark nor count. With a map it is marked as right once
  // verified, as wrong if it was checked without success, and left unmarked before the first
  // check.
  Show(m_ImageSuc, map && map->IsVerify);
  Show(m_ImageErr, map && !map->IsVerify && map->IsAlreadyVerify);
  Show(m_TextProgress, map != nullptr);
  if (map) {
    // Reasons placed against reasons needed: two placed out of three reads 2/3.
    m_TextProgress->SetText(std::to_string(map->GRMapInfoList.size()) + "/" +
                            std::to_string(guess.GuessNeedReasons.size()));
  }
}

void CloseCaseItem::Clear() {
  // Dropping the callback keeps a card that is no longer in use from acting on its former guess.
  OnItemClick = nullptr;
  Show(this, false);
}

void CloseCaseItem::Btn_Click() {
  SoundManager::PlayClick();
  // The new mark is removed only if there is someone to handle the click.
  if (!OnItemClick) return;
  Show(m_ReadIcon, false);
  engine::Call(OnItemClick, this);
}

// The guess list, the guide card and canCloseCase are not registered, because UpdateItem works
// them out again.
void CloseCasePanel::Describe(engine::Type<CloseCasePanel>& type) {
  type.Field("m_CCItem", &CloseCasePanel::m_CCItem);
  type.Field("m_GuessPanel", &CloseCasePanel::m_GuessPanel);
  type.Field("m_GuessReasonPanel", &CloseCasePanel::m_GuessReasonPanel);
  type.Field("m_GuessItemPop", &CloseCasePanel::m_GuessItemPop);
  type.Field("m_CloseCaseBtn", &CloseCasePanel::m_CloseCaseBtn);
  type.Field("m_NoGuessText", &CloseCasePanel::m_NoGuessText);
  type.Field("m_ProgressText", &CloseCasePanel::m_ProgressText);
  type.Field("m_ProgressImage", &CloseCasePanel::m_ProgressImage);
  type.Field("m_HpText", &CloseCasePanel::m_HpText);
  type.Field("m_RedIcon", &CloseCasePanel::m_RedIcon);
  type.Field("m_TestBtn", &CloseCasePanel::m_TestBtn);
  type.Handler("Btn_StartCloseCase", &CloseCasePanel::Btn_StartCloseCase);
  type.Handler("Btn_Help", &CloseCasePanel::Btn_Help);
  type.Handler("Btn_Test", &CloseCasePanel::Btn_Test);
}

void CloseCasePanel::Awake() {
  Observe(this, NotificationName::CoseGuessReason, [this] { GuessReasonClose(); });
  // This way back from the reasons rebuilds the cards, as a check there may have changed their
  // marks and the progress. The CoseGuessReason notification merely swaps the two panels.
  m_GuessReasonPanel->OnCloseCallBack = Guard([this] {
    Show(m_GuessPanel, true);
    UpdateItem();
    if (canCloseCase && GameDataManager::IsCloseCaseOK_1()) script::Say("S6067");
  });
  OnNotify();
  Show(m_TestBtn, GameDataManager::Instance().IsDebugTest);
}

void CloseCasePanel::OnDestroy() { StopObserving(this); }

void CloseCasePanel::OnNotify() { Show(m_RedIcon, canCloseCase); }

void CloseCasePanel::GuessReasonClose() { ShowCards(true); }

void CloseCasePanel::ShowCards(bool cards) {
  Show(m_GuessPanel, cards);
  Show(m_GuessReasonPanel, !cards);
}

void CloseCasePanel::Open(int GuideType) {
  // Comes first because the guides below need the cards and m_WeakGuideItem that it sets.
  UpdateItem();
  if (!GuideDone("G1001")) {
    Spotlight(m_CCItem.front()->node(), "G1001");
    ShowCards(true);
  } else if (!GuideDone("guide8_5")) {
    // The tutorial comes back to the map that it left, which a window made since then does not have.
    m_GuessReasonPanel->UpdateMap();
    ShowCards(!m_GuessReasonPanel->m_GuessReasonMap);
  }
  // A case without a readable cost shows 0 here, but it cannot be started: CheckCanStart keeps the
  // missing value apart from a real zero.
  m_HpText->SetText(CostText(std::to_string(ClosingCost().value_or(0))));

  engine::Node* marked = nullptr;
  // Every guess may be verified already, which leaves no card to point at. Then no guide is shown
  // and the panels stay as they are.
  if (GuideType == kPointAtCard && m_WeakGuideItem) marked = m_WeakGuideItem->node();
  if (GuideType == kPointAtStart && !m_GuessList.empty()) marked = m_CloseCaseBtn;
  if (!marked) return;
  UIRoot::Instance()->ShowWeakGuide(marked);
  // The tutorial branch above may have left the reason panel in front, which would hide the marked
  // card or button.
  ShowCards(true);
}

void CloseCasePanel::UpdateItem() {
  m_WeakGuideItem = nullptr;
  if (GameDataManager::IsCloseCaseOK_1() && GameDataManager::IsNowMission(MissionName::Mission1)) {
    // The tutorial guesses have to go before the list is read, or they would get cards once more.
    for (const std::string& id : TutorialGuesses()) GameDataManager::RemoveMissionGuess(id);
  }
  m_GuessList = GameDataManager::GetMissionGuess();
  for (std::size_t i = 0; i < m_CCItem.size(); ++i) {
    CloseCaseItem* card = m_CCItem[i];
    if (i >= m_GuessList.size()) {
      card->Clear();
      continue;
    }
    // Later cards overwrite earlier ones, so the guide points at the last unverified guess. With
    // the first verified and the second and third not, it is the third.
    if (!GameDataManager::IsMissionGuessVerify(m_GuessList[i]->GuessID)) m_WeakGuideItem = card;
    card->Refresh(m_GuessList[i]);
    card->OnItemClick = Guard([this](CloseCaseItem* item) { GuessItemSelect(item); });
  }
  Show(m_CloseCaseBtn, !m_GuessList.empty());
  Show(m_NoGuessText, m_GuessList.empty());
  UpdateProgress();
}

void CloseCasePanel::UpdateProgress() {
  std::vector<std::string> verified;
  for (const GuessMapPtr& map : GameDataManager::GetMissionVerifyMapData()) verified.push_back(map->GusesID);
  const CloseCasePtr closing = GameDataManager::GetCloseCaseData();
  if (!closing) Log::e("====Bugly new List<CloseCaseFlows>()====");

  std::vector<std::string> needed;
  if (IsTutorialClose()) {
    needed = TutorialGuesses();
    // In the tutorial closing other verified guesses must not count. If G1001 and one unrelated
    // guess are verified, only G1001 remains, which makes one of two and 50 percent.
    std::erase_if(verified, [&](const std::string& id) { return std::ranges::count(needed, id) == 0; });
  } else if (closing) {
    // Without closing data the list stays empty, and the case becomes closable only through the
    // total number of verified guesses.
    needed = NeededGuesses(closing->Flows);
  }
  const CaseProgress progress = MeasureProgress(needed, verified);
  canCloseCase = progress.closable;
  m_ProgressText->SetText(LanguageManager::GetText("SYS1058") + "\r\n" + std::to_string(progress.percent) + "%");
  m_ProgressImage->fillAmount = static_cast<float>(progress.percent) / 100;
  // The badge on the tab depends on whether the case can be closed, so the window is told to look
  // again. OnNotify updates this panel's own icon in both cases.
  if (canCloseCase) Post(NotificationName::RefreshRedIcon);
  OnNotify();
}

void CloseCasePanel::GuessItemSelect(CloseCaseItem* item) {
  const GuessPtr guess = item->m_GuessInfo;
  // The flag is cleared and tested in one step, so saving and refreshing happen on the first
  // selection and not on later ones.
  if (std::exchange(guess->isNew, false)) {
    GameDataManager::SaveMissionGuessData();
    Post(NotificationName::RefreshRedIcon);
  }
  m_GuessItemPop->ShowItemPop(guess, Guard([this, guess] {
                                // The cards are rebuilt while still in place, then hidden before
                                // the reasons for the chosen guess open. The guess is captured
                                // itself, because the card may be given another one by the
                                // rebuild.
                                UpdateItem();
                                Show(m_GuessPanel, false);
                                m_GuessReasonPanel->Open(guess);
                              }));
}

void CloseCasePanel::Btn_Help() {
  SoundManager::PlayClick();
  Window_UnLockTip::OpenWindow()->OpenGuessHelpTip();
}

// Returns the cost without paying it. If the case is not ready or its cost is unreadable, a
// dialogue leads to the help. If the player cannot pay, the result is also empty, but that
// dialogue is not played.
std::optional<int> CloseCasePanel::CheckCanStart() {
  const std::optional<int> cost = canCloseCase ? ClosingCost() : std::nullopt;
  if (!cost) {
    const bool eighth = GameDataManager::IsNowMission(MissionName::Mission8);
    script::SayUnsaved(this, eighth ? "S600011" : "S60001", [this] { Btn_Help(); });
    return std::nullopt;
  }
  return CanPayHp(*cost) ? cost : std::nullopt;
}

void CloseCasePanel::Btn_StartCloseCase() {
  SoundManager::PlayClick();
  if (!GameDataManager::IsNowMission(MissionName::Mission10)) return StartCloseCase();
  // Mission 10 checks before its lead-in, so that the music does not change and the window does
  // not close for a start that would be refused. The cost is not taken yet.
  if (!CheckCanStart()) return;

  PlayMusic(SoundName::closecase_s);
  Window_Analyze::CloseWindow_Analyze();
  const auto lead_in = [this] { script::Say(this, "SA10001", [this] { StartCloseCase(); }); };
  MissionManager& missions = MissionManager::Instance();
  // With fewer than two panels open the lead-in starts at once. Otherwise the main panel is opened
  // first and given 0.3 seconds to show.
  if (missions.GetOpenPanelNum() < 2) return lead_in();
  missions.OpenPanelByName(MissionManager::kMainPanel);
  Invoke(kUntilMainPanelShows, GameFactory::Ahead(lead_in));
}

void CloseCasePanel::StartCloseCase() {
  // Checked again for mission 10, as time passes during its lead-in. Payment follows directly, and
  // this is the one place in the panel where it happens.
  const std::optional<int> cost = CheckCanStart();
  if (!cost) return;
  PayHp(*cost);
  GameAnalysis::StartCloseCase(ToString(MissionManager::Instance().GetNowMissionName()));
  if (!GameDataManager::IsNowMission(MissionName::Mission4)) return OpenWindow_CloseCase_StartCloseCase();

  script::Say(this, "S6152", [] {
    // Mission 4 is closed at the port, so the panel has to be reached before this window goes away
    // and the closing opens. GoToPanel also continues if the player is already there.
    GoToPanel(rooms::kM4PortPanel, [] {
      Window_Analyze::CloseWindow_Analyze();
      OpenWindow_CloseCase_StartCloseCase();
    });
  });
}

void CloseCasePanel::OpenWindow_CloseCase_StartCloseCase() {
  PlayMusic(SoundName::closecase_s);
  SoundManager::Instance()->PauseBGM2();
  // The outcome arrives later through CloseCaseResult, so nothing that depends on it may follow
  // this call.
  Window_CloseCase::OpenWindow()->StartCloseCase(CloseCaseResult);
}

void CloseCasePanel::CloseCaseResult(bool isSuc) {
  // A lost or abandoned closing changes the music back and does nothing else here; the cost
  // already paid is not returned.
  if (!isSuc) return ResumeCaseMusic();
  // The people tab is cleared before the ending starts, because the endings close the windows and
  // may leave the case. The window can be gone by now, in which case there is nothing to clear.
  if (Window_Analyze* window = Window_Analyze::GetWindow()) window->m_AskPanel->Get<RolePanel>()->Clear();
  PlayCaseEnding();
}
