/*
 * Drives a closing from its first question to the filed case. For each flow, StartFlow plays a
 * chat, then Ask lets the player choose a person or a guess. A right answer plays its chat and
 * moves m_FlowIndex on; a wrong one plays another chat and offers a retry, which keeps the index.
 * When no flow is left, the tutorial closing ends quietly and others play the filing animation.
 * Each step starts the next from the end action of a chat, banner or tween, and every ending goes
 * through Finish.
 */
#include "investigation/closecase/window_close_case.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/chat_role.h"
#include "investigation/closecase/case_progress.h"
#include "investigation/closecase/choose_role.h"
#include "investigation/closecase/close_case_pops.h"
#include "investigation/closecase/flow_banners.h"
#include "investigation/closecase/flow_cards.h"
#include "investigation/deduction/guess_pops.h"
#include "investigation/inquiry_support.h"
#include "missions/mission_base.h"
#include "missions/mission_manager.h"
#include "missions/script.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"
#include "ui/widgets/ui_image_animation.h"

using namespace inquiry;
namespace tween = engine::tween;

namespace {

// Compared with the zero-based flow index: questions 0, 1 and 2 offer a video after a wrong
// answer, later ones only gold, unless the pop-up's own conditions add the video.
constexpr int kFlowsWithVideo = 3;
constexpr int kTutorialHint = 1005;
constexpr engine::Color kDimmedRoom{0.6F, 0.6F, 0.65F, 1};
constexpr float kFadeSeconds = 1;
constexpr float kCursorLowY = -50;
constexpr float kCursorSeconds = 0.5F;

constexpr engine::Vec2 kAskerPosition{-373, 0};
constexpr float kStepForwardSeconds = 0.3F;
constexpr float kShakeSeconds = 2;
constexpr engine::Vec2 kShakeStrength{5, 0};
constexpr engine::Vec2 kScornGrowth{50, 30};
constexpr float kScornGrowSeconds = 0.5F;
constexpr float kScornFadeSeconds = 0.8F;

// The first case holds two closings in one list.
std::vector<CloseCaseFlows> FlowsToPlay() {
  const CloseCasePtr closing = GameDataManager::GetCloseCaseData();
  if (!closing) return {};
  // A copy, so that the filter below leaves the record's own list whole.
  std::vector<CloseCaseFlows> flows = closing->Flows;
  if (MissionManager::Instance().GetNowMissionName() == MissionName::Mission1) {
    std::erase_if(flows, [](const CloseCaseFlows& flow) {
      // Drops a flow when its kind and the current closing disagree: the tutorial keeps F1001 and
      // F1002, the later closing keeps all the others.
      return (flow.FlowID == "F1001" || flow.FlowID == "F1002") != IsTutorialClose();
    });
  }
  return flows;
}

}  // namespace

void Window_CloseCase::Describe(engine::Type<Window_CloseCase>& type) {
  using Self = Window_CloseCase;
  type.Base<WindowBase>();
  type.Field("m_MaskImage", &Self::m_MaskImage);
  type.Field("m_Backdrop", &Self::m_Backdrop);
  type.Field("m_ChNameTexts", &Self::m_ChNameTexts);
  type.Field("m_ChNameBgTrans", &Self::m_ChNameBgTrans);
  type.Field("m_LeftChatRole", &Self::m_LeftChatRole);
  type.Field("m_RightChatRole", &Self::m_RightChatRole);
  type.Field("m_ContentText", &Self::m_ContentText);
  type.Field("m_CursorTrans", &Self::m_CursorTrans);
  type.Field("m_WCCItems", &Self::m_WCCItems);
  type.Field("m_ChatObj", &Self::m_ChatObj);
  type.Field("m_ChooseGuessObj", &Self::m_ChooseGuessObj);
  type.Field("m_AskRoleImage", &Self::m_AskRoleImage);
  type.Field("m_GuessInfoPop", &Self::m_GuessInfoPop);
  type.Field("m_GuessList", &Self::m_GuessList);
  type.Field("m_GuessAnim", &Self::m_GuessAnim);
  type.Field("m_SucAnim", &Self::m_SucAnim);
  type.Field("m_CloseCaseSucAnim", &Self::m_CloseCaseSucAnim);
  type.Field("m_MoveGuessItem", &Self::m_MoveGuessItem);
  type.Field("m_LastText", &Self::m_LastText);
  type.Field("m_TextBg", &Self::m_TextBg);
  type.Field("m_BinkImage", &Self::m_BinkImage);
  type.Field("m_FloatingImage", &Self::m_FloatingImage);
  type.Field("m_chooseRole", &Self::m_chooseRole);
  type.Field("m_VideoGoPop", &Self::m_VideoGoPop);
  type.Field("m_ExitBtn", &Self::m_ExitBtn);
  type.Field("m_TestBtn", &Self::m_TestBtn);
  type.Field("m_PerWordSpeed", &Self::m_PerWordSpeed);
  type.Handler("Btn_ContentClick", &Self::Btn_ContentClick);
  type.Handler("Btn_PassCloseCase", &Self::Btn_PassCloseCase);
}

