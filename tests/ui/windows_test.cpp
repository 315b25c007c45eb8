/*
 * Checks the windows, overlays, spotlight and music in a running game. LanguageTest walks through
 * the windows once per language and hands them to Look, which searches the texts on screen for
 * overflow, leftover ids and glyphs that the font lacks. The other tests pin down single rules:
 * how the design fits a screen, which layer takes a tap, how long a fade lasts, when music starts
 * anew. Timed checks sit shortly before and after the moment in question, so a changed duration
 * has to be changed here too.
 */
#include <cstdlib>
#include <regex>

#include "engine/bundles/bundle.h"
#include "ui/game_loading.h"
#include "ui/guide.h"
#include "ui/screen_fit.h"
#include "ui/shell_fixture.h"
#include "ui/sound_manager.h"
#include "ui/store/window_store.h"
#include "ui/windows/notice_windows.h"
#include "ui/windows/window_end.h"
#include "ui/windows/window_link.h"
#include "ui/windows/window_more_game.h"
#include "ui/windows/window_setting.h"

namespace {

class WindowsTest : public ShellTest {
 protected:
  // Set CASEBOOK_SHOTS to a folder to get a picture of everything that is looked at.
  void Look(const std::string& name) {
    SCOPED_TRACE(name);
    // Lets a window that has just opened come to rest before it is read and pictured.
    Wait(0.6);
    // Text ids that were never looked up, placeholders such as {0} that were never filled,
    // bracketed words, and texts that are nothing but a number from 100 to 299. The number is tied
    // to the whole text, so "110/80" passes, but a label showing a plain 110 would fail.
    static const std::regex kUnresolved(R"(SYS\d|UI_|Tips\d|_name|\{\d\}|\[\w+\]|^[12]\d\d$)");
    for (const Driver::ShownText& shown : Game().Texts()) {
      EXPECT_FALSE(shown.overflows) << shown.path << ": " << shown.text;
      EXPECT_FALSE(std::regex_search(shown.text, kUnresolved)) << shown.path << ": " << shown.text;
    }
    for (engine::Text* text : engine::SceneRoot()->GetAllInChildren<engine::Text>()) {
      EXPECT_FALSE(text->HasMissingGlyphs()) << text->GetText();
    }
    if (const char* folder = std::getenv("CASEBOOK_SHOTS")) {
      // The language is part of the name, so the runs for the five languages do not overwrite each
      // other's pictures.
      Game().Shot(std::string(folder) + "/" + engine::Language() + "_" + name + ".png");
    }
  }
};

// The parameter is the device's locale.
class LanguageTest : public WindowsTest, public testing::WithParamInterface<const char*> {};

TEST_P(LanguageTest, EveryWindowReadsWell) {
  options.game.device.SetLocale(GetParam());
  ToTitle();
  Look("title");
  WindowManager& windows = *WindowManager::Instance();

  using enum WindowName;
  // After the using-declaration above, a bare Window_Store means the enumerator and hides the
  // class of that name. The classes are therefore written with a leading :: below.
  for (const WindowName name :
       {Window_Setting, Window_Pause, Window_Gift, Window_MoreGame, Window_Link, Window_TimeEnd, Window_M4UnlockTip,
        Window_M5UnlockTip, Window_M6UnlockTip, Window_M7UnlockTip, Window_M8UnlockTip, Window_M9UnlockTip,
        Window_M10UnlockTip, Window_Appraise, Window_Notification, Window_Recommended, Window_IDFA, CnTxtTransition}) {
    ASSERT_TRUE(windows.OpenWindow(name));
    Look(ToString(name));
    // Destroyed at once, so that the next window is looked at without this one's texts.
    windows.DestroyWindow(name);
  }
  for (const int page : {0, 1, 2}) {
    ::Window_End::OpenWindow()->OpenTyep(page);
    Look("end" + std::to_string(page));
  }
  windows.DestroyWindow(Window_End);
  for (const StoreTab tab : {kHpTab, kGoldTab, kTipTab, kTicketTab}) {
    ::Window_Store::OpenOn(tab);
    // The ticket tab is looked at with its tip opened.
    if (tab == kTicketTab) Tap("Btn_Tip");
    Look("store" + std::to_string(tab));
  }
  windows.CloseWindow(Window_Store);

  using Box = ::Window_CW;
  // Runs on through the three groups, 7 + 6 + 6, so the pictures are box1 to box19. The groups are
  // split by what the presets take (nothing, a number, a callback), because the member pointers in
  // one list must have the same type.
  int number = 0;
  for (const auto preset :
       {&Box::ShowHpNotEnough, &Box::ShowGoldNotEnough, &Box::ShowTipNumNotEnough, &Box::ShowTicketsNotEnough,
        &Box::ShowAdNotReady, &Box::ShowConnectionFailed, &Box::ShowNoCanBuyItem}) {
    (Box::OpenWindow()->*preset)();
    Look("box" + std::to_string(++number));
  }
  for (const auto preset : {&Box::ShowGetHP, &Box::ShowRewardGold, &Box::ShowGetTip, &Box::ShowGetTicket,
                            &Box::ShowADConfirm, &Box::ShowAppraiseConfirm}) {
    (Box::OpenWindow()->*preset)(5);
    Look("box" + std::to_string(++number));
  }
  for (const auto preset : {&Box::ShowNoNetWork, &Box::ShowConntSeverError, &Box::ShowCaseBackDelete,
                            &Box::ShowMissionDataDelete, &Box::ShowMissionDataDelete2, &Box::ShowCongratulation}) {
    (Box::OpenWindow()->*preset)({});
    // An empty callback will do, as none of these boxes is answered.
    Look("box" + std::to_string(++number));
  }
  windows.CloseWindow(Window_CW);

  UIRoot::Instance()->ShowFloatingText(LanguageManager::GetText("SYS1110"));
  UIRoot::Instance()->ShowTopText(LanguageManager::GetText("SYS1021"));
  UIRoot::Instance()->ShowRightBottomText();
  UIRoot::Instance()->ShowWeakGuide(engine::Vec2{-270, -256});
  Look("overlays");
  GameLoading::Instance()->ShowLoading({});
  // The tips are put in by hand, so that all five are seen whichever the screen would pick. Five
  // looks of 0.6 seconds take 3 seconds, and the loading screen still covers the game then; more
  // tips would need another ShowLoading.
  for (int tip = 1001; tip <= 1005; ++tip) {
    GameLoading::Instance()->node()->Find("Text")->Get<engine::Text>()->SetTextId("Tips" + std::to_string(tip));
    Look("loading" + std::to_string(tip));
  }
}

INSTANTIATE_TEST_SUITE_P(Ui, LanguageTest, testing::Values("en_GB", "zh_CN", "zh_TW", "ja_JP", "ko_KR"));

TEST_F(WindowsTest, TheDesignFitsEveryScreen) {
  struct Screen {
    engine::Vec2 pixels;
    bool pad, wide;
    float fullWidth;
  };
  // The design is 640 high and at least 1136 wide. 1920 x 1080 gives 1920 / 1080 * 640 = 1137.8
  // and 2400 x 1080 gives 1422.2. 1024 x 768 would give only 853.3, so it keeps the 1136.
  for (const Screen& screen : {Screen{{1136, 640}, false, false, 1136}, Screen{{1920, 1080}, false, false, 1137.8F},
                               Screen{{2400, 1080}, false, true, 1422.2F}, Screen{{1024, 768}, true, false, 1136}}) {
    SCOPED_TRACE(screen.pixels.x);
    options.game.screen_size = screen.pixels;
    ToTitle();
    // Taken anew on each pass, because ToTitle has started the game again.
    UIRoot& ui = *UIRoot::Instance();
    EXPECT_EQ(ui.IsPad, screen.pad);
    EXPECT_EQ(ui.m_IsShowAllImage, screen.wide);
    EXPECT_NEAR(ui.m_FullScreenSize.x, screen.fullWidth, 0.1);
    EXPECT_NEAR(ui.node()->WorldRect().Size().x, screen.fullWidth, 0.1);
    EXPECT_EQ(ui.m_UIRectMask2D->IsEnabled(), !screen.wide);
    ui.SetUIRectMask2DEnabled(false);
    // A pad keeps its mask even when asked to drop it.
    EXPECT_EQ(ui.m_UIRectMask2D->IsEnabled(), screen.pad);
    // The title's own canvas fits itself too; none of these is held upright.
    EXPECT_EQ(ScreenAdaptCtrl::IsPad(), screen.pad);
    EXPECT_NEAR(ScreenAdaptCtrl::FullScreenSize().x, screen.fullWidth, 0.1);
    EXPECT_NEAR(ScreenAdaptCtrl::ScreenAspect(), screen.pixels.x / screen.pixels.y, 1e-4);
  }
}

TEST_F(WindowsTest, OverlaysRiseFadeAndTurnAtTheirOwnPace) {
  ToTitle();
  UIRoot& ui = *UIRoot::Instance();
  // Ninety wide letters do not fit the text's own box, which the next checks rely on.
  const std::string longest(90, 'W');
  ui.ShowFloatingText(longest);
  engine::Node* plate = ui.m_FloatingBg->node();
  // Wider than the text's own box: the plate is sized to the words.
  EXPECT_GT(plate->size.x, ui.m_FloatingText->node()->size.x);
  EXPECT_NEAR(plate->size.x, ui.m_FloatingText->PreferredWidth() + 50, 0.5);
  Wait(1.5);
  // The fade slows towards its end, as a quadratic ease-out does: 1 - (1 - 0.5)^2 = 0.75 is gone
  // and 0.25 is left.
  EXPECT_NEAR(ui.m_FloatingBg->color.a, 0.25, 0.03) << "halfway, three quarters of the fade are done";

  ui.ShowLoadText("…", 2);
  Wait(1);
  EXPECT_NEAR(ui.m_LoadText->color.a, 0.5, 0.03);
  // Goes past the end of the two seconds, so that the fade out starts from full strength and is
  // again at 0.5 halfway.
  Wait(1.1);
  ui.HideLoadText(2);
  Wait(1);
  EXPECT_NEAR(ui.m_LoadText->color.a, 0.5, 0.03);
  Wait(1.1);

  ui.ShowTransLoading();
  Wait(1);
  // Half a turn in one second. At 60 frames a second one frame is 3 degrees, so the tolerance of 4
  // allows for a single frame.
  EXPECT_NEAR(ui.m_LoadingSign->node()->rotation, -180, 4);
  Wait(2);
  EXPECT_NEAR(ui.m_LoadingSign->node()->rotation, -360, 0.1) << "one turn, and no more";
  ui.CloseLoading(false);
  EXPECT_FALSE(ui.m_LoadingSign->IsEnabled());
}

TEST_F(WindowsTest, AWindowIsKeptUntilDestroyedAndStaysInItsLayer) {
  ToTitle();
  const engine::Ref<Window_Link> links = Window_Link::OpenWindow();
  Window_Setting::OpenWindow();
  Window_CW::OpenWindow()->ShowTip("", "Over all");
  // Opening it again gives the same window, and the box still covers it: a window does not rise
  // out of its layer.
  EXPECT_EQ(Window_Link::OpenWindow(), links);
  EXPECT_FALSE(CanTap("Btn_News"));
  Tap("Btn_OK");
  EXPECT_TRUE(CanTap("Btn_News"));

  WindowManager::Instance()->CloseAllWindow();
  // Closing only hides the window, and the object lives on. After DestroyWindow the next opening
  // has to build a new one.
  EXPECT_TRUE(links && !links->IsOpen);
  Window_Link::DestroyWindow();
  EXPECT_FALSE(Window_Link::GetWindow());
  EXPECT_NE(Window_Link::OpenWindow(), links);
  // The name and the class have to agree; a wrong pair throws and does not come back as null.
  EXPECT_THROW(WindowManager::Instance()->GetWindow<Window_CW>(WindowName::Window_Link), std::bad_cast);
}

TEST_F(WindowsTest, TheTopLayerCanBeTappedOverBlack) {
  ToTitle();
  UIRoot::Instance()->ShowBlack(true);
  // Both black covers are up at once, and the box has to be above the two of them.
  UIRoot::Instance()->ShowBlackEx(0);
  EXPECT_FALSE(CanTap("Btn_Start"));
  Window_CW::OpenWindow()->ShowTip("", "In the dark");
  Tap("Btn_OK");
  UIRoot::Instance()->HideBlack(false);
  UIRoot::Instance()->HideBlackEx(1);
  // The second cover takes a second to fade and keeps the taps until it is done: still at 0.8
  // seconds, no longer at 1.1.
  Wait(0.8);
  EXPECT_FALSE(CanTap("Btn_Start"));
  Wait(0.3);
  EXPECT_TRUE(CanTap("Btn_Start"));
}

TEST_F(WindowsTest, TheTopTextStaysThreeSecondsAfterItsLatestWords) {
  ToTitle();
  UIRoot& root = *UIRoot::Instance();
  root.ShowTopText("first");
  Wait(2);
  root.ShowTopText("second");
  // Now 4 seconds after the first words but only 2 after the second, so a timer left from the
  // first would have hidden the text already.
  Wait(2);
  EXPECT_TRUE(root.m_TopText->IsEnabled() && root.m_TopMaskBg->IsEnabled());
  EXPECT_EQ(root.m_TopText->GetText(), "second");
  Wait(1.1);
  EXPECT_FALSE(root.m_TopText->IsEnabled() || root.m_TopMaskBg->IsEnabled());
}

TEST_F(WindowsTest, TheLanguageButtonGoesRoundAndTextsFollow) {
  ToTitle();
  Window_Setting::OpenWindow();
  // Five taps from English go through the other four languages and back. Two of them write the
  // word alike, hence the repeated entry.
  for (const char* expected : {"事務所", "사무소", "事務所", "事务所", "Office"}) {
    Tap("Btn_Language");
    EXPECT_EQ(TextAt("Btn_Home/Label"), expected);
  }
  EXPECT_EQ(TextAt("Btn_Language/Label"), "English");
}

TEST_F(WindowsTest, TheCreditsCanOnlyBeClosedWhenTheyHaveRolled) {
  ToTitle();
  Window_End::OpenWindow()->OpenTyep(2);
  ASSERT_TRUE(CanTap("Window_End/Btn_Close"));
  // Opened again over its last page, it starts from the first.
  Window_End::OpenWindow();
  // The page shown before could be closed at once, and the credits must not inherit that.
  EXPECT_FALSE(CanTap("Window_End/Btn_Close"));
  EXPECT_EQ(Window_End::GetWindow()->m_Content->position.y, 0);
  Window_End::GetWindow()->OpenTyep(0);
  // The roll takes about 25 seconds for its 1280 units: not yet done at 24.8, done at 25.2.
  Wait(24.8);
  EXPECT_FALSE(CanTap("Window_End/Btn_Close"));
  Wait(0.4);
  EXPECT_EQ(Window_End::GetWindow()->m_Content->position.y, 1280);
  Tap("Window_End/Btn_Close");
  // Closing this window destroys it, where others are kept for the next opening.
  EXPECT_FALSE(Window_End::GetWindow());
}

TEST_F(WindowsTest, OtherGamesTakeTurnsAndAnEmptyListSaysSo) {
  ToTitle();
  Window_MoreGame::OpenWindow();
  Wait(4);
  EXPECT_TRUE(Shows("no other games"));
  Window_MoreGame::DestroyWindow();

  Window_MoreGame* window = Window_MoreGame::OpenWindow();
  // The list is filled by hand with three rows, each a picture from the game's assets under a
  // button.
  for (const char* picture : {"store_cup", "store_pot", "store_flask"}) {
    engine::Node* row = engine::Node::Create(picture, window->m_ItemIOSParent);
    engine::Node::Create("Text", row)->Add<engine::Text>();
    row->Add<engine::Button>();
    row->Add<Window_MoreGameItem>()->m_BigSprite = engine::FindAsset<engine::Sprite>(picture);
  }
  Wait(0.3);
  // The first row is shown at the start, so the turn goes on to the second and third and then
  // comes round to the first.
  for (const char* expected : {"store_pot", "store_flask", "store_cup"}) {
    Wait(3.5);
    EXPECT_EQ(window->m_BgImage2->sprite->name, expected);
  }
  // Child 2 is the flask. The click is invoked on the button itself, so the row's place on screen
  // does not matter.
  window->m_ItemIOSParent->Child(2)->Get<engine::Button>()->onClick.Invoke();
  Wait(3.3);
  EXPECT_EQ(window->m_BgImage1->sprite->name, "store_flask");
  EXPECT_FLOAT_EQ(window->m_CursorTran->position.y, 94.5263F);
}

TEST_F(WindowsTest, OffersAreHeldBackAsTheyShouldBe) {
  ToTitle();
  EXPECT_FALSE(Window_IDFA::Offer());
  // An offer that was held back does not count as made.
  EXPECT_FALSE(Window_IDFA::WasOffered());
  // The first call is let pass without a window, and the second one opens it.
  Window_Recommended::Offer();
  EXPECT_FALSE(Window_Recommended::IsShowing());
  Window_Recommended::Offer();
  EXPECT_TRUE(Window_Recommended::IsShowing());
}

TEST_F(WindowsTest, TheSpotlightPassesOnlyTheMarkedClickAndSavesFirst) {
  ToTitle();
  std::string order;
  Window_CW::OpenWindow()->ShowNoNetWork([&] { order += "click"; });
  Guide& guide = *Guide::Instance();

  guide.InitClick({0, -105}, 60, "Another", [&] { order += "replaced "; });
  // A tap straight after the spotlight is set does nothing. The next InitClick then replaces the
  // first, whose callback must never run, so the order is still empty below.
  Game().Tap({0, -105});
  guide.InitClick({0, -105}, 60, "S5003", [&] { order += Data::GetGuideData("S5003") ? "saved " : "unsaved "; });
  // The wait inside Look also gives the spotlight time to start taking taps.
  Look("spotlight");
  // The hole has a radius of 60: 62 from its centre is outside and 59 is inside.
  Game().Tap({62, -105});
  EXPECT_EQ(order, "");
  Game().Tap({59, -105});
  // The step is saved before the spotlight's callback runs, and the button under the hole gets its
  // click last.
  EXPECT_EQ(order, "saved click");

  Data::SetLastMission(1);
  // InitClick shows nothing once the first case is over, while InitClick2 does not mind which case
  // it is.
  guide.InitClick({0, 0}, 60, "Later");
  EXPECT_FALSE(guide.node()->ActiveSelf());
  guide.InitClick2({0, 0}, 60, "Later");
  EXPECT_TRUE(guide.node()->ActiveSelf());
}

TEST_F(WindowsTest, MusicRestartsOnlyWhenItHasTo) {
  ToTitle();
  SoundManager& sound = *SoundManager::Instance();
  const int starts = Audio().music_starts;
  // The title is already playing this piece, so asking for it again must not start it over.
  // PlayBGM without a name then resumes it from the pause, also without a new start.
  sound.PlayBGM(SoundName::Home_s, true);
  sound.PauseBGM();
  sound.PlayBGM();
  EXPECT_TRUE(Audio().IsMusicPlaying());
  EXPECT_EQ(Audio().music_starts, starts);
  sound.PauseBGM();
  // Asked for by name while it is paused, the piece does start from the beginning.
  sound.PlayBGM(SoundName::Home_s, true);
  EXPECT_EQ(Audio().music_starts, starts + 1);

  // The office's pieces go round: after index 5 comes the first again.
  sound.detectiveIndex = 5;
  sound.PlayNextDetectiveBGM();
  EXPECT_EQ(Audio().music, "zhentanshi1");
  // The first enumerator is skipped. The others serve as asset names, so a new one needs a sound
  // that is called the same.
  for (const std::string_view name : EnumNames(SoundName{}).subspan(1)) {
    EXPECT_TRUE(engine::FindAsset<engine::Sound>(name)) << name;
  }
}

}  // namespace
