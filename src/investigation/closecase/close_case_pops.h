#pragma once

#include <functional>

#include "engine/engine.h"

class Window_CloseCase;

// After a wrong answer: pay or watch a video to answer again, or give up.
class VideoGoPop : public engine::Component {
 public:
  static void Describe(engine::Type<VideoGoPop>& type);

  void ShowVideoPop(std::function<void(bool)> call, bool canShowVideo);
  void Btn_WatchVideo();
  void Btn_Glod();
  void ShowGo();
  void Btn_GoCloseCase() { Answer(true); }
  void Btn_Close() { Answer(false); }

  void Awake() override;

  engine::Ref<engine::Node> m_PopTran;
  engine::Ref<engine::Text> m_ContentText;
  engine::Ref<engine::Text> m_GoldText;
  engine::Ref<engine::Node> m_GoGame;
  engine::Ref<engine::Node> m_VideoBtn;
  engine::Ref<engine::Node> m_GoldBtn;
  int m_ResurgenceGold = 5;
  std::function<void(bool)> m_CallBack;

 private:
  void Answer(bool again);
};

// Confirms leaving a closing, which forfeits its cost.
class CloseCaseExitPop : public engine::Component {
 public:
  static void Describe(engine::Type<CloseCaseExitPop>& type);

  void OpenPop();
  void ClosePop();
  void ExitCloseCase();

  void Awake() override;

  engine::Ref<engine::Node> m_PopTran;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<Window_CloseCase> m_WinCloseCase;
};
