/*
 * Plays the title screen and the ways out of it: the first run into the narrative, later runs into
 * the office, deletion of a case, the links and the loading screen. A second ToTitle in a test
 * starts the game again over the same saves, which is how the tests see what was kept. Device
 * options are read at the start and have to be set before it.
 */
#include <filesystem>

#include "game/game_manager.h"
#include "investigation/detective_room_panel.h"
#include "ui/game_loading.h"
#include "ui/init_panel.h"
#include "ui/shell_fixture.h"
#include "ui/windows/transitions.h"

namespace {

class TitleTest : public ShellTest {
 protected:
  // Looks in the saves folder itself, so it tells what is on disk and not what the game holds in
  // memory.
  bool Saved(const std::string& file) const { return std::filesystem::exists(options.game.folders.saves + "/" + file); }
  // The game asks twice before it deletes, and both boxes have a Btn_Yes.
  void DeleteProgress() {
    Tap("Btn_Delete");
    Tap("Btn_Yes");
    Tap("Btn_Yes");
  }
};

TEST_F(TitleTest, AFirstRunGoesFromTheLogoToTheNarrativeInTheDevicesLanguage) {
  options.game.device.SetLocale("ja_JP.UTF-8");
  ToTitle();
  EXPECT_FALSE(LogoTransition::GetWindow());
  EXPECT_EQ(Audio().music, "Home_s");
  EXPECT_EQ(Window_Start::GetWindow()->m_GameNameImg->sprite->name, "start_title_6");
  EXPECT_EQ(Data::HP(), 110);
  EXPECT_FALSE(CanTap("Btn_Delete"));

  Tap("Btn_Start");
  Wait(2);
  EXPECT_FALSE(Window_Start::GetWindow());
  EXPECT_TRUE(InitPanel::Instance()->m_StartM1Panel->ActiveInHierarchy());
  EXPECT_EQ(Audio().music, "M1M2Narrative");
  EXPECT_FALSE(Audio().music_loops);
}

TEST_F(TitleTest, WaitsForTheTimeAndATimeJustBeforeTheCheckIsNoError) {
  ToTitle();
  // With the narrative done, Btn_Start leads to the office.
  Data::SetIsNarrativeOk(true);
  GameManager::Instance().IsGetServerTime = false;
  Tap("Btn_Start");
  EXPECT_FALSE(CanTap("Btn_Shop"));
  // The wait for the time gives up after about ten seconds. The box that follows cannot be closed,
  // only answered, and OK goes on to the office without the time.
  Wait(10.2);
  EXPECT_TRUE(Shows("not answering"));
  EXPECT_FALSE(CanTap("Window_CW/Frame/Btn_Close"));
  Tap("Btn_OK");
  ASSERT_TRUE(WaitUntil([] { return InitPanel::Instance()->m_DetectivePanel->IsOpen; }));

  ToTitle();
  GameManager::Instance().IsGetServerTime = false;
  Tap("Btn_Start");
  // The time arrives about 0.3 seconds before the wait would give up. Two seconds later that
  // moment has passed, and no box may have come up.
  Wait(9.7);
  GameManager::Instance().IsGetServerTime = true;
  Wait(2);
  EXPECT_FALSE(Window_CW::GetWindow());
  EXPECT_TRUE(InitPanel::Instance()->m_DetectivePanel->IsOpen);
}

TEST_F(TitleTest, TheSoundButtonShowsTheSavedStateAndBringsTheMusicBack) {
  ToTitle();
  Tap("Btn_Sound");
  EXPECT_FALSE(Audio().IsMusicPlaying());
  ToTitle();
  EXPECT_EQ(Window_Start::GetWindow()->m_SoundImage->sprite->name, "ui_btn_mute");
  // A muted start must not play a single effect.
  EXPECT_TRUE(Audio().effects.empty());
  Tap("Btn_Sound");
  EXPECT_TRUE(Audio().IsMusicPlaying());
}

TEST_F(TitleTest, DeletingALoadedCaseLeavesNoneOfItsFiles) {
  ToTitle();
  Data::SetLastMission(1);
  Data::SaveGuideData("GuideOK");
  ToTitle();
  // Cases count from 0 here and from 1 in the file names: index 0 writes Mission1, index 1
  // Mission2. Case 1 comes last so that it is the loaded one when it is deleted.
  Data::InitMissinData(0);
  Data::SaveOperationData("Solved", "1");
  Data::InitMissinData(1);
  Data::SaveOperationData("Door", "1");
  Data::SaveMissionClues();
  ASSERT_TRUE(Saved("Mission2") && Saved("Mission2Clues"));

  DeleteProgress();
  EXPECT_FALSE(Saved("Mission2") || Saved("Mission2Clues"));
  // Only the case in progress goes. The solved one, the finished guide and the place in the story
  // stay.
  EXPECT_TRUE(Saved("Mission1"));
  EXPECT_TRUE(Data::IsGuideOk());
  EXPECT_EQ(Data::LastMission(), 1);

  Data::SetLastMission(kMissionCount - 1);
  ToTitle();
  EXPECT_TRUE(CanTap("Btn_Delete"));
  Data::SetLastMission(kMissionCount);
  ToTitle();
  EXPECT_FALSE(CanTap("Btn_Delete")) << "with every case solved there is no case to restart";

  Window_Start::Btn_ClearLvData(0, true);
  EXPECT_FALSE(Saved("Mission1"));
  EXPECT_EQ(Data::LastMission(), 0);
  EXPECT_EQ(Data::Language(), language::kSimplifiedChinese);
}

TEST_F(TitleTest, LinksLeadToTheGamesOwnPage) {
  ToTitle();
  Tap("Buttons/Btn_Link");
  // The title has a Btn_Link of its own, so the one in the opened window needs its parent's name.
  for (const char* button : {"Frame/Btn_Link", "Btn_Maker", "Btn_News"}) Tap(button);
  ASSERT_EQ(Game().Desktop().opened_links.size(), 3U);
  for (const std::string& link : Game().Desktop().opened_links) EXPECT_TRUE(link.starts_with("http://127.0.0.1:"));
}

TEST_F(TitleTest, ACaptionIsShownOnOneWayIntoTheOfficeOnly) {
  ToTitle();
  Data::SetIsNarrativeOk(true);
  InitPanel::Instance()->ShowPanel({}, "Next morning");
  Wait(1.4);
  EXPECT_TRUE(Shows("Next morning"));
  Wait(2);
  // This way in has no caption, and must not show the words left from the last one.
  InitPanel::Instance()->GoNext();
  Wait(0.4);
  EXPECT_FALSE(Shows("Next morning"));
}

TEST_F(TitleTest, TheLoadingScreenHidesItsWorkAndCanStartOverFromIt) {
  ToTitle();
  std::string calls;
  GameLoading::Instance()->ShowLoading([&] { calls += "begin "; }, [&] { calls += "end "; });
  EXPECT_FALSE(CanTap("Btn_Start"));
  // The work begins between 3 and 3.7 seconds, once the screen is covered, and the end follows
  // within the next 0.2. Only then can the title be tapped again.
  Wait(3);
  EXPECT_EQ(calls, "");
  Wait(0.7);
  EXPECT_EQ(calls, "begin ");
  Wait(0.2);
  EXPECT_EQ(calls, "begin end ");
  EXPECT_TRUE(CanTap("Btn_Start"));

  // The first loading's work starts a second one. A single run is over by 3.9 seconds, so a cover
  // still up at 5.5 belongs to the second, whose work has run by 7.
  GameLoading::Instance()->ShowLoading([&] { GameLoading::Instance()->ShowLoading([&] { calls = "again"; }); });
  Wait(5.5);
  EXPECT_FALSE(CanTap("Btn_Start"));
  Wait(1.5);
  EXPECT_EQ(calls, "again");
}

}  // namespace
