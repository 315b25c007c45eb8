/*
 * Runs a looping slide show over the rows found under m_ItemIOSParent, using two images that
 * cross-fade. Start collects the rows, then a timer calls NextGame, which goes through ItemMove to
 * CrossFade, whose completion arms the timer again. A click on a row or a call of Btn_Select first
 * goes through Interrupt, which stops the timer and the running tweens, and then enters the same
 * fade.
 */
#include "ui/windows/window_more_game.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language.h"
#include "platform/log.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"

namespace tween = engine::tween;

namespace {

// The timer's key: ScheduleNext starts it under this name and Interrupt stops it by the same one.
constexpr const char* kNextGame = "NextGame";
constexpr engine::Seconds kSlideTime{3};
constexpr float kFadeSeconds = 0.5F;
constexpr float kFirstRowY = 222.5263F;
constexpr float kRowHeight = 64;

const char* DownloadBadge() {
  const int code = GameDataManager::Language();
  return code == language::kSimplifiedChinese ? "gm_free_cn"
         : code == language::kJapanese        ? "gm_free_jp"
                                              : "gm_free_en";
}

}  // namespace

void Window_MoreGameItem::Describe(engine::Type<Window_MoreGameItem>& type) {
  type.Field("m_GameName", &Window_MoreGameItem::m_GameName);
  type.Field("m_BigSprite", &Window_MoreGameItem::m_BigSprite);
}

void Window_MoreGameItem::Start() {
  Get<engine::Button>()->onClick.AddListener(Guard([this] { OnClick(); }));
}

void Window_MoreGameItem::SetIndex(int index) {
  m_Index = index;
  // Rows count from 0 but are labelled from 1, so index 0 shows "#1".
  node()->Find("Text")->Get<engine::Text>()->SetText("#" + std::to_string(index + 1));
}

void Window_MoreGameItem::OnClick() { engine::Call(OnClickCall, this); }

void Window_MoreGame::Describe(engine::Type<Window_MoreGame>& type) {
  type.Base<WindowBase>();
  type.Field("m_ItemIOSParent", &Window_MoreGame::m_ItemIOSParent);
  type.Field("m_BgImage1", &Window_MoreGame::m_BgImage1);
  type.Field("m_BgImage2", &Window_MoreGame::m_BgImage2);
  type.Field("m_CursorTran", &Window_MoreGame::m_CursorTran);
  type.Field("m_DownImage", &Window_MoreGame::m_DownImage);
  type.Field("m_ShowGo", &Window_MoreGame::m_ShowGo);
  type.Field("m_EmptyGo", &Window_MoreGame::m_EmptyGo);
  type.Handler("Btn_Select", &Window_MoreGame::Btn_Select);
  type.Handler("Btn_BGClick", &Window_MoreGame::Btn_BGClick);
  type.Handler("Btn_Close", &Window_MoreGame::Btn_Close);
}

void Window_MoreGame::ChangeImageSprite(const std::string& /*bundle*/, engine::Image* image,
                                        const std::string& sprite) {
  if (!image) return platform::LogError("srcImage is null");
  GameFactory::ChangeImageSprite("commtex", image, sprite);
}

void Window_MoreGame::Start() {
  m_ItemIOSParent->SetActive(true);
  for (const engine::Node* row : m_ItemIOSParent->Children()) {
    auto* item = row->Get<Window_MoreGameItem>();
    item->OnClickCall = Guard([this](Window_MoreGameItem* clicked) { BtnClickItem(clicked); });
    // The row is not in the list yet, so the list's size is its index: 0 for the first.
    item->SetIndex(static_cast<int>(items.size()));
    items.emplace_back(item);
  }
  m_ShowGo->SetActive(!items.empty());
  m_EmptyGo->SetActive(items.empty());
  if (!items.empty()) {
    // Both images begin with the first row's picture, matching m_Index 0, so the first NextGame
    // moves on to row 1.
    m_BgImage1->sprite = m_BgImage2->sprite = items.front()->m_BigSprite;
    ScheduleNext();
  }
  ChangeImageSprite("commtex", m_DownImage, DownloadBadge());
  GameAnalysis::OpenMoreGame();
}

void Window_MoreGame::ScheduleNext() {
  // Armed only when a fade has ended, so slides follow one another every 3.5 seconds: 3 of rest
  // and 0.5 of fading.
  Invoke(kNextGame, kSlideTime, [this] { NextGame(); });
}

void Window_MoreGame::NextGame() {
  if (items.empty()) return;
  // With three rows, index 2 becomes 3 and wraps to 0; a single row fades into itself.
  if (++m_Index >= std::ssize(items)) m_Index = 0;
  ItemMove(items.at(m_Index));
}

void Window_MoreGame::ItemMove(Window_MoreGameItem* item) {
  platform::LogInfo(item->m_GameName + "_" + std::to_string(m_Index));
  m_BgImage1->sprite = item->m_BigSprite;
  CrossFade(m_Index);
}

// Expects the new picture in m_BgImage1 already, with the old one still in m_BgImage2.
void Window_MoreGame::CrossFade(int cursorRow) {
  m_BgImage1->color.a = 0;
  tween::Fade(m_BgImage2, 0, kFadeSeconds);
  tween::Fade(m_BgImage1, 1, kFadeSeconds).OnComplete([this] {
    // The new picture moves to m_BgImage2 at full opacity, which frees m_BgImage1 to be made
    // transparent and refilled for the next fade.
    m_BgImage2->sprite = m_BgImage1->sprite;
    m_BgImage2->color.a = 1;
    ScheduleNext();
  });
  // Row 0 lies at 222.5263 and each further row 64 lower, so row 2 gives 94.5263.
  tween::MoveY(m_CursorTran, kFirstRowY - kRowHeight * static_cast<float>(cursorRow), kFadeSeconds);
}

void Window_MoreGame::Interrupt(int index) {
  SoundManager::PlayClick();
  // A timer left running would call NextGame in the middle of the fade that the click is about to
  // start.
  Stop(kNextGame);
  m_Index = index;
  tween::Kill(m_BgImage1);
  tween::Kill(m_BgImage2);
  tween::Kill(m_CursorTran);
}

void Window_MoreGame::BtnClickItem(Window_MoreGameItem* item) {
  Interrupt(item->m_Index);
  ItemMove(item);
}

void Window_MoreGame::Btn_Select(int index) {
  Interrupt(index);
  ChangeImageSprite("commtex", m_BgImage1, "game" + std::to_string(index));
  // The index counts from 1 here: Btn_Select(1) loads "game1" and puts the cursor on row 0.
  CrossFade(index - 1);
}

void Window_MoreGame::Btn_BGClick() { SoundManager::PlayClick(); }

void Window_MoreGame::Btn_Close() { Btn_CloseWindow(); }
