/*
 * Takes a test from a cold start to a settled title, and gives it short cuts for changing the
 * language, sitting through a video and reading what the audio host was told to play.
 */
#pragma once

#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "platform/host.h"
#include "support/game_fixture.h"
#include "ui/ui_root.h"
#include "ui/windows/window_cw.h"
#include "ui/windows/window_start.h"

class ShellTest : public GameFixture {
 protected:
  using Data = GameDataManager;

  // Starts the game and waits until the title has settled.
  void ToTitle() {
    Start();
    ASSERT_TRUE(WaitUntil([] { return UIRoot::Instance()->isInit && Window_Start::GetWindow(); }));
    Wait(2.5);
  }

  static void Speak(int language) {
    Data::SetLanguage(language);
    LanguageManager::Instance().GetLanguageInfo();
  }

  // The poster is closed and given half a second to go, so that the caller sees the balances after
  // the reward.
  void WatchVideo(std::string_view button) {
    Tap(button);
    Wait(6);
    Tap("HouseAd/Poster/Btn_Close");
    Wait(0.5);
  }

  static platform::NullAudio& Audio() { return platform::CurrentHost().null_audio; }
};
