#include "missions/m10/m10_end_panel.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/scene/types.h"
#include "engine/tween/tween.h"
#include "game/language_manager.h"
#include "missions/mission_exit.h"
#include "missions/mission_manager.h"
#include "missions/room_names.h"
#include "missions/script.h"
#include "ui/sound_manager.h"
#include "ui/window_manager.h"

namespace tween = engine::tween;

namespace {

constexpr int kTalk = 1;
constexpr int kShoot = 2;
constexpr int kFirstRound = 3;
constexpr int kChoicesInRound = 3;
// What is said for each choice from the first round on.
constexpr std::array kExchanges{"S10032", "S10033", "S10034", "S10035", "S10036",
                                "S10037", "S10038", "S10039", "S10040"};

constexpr std::array kButtonX{165.0F, 135.0F, 105.0F};
constexpr float kButtonAwayX = -1000;
constexpr float kHeadAwayY = 1000;
constexpr float kSlideTime = 0.2F;
constexpr std::string_view kSlideIn = "slide in";

std::string ChoiceId(int number) {
  constexpr int kFirstId = 2000;
  return "C" + std::to_string(kFirstId + number);
}

}  // namespace

void M10EndPanel::Describe(engine::Type<M10EndPanel>& type) {
  type.Base<ChatRoomPanel>();
  DescribeCrosshair(type);
  type.Field("m_Collider2", &M10EndPanel::m_Collider2);
  type.Field("m_BigHead", &M10EndPanel::m_BigHead);
  type.Field("m_Btns", &M10EndPanel::m_Btns);
  type.Field("m_Texts", &M10EndPanel::m_Texts);
  type.Handler("Btn_OnTouch", &M10EndPanel::Btn_OnTouch);
  type.Handler("Btn_GameTouch", &M10EndPanel::Btn_GameTouch);
  type.Handler("ShowHead", &M10EndPanel::ShowHead);
}

void M10EndPanel::Begin() {
  SoundManager::Instance()->PlayBGMAsync(SoundName::closecase_s, true);
  auto* finale = MissionManager::Instance().GetPanelByName<M10EndPanel>(rooms::kM10EndPanel);
  if (!finale) return;
  finale->node()->SetActive(true);
  finale->StartGame();
}

void M10EndPanel::StartGame() {
  // The case can be closed a second time from the heads-up window, in the middle of the finale.
  StopAiming();
  PutButtonsAway();
  ResetBars();
  script::Say(this, "SA10025", [this] { Offer({kShoot, kTalk}); });
}

void M10EndPanel::Btn_OnTouch(int index) {
  if (const auto choice = m_Dic.find(index); choice != m_Dic.end()) SelBtn(std::string(choice->second));
}

void M10EndPanel::SelBtn(const std::string& id) {
  if (id == ChoiceId(kShoot)) return ShootAtOnce();
  if (id == ChoiceId(kTalk)) {
    PutButtonsAway();
    return ShowBtn(kFirstRound);
  }
  for (int choice = 0; choice < std::ssize(kExchanges); ++choice) {
    if (id != ChoiceId(kFirstRound + choice)) continue;
    PutButtonsAway();
    const int nextRound = (choice / kChoicesInRound + 1) * kChoicesInRound;
    return script::Say(this, kExchanges[choice], [this, nextRound, headX = m_BigHead->position.x] {
      if (nextRound < std::ssize(kExchanges)) return ShowBtn(kFirstRound + nextRound);
      m_BigHead->position = {headX, kHeadAwayY};
      GoGame();
    });
  }
}

void M10EndPanel::ShowBtn(int offset) {
  std::vector<int> choices(m_Btns.size());
  std::iota(choices.begin(), choices.end(), offset);
  Offer(choices);
}

void M10EndPanel::Offer(const std::vector<int>& choices) {
  m_Dic.clear();
  for (int k = 0; k < std::ssize(m_Btns); ++k) {
    const bool used = k < std::ssize(choices);
    m_Btns[k]->node()->SetActive(used);
    if (!used) continue;
    m_Dic[k] = ChoiceId(choices[k]);
    m_Texts.at(k)->SetText(LanguageManager::GetText(m_Dic[k]));
  }
  StartRoutine(kSlideIn, BtnMove({m_Btns.begin(), m_Btns.begin() + std::ssize(m_Dic)}));
}

engine::Routine M10EndPanel::BtnMove(Buttons buttons) {
  tween::MoveY(m_BigHead, 0, kSlideTime);
  for (std::size_t k = 0; k < std::min(buttons.size(), kButtonX.size()); ++k) {
    co_await engine::Frames{1};
    tween::MoveX(buttons[k]->node(), kButtonX[k], kSlideTime);
  }
  co_await engine::Frames{1};
}

// A button can be tapped while it is still sliding in, and would then come back.
void M10EndPanel::StopButtons() {
  Stop(kSlideIn);
  for (engine::Button* button : m_Btns) tween::Kill(button->node());
}

void M10EndPanel::PutButtonsAway() {
  StopButtons();
  for (engine::Button* button : m_Btns) button->node()->position.x = kButtonAwayX;
}

void M10EndPanel::ShootAtOnce() {
  StopButtons();
  m_Dic.clear();  // Or a second choice could be made from the buttons on their way out.
  for (engine::Button* button : m_Btns) tween::MoveX(button->node(), kButtonAwayX, kSlideTime);
  tween::MoveY(m_BigHead, kHeadAwayY, kSlideTime).OnComplete(Guard([this] {
    Fire([this] { script::Say(this, "SA10026", [this] { Fail(); }); });
  }));
}

void M10EndPanel::GoGame() { StartAiming(*this); }

void M10EndPanel::Btn_GameTouch() {
  if (PullTrigger()) Fire([this] { JudgeShot(); });
}

void M10EndPanel::JudgeShot() {
  if (m_Collider->IsShotOk()) return Win(true);
  if (m_Collider2->IsShotOk()) return Win(false);
  Fail();
}

void M10EndPanel::Fail() {
  StopAiming();
  OfferRetry([this] { StartGame(); }, [this] { Win(true); });
}

void M10EndPanel::Win(bool closeWindows) {
  StopAiming();
  ShowBars(false);
  if (closeWindows) WindowManager::Instance()->CloseAllWindow();
  m_MurdererObj->SetActive(false);
  script::Say(this, "SA10027", [] {
    mission_exit::FinishChapter();
    mission_exit::ReturnToHub();
  });
}

void M10EndPanel::ShowHead(const std::string& line) {
  constexpr std::array<std::string_view, 15> kLinesWithHead{"C16001", "C16004", "C16005", "C16008", "C16009",
                                                            "C16012", "C16016", "C16020", "C16021", "C16024",
                                                            "C16025", "C16029", "C16030", "C16032", "C16033"};
  constexpr float kInX = 325;
  constexpr float kOutX = 1145;
  constexpr float kTime = 0.5F;
  tween::MoveX(m_BigHead, std::ranges::count(kLinesWithHead, line) > 0 ? kInX : kOutX, kTime);
}
