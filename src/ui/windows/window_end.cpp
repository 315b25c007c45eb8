/*
 * Shows the ending as a column of pages that moves past the view. Open resets the column, and
 * OpenTyep then either places it at a fixed page or starts the timed roll. The close button
 * appears at once for a fixed page, but only after the roll has finished otherwise.
 */
#include "ui/windows/window_end.h"

#include "engine/scene/types.h"
#include "game/game_factory.h"
#include "game/links.h"

namespace tween = engine::tween;

namespace {

// The distance between pages: the content sits at 0, 640 or 1280 for the first, second or third.
constexpr float kPageHeight = 640;
constexpr float kFirstPauseSeconds = 3;
constexpr float kSecondPauseSeconds = 2;
constexpr float kRollSeconds = 10;

}  // namespace

void Window_End::Describe(engine::Type<Window_End>& type) {
  type.Base<WindowBase>();
  type.Field("m_Obj1", &Window_End::m_Obj1);
  type.Field("m_Obj2", &Window_End::m_Obj2);
  type.Field("m_Obj3", &Window_End::m_Obj3);
  type.Field("m_Content", &Window_End::m_Content);
  type.Field("m_CloseBtn", &Window_End::m_CloseBtn);
  type.Handler("Btn_Close", &Window_End::Btn_Close);
  type.Handler("Btn_Taptap", &Window_End::Btn_Taptap);
  type.Handler("Btn_Weibo", &Window_End::Btn_Weibo);
  type.Handler("Btn_Link", &Window_End::Btn_Link);
}

void Window_End::Open() {
  WindowBase::Open();
  // Killed before the reset, or a roll still running would move the content away again.
  tween::Kill(this);
  m_Content->position = {};
  m_CloseBtn->SetActive(false);
}

void Window_End::OpenTyep(int type) {
  for (engine::Node* page : {m_Obj1, m_Obj2, m_Obj3}) page->SetActive(true);
  tween::Kill(this);
  if (type != 0) {
    // Type 1 gives 640; other nonzero values, negative ones included, give 1280.
    m_Content->position = {0, type == 1 ? kPageHeight : 2 * kPageHeight};
    m_CloseBtn->SetActive(true);
    return;
  }
  m_Content->position = {};
  // Lasts 3 + 10 + 2 + 10 = 25 seconds. It relies on Open to have hidden the close button, since
  // this branch shows it only at the end. The sequence is created on this object, the same target
  // the kills name.
  tween::Sequence(this)
      .AppendInterval(kFirstPauseSeconds)
      .Append(tween::MoveY(m_Content, kPageHeight, kRollSeconds).SetEase(engine::Ease::Linear))
      .AppendInterval(kSecondPauseSeconds)
      .Append(tween::MoveY(m_Content, 2 * kPageHeight, kRollSeconds).SetEase(engine::Ease::Linear))
      .OnComplete([this] { m_CloseBtn->SetActive(true); });
}

// Destroys the window instead of just closing it.
void Window_End::Btn_Close() { DestroyWindow(); }

void Window_End::Btn_Taptap() { Links::Open("TapTapDeveloper"); }

void Window_End::Btn_Weibo() { Links::Open("WeiboEnd"); }

void Window_End::Btn_Link() { GameFactory::OpenLink(); }