void Window_CloseCase::Init(WindowName name) {
  WindowBase::Init(name);
  // Made once and kept paused. It loops for ever and is not killed automatically, so it can be
  // started and stopped as often as needed.
  cursor_ = tween::MoveY(m_CursorTrans, kCursorLowY, kCursorSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetAutoKill(false)
                .Pause();
  m_MaskImage->size = UIRoot::Instance()->m_FullScreenSize;
}

void Window_CloseCase::Awake() { Show(m_TestBtn, GameDataManager::Instance().IsDebugTest); }

Window_CloseCase* Window_CloseCase::StartCloseCase(std::function<void(bool)> FinishedCallBack) {
  m_TextsId.clear();
  m_ChatEndCallBack = nullptr;
  m_NowFlow = {};
  m_FlowIndex = 0;
  m_FinishedCallBack = std::move(FinishedCallBack);
  // No way out is offered until the tutorial closing has been completed.
  Show(m_ExitBtn, GameDataManager::IsCloseCaseOK_1());
  Show(m_Backdrop, Window_Analyze::IsShowing());
  // A mission with its own closing room shows that picture, dimmed, even when the case file is not
  // open behind the window.
  if (const auto& mission = MissionManager::Instance().m_MissionNow; mission && mission->m_ClosingRoom) {
    auto* backdrop = m_Backdrop->Get<engine::Image>();
    backdrop->sprite = mission->m_ClosingRoom;
    backdrop->color = kDimmedRoom;
    Show(m_Backdrop, true);
  }
  ResetItem();
  StartFlow();
  return this;
}

void Window_CloseCase::ResetItem() {
  const RecordList<GuessReasonMapItem> verified = GameDataManager::GetMissionVerifyMapData();
  // The slots are fixed in number: spare ones are hidden, and verified guesses beyond the last
  // slot are not shown.
  for (std::size_t i = 0; i < m_WCCItems.size(); ++i) {
    WindowCloseCaseItem* item = m_WCCItems[i];
    if (i < verified.size()) {
      item->SetGuessID(verified[i]->GusesID);
      item->OnItemClick = Guard([this](const std::string& id) { ItemClick(id); });
    } else {
      item->Clear();
    }
  }
}

void Window_CloseCase::StartFlow() {
  // The list is built anew for each question, so the index keeps its meaning only while the
  // tutorial state stays the same. An empty list, as when there is no closing record, goes
  // straight to the ending.
  const std::vector<CloseCaseFlows> flows = FlowsToPlay();
  if (m_FlowIndex < std::ssize(flows)) {
    m_NowFlow = flows[m_FlowIndex];
    return StartChat(m_NowFlow.CaseChatID, [this] { Ask(); });
  }
  HideQuestion();
  Show(m_ChatObj, false);
  if (IsTutorialClose()) return EndTutorialClose();
  CloseCaseSucAnim();
}

void Window_CloseCase::Ask() {
  m_IsMaskTouch = false;
  Show(m_ChatObj, false);
  if (m_NowFlow.AsksForCulprit()) {
    return m_chooseRole->ShowChooseRole([this](const RoleInfo& role) { OnRoleChosen(role); });
  }
  PlayEffect(SoundName::showguess_e);
  m_GuessAnim->PlayEvidenceAnim([this] { ShowGuessList(); });
}

void Window_CloseCase::ShowGuessList() {
  Show(m_ChooseGuessObj, true);
  Show(m_GuessList, true);
}

void Window_CloseCase::OnRoleChosen(const RoleInfo& role) {
  Show(m_chooseRole, false);
  // For a culprit question, GuessID holds the id of a person, not of a guess.
  if (role.ID == m_NowFlow.GuessID) {
    PlayEffect(SoundName::showguessSuc_e);
    m_SucAnim->PlayRoleSucAnim([this] { ContinueAfterRight(); });
  } else {
    // The retry shows the same chooser again, which still has the callback it was given in Ask.
    m_GuessAnim->PlayRoleFiladAnim([this] { ContinueAfterWrong([this] { Show(m_chooseRole, true); }); });
  }
}

void Window_CloseCase::ItemClick(const std::string& gueesID) {
  m_IsMaskTouch = true;
  m_GuessInfoPop->ShowPop(gueesID, [this](const std::string& id) { OnVerify(id); });
  Show(m_ChooseGuessObj, true);
}

void Window_CloseCase::OnVerify(const std::string& gueesID) {
  const bool right = gueesID == m_NowFlow.GuessID;
  engine::Node* asker = Asker()->node();
  // In the tutorial a wrong guess costs nothing: a line is spoken with the asker hidden, the guess
  // list stays open and no retry has to be bought.
  if (!right && !GameDataManager::IsCloseCaseOK_1() && GameDataManager::IsNowMission(MissionName::Mission1)) {
    Show(asker, false);
    return script::SayUnsaved(this, "SA1005", [asker] { Show(asker, true); });
  }
  Show(m_GuessList, false);
  HideQuestion();
  // The card is thrown only after the asker has reached the centre, 0.3 s later, because the throw
  // lands near there.
  tween::Move(asker, {0, 0}, kStepForwardSeconds).OnComplete([this, gueesID, right] {
    m_MoveGuessItem->SetGuessID(gueesID);
    right ? PresentRightGuess() : PresentWrongGuess();
  });
}

void Window_CloseCase::PresentRightGuess() {
  const auto land = [this] {
    PlayEffect(SoundName::showguessSuc_e);
    tween::Shake(Asker()->node(), kShakeSeconds, kShakeStrength);
    Show(m_BinkImage, true);
    m_BinkImage->Play();
  };
  // The blinking picture starts when the card lands and runs on through the banner, so it is
  // stopped in the banner's end action.
  m_MoveGuessItem->PlayAnim(SelGuessItem::kRight, land, [this] {
    m_SucAnim->PlaySucAnim([this] {
      m_BinkImage->Stop();
      Show(m_BinkImage, false);
      ContinueAfterRight();
    });
  });
}

void Window_CloseCase::PresentWrongGuess() {
  const auto land = [this] {
    PlayEffect(SoundName::showguessFail_e);
    // The asker grows and fades out within 0.8 s of the landing, just before the card is gone at
    // 0.9 s. ShowQuestion undoes both changes.
    tween::Size(Asker()->node(), Asker()->node()->size + kScornGrowth, kScornGrowSeconds);
    tween::Fade(Asker(), 0, kScornFadeSeconds);
  };
  m_MoveGuessItem->PlayAnim(SelGuessItem::kWrong, land, [this] {
    m_GuessAnim->PlayFiladAnim([this] {
      PlayEffect(SoundName::closecasefail_e);
      ContinueAfterWrong([this] { ShowGuessList(); });
    });
  });
}

void Window_CloseCase::ContinueAfterRight() {
  m_IsMaskTouch = true;
  StartChat(m_NowFlow.GuessSucChatID, [this] {
    // Moves on only after the chat, which still belongs to the question just answered.
    ++m_FlowIndex;
    StartFlow();
  });
}

void Window_CloseCase::ContinueAfterWrong(engine::Action choose_again) {
  m_IsMaskTouch = true;
  StartChat(m_NowFlow.GuessErrChatID, [this, choose_again] {
    Show(m_ChatObj, false);
    GameAnalysis::CloseCaseFilad(m_NowFlow.FlowID);
    // The index is left alone, so a retry puts the same question. Refusing ends the closing as a
    // failure.
    m_VideoGoPop->ShowVideoPop([this, choose_again](bool again) { again ? choose_again() : Finish(false); },
                               m_FlowIndex < kFlowsWithVideo);
  });
}

void Window_CloseCase::EndTutorialClose() {
  // Progress is recorded and the tutorial's guesses are removed before Finish, which calls back
  // and destroys the window. The case itself is not filed here.
  GameDataManager::SetIsCloseCaseOK_1(true);
  script::MarkDone("CloseCaseOK_1");
  for (const std::string& id : TutorialGuesses()) {
    GameDataManager::RemoveMissionGuess(id);
    GameDataManager::RemoveMissionGuessMapData(id);
  }
  GameDataManager::Instance().tipData.RemoveTipInfoByID(kTutorialHint);
  Finish(true);
}

void Window_CloseCase::CloseCaseSucAnim() {
  PlayMusic(SoundName::closecasesuc_s);
  // The picture fades in for a second to cover the change, then gives way to the filing animation.
  Show(m_FloatingImage, true);
  tween::Fade(m_FloatingImage, 1, kFadeSeconds).OnComplete([this] {
    Show(m_FloatingImage, false);
    m_CloseCaseSucAnim->PlaySucAnim([this] { Filed(); });
  });
}

// Runs behind the black that the case-filed animation ends in.
void Window_CloseCase::Filed() {
  WindowBase::Close();
  // The key is made from the mission number, so mission 3 is saved as OK_3.
  GameDataManager::SaveSetting("OK_" + std::to_string(GameDataManager::LastMission()), "1");
  Window_Analyze::CloseWindow_Analyze();
  UIRoot::Instance()->HideBlackEx(kFadeSeconds, Guard([this] {
                                    MissionManager& missions = MissionManager::Instance();
                                    if (missions.GetNowMissionName() != MissionName::Mission4)
                                      missions.OpenPanelByNameNoAnim(MissionManager::kMainPanel);
                                    // Comes last, because it destroys the window that this
                                    // callback belongs to.
                                    Finish(true);
                                  }));
}

void Window_CloseCase::CloseWindow() {
  m_IsMaskTouch = true;
  // Dropped before the chat is closed, so that its end cannot lead on to the next question.
  m_ChatEndCallBack = nullptr;
  ChatClose();
  Finish(false);
}

void Window_CloseCase::Finish(bool success) {
  // The callback is taken out of the member first, so it is reported to once, and it runs while
  // the window still exists.
  engine::Call(std::exchange(m_FinishedCallBack, {}), success);
  DestroyWindow();
}

void Window_CloseCase::ShowQuestion() {
  const std::string& role = m_NowFlow.RoleID;
  // The detectives are drawn facing left.
  const bool detective = role.find("1001") != std::string::npos || role.find("1002") != std::string::npos;
  for (engine::Image* image : m_AskRoleImage) {
    // A shake, fade or growth left from the last answer would go on changing the picture, so the
    // tweens are stopped before colour, size and position are reset.
    tween::Kill(image);
    tween::Kill(image->node());
    SetCommonPicture(image, role);
    image->node()->scale.x = detective ? -1 : 1;
    image->color = engine::Color::White();
    image->SetNativeSize();
  }
  Asker()->node()->position = kAskerPosition;
  Show(m_TextBg, true);
  m_LastText->SetTextId(m_NowFlow.AskContent);
}

void Window_CloseCase::HideQuestion() {
  Show(m_TextBg, false);
  m_LastText->SetText({});
}
