/*
 * Buys, watches, collects and unlocks by tapping in a running game, then compares the balances in
 * Data with what the windows say. The tests start from the title and set the balances they depend
 * on, or note the starting ones and compare with those. Rewards, questions and shortages come in a
 * box over the window that caused them, so it has to be answered or closed before the next tap can
 * reach what lies under it.
 */
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "sdk/game_tools.h"
#include "ui/shell_fixture.h"
#include "ui/store/window_store.h"
#include "ui/windows/notice_windows.h"
#include "ui/windows/window_gift.h"
#include "ui/windows/window_unlock_tip.h"

namespace {

using ShopTest = ShellTest;

TEST_F(ShopTest, EnergyCostsGoldAndAShortageLeadsToTheGoldTab) {
  ToTitle();
  Data::SetHP(75);
  Data::SetGold(2);
  Window_Store::OpenOn(kHpTab);
  Tap("Hp30/BtnBuy");
  Tap("Btn_OK");
  // 75 + 30 = 105: bought energy may pass the cap of 80, and the pack has used up both gold
  // pieces.
  EXPECT_EQ(TextAt("Hp/Count"), "105/80");
  EXPECT_EQ(TextAt("Gold/Count"), "0");

  // With no gold left, OK answers the shortage box instead, and the store turns to the tab where
  // gold is to be had.
  Tap("Hp30/BtnBuy");
  Tap("Btn_OK");
  EXPECT_EQ(Data::HP(), 105);
  EXPECT_TRUE(CanTap("GoldVideo/BtnBuy"));
}

TEST_F(ShopTest, TheCounterCountsDownToTheNextPoint) {
  ToTitle();
  Window_Store::OpenOn(kHpTab);
  // Filling up first makes the drop to 37 begin a new interval, so the clock stands near 05:00
  // whatever the energy was at the title.
  Data::SetHP(80);
  Data::SetHP(37);
  Wait(1.1);
  EXPECT_TRUE(TextAt("Time/Clock").starts_with("04:5") || TextAt("Time/Clock") == "05:00");
  // 1.1 + 70 seconds of the 300 are gone, which leaves about 03:48.
  Wait(70);
  EXPECT_TRUE(TextAt("Time/Clock").starts_with("03:"));
  Data::SetHP(80);
  Wait(1.1);
  EXPECT_EQ(TextAt("Time/Clock"), "");
  Tap("Window_Store/Tickets");
  EXPECT_TRUE(CanTap("TicketVideo/BtnBuy"));
}

TEST_F(ShopTest, EachGoodTakesItsNumberOfVideos) {
  struct Offer {
    StoreTab tab;
    const char* button;
    int (*held)();
    int (*counter)();
    int videos, reward;
  };
  ToTitle();
  for (const Offer& offer : {Offer{kHpTab, "HpVideo/BtnBuy", Data::HP, Data::AdCount2, 1, 15},
                             Offer{kGoldTab, "GoldVideo/BtnBuy", Data::Gold, Data::AdCount2, 1, 1},
                             Offer{kTipTab, "TipVideo/BtnBuy", Data::TipNum, Data::AdCount, 2, 1},
                             Offer{kTicketTab, "TicketVideo/BtnBuy", Data::Tickets, Data::AdCount, 3, 1}}) {
    SCOPED_TRACE(offer.button);
    Window_Store::OpenOn(offer.tab);
    const int held = offer.held();
    // Read again for each offer, because two offers share a tally: energy and gold count in
    // AdCount2, tips and tickets in AdCount. The gold video thus starts from a tally that the
    // energy video has raised by one.
    const int counted = offer.counter();
    for (int video = 0; video < offer.videos; ++video) {
      // Nothing is paid before the last video of the set: a ticket takes three, and the first two
      // leave the balance as it was.
      EXPECT_EQ(offer.held(), held);
      WatchVideo(offer.button);
    }
    EXPECT_EQ(offer.held(), held + offer.reward);
    EXPECT_EQ(offer.counter(), counted + offer.videos);
    Tap("Btn_OK");
  }
  // The third video paid out and began a new set, so the label is back at 3 and not at 0.
  EXPECT_EQ(TextAt("TicketVideo/AdText"), "Videos to go: 3");

  Data::SetAdCount(Data::AdMaxCount);
  // 3700 seconds are 1 hour, 1 minute and 40 seconds. The seconds are left out of the check
  // because they run on.
  Data::SetAdRefenshTime(Quorvia::SDK::Tools::Timestamp() + 3700);
  Tap("TicketVideo/BtnBuy");
  EXPECT_TRUE(Shows("starts in 1:01:"));
}

TEST_F(ShopTest, TheTutorialsFreePackGetsItsPriceBackEvenIfTheTabIsReopened) {
  ToTitle();
  Data::SetGold(0);
  Data::SetHP(10);
  Window_Store::OpenOn(kHpTab);
  Window_Store::GetWindow()->SetGuideBuyFree();
  // Opening the tab again must not put the price back while the tutorial runs.
  Window_Store::OpenOn(kHpTab);
  Wait(0.1);
  // Tapped by position, as under the tutorial's spotlight, so a button that moves fails here. With
  // no gold, only a free pack can raise the energy from 10 to 40.
  Game().Tap({67, 0});
  EXPECT_EQ(Data::HP(), 40);
  Game().Tap({0, -105});
  EXPECT_FALSE(Window_CW::IsShowing());
  Window_Store::GetWindow()->BackSetGuideBuyFree();
  EXPECT_EQ(TextAt("Hp30/BtnBuy/MoneyText"), "2");
}

TEST_F(ShopTest, TheFreeChannelPointsAtTheWantedVideoForAWhile) {
  ToTitle();
  GameManager::Instance().m_GameChannel = GameChannel::TapTap_Free;
  Window_Store::OpenOn(kGoldTab);
  // The pointer stays for about three seconds: it is still there after 2.8 and gone after 3.2.
  // Until then the tabs take no taps.
  Wait(2.8);
  const engine::Node* pointer = Window_Store::GetWindow()->node()->Find("Free/FreeGold/Pointer");
  EXPECT_TRUE(pointer->ActiveInHierarchy());
  EXPECT_FALSE(CanTap("Tab_Gold"));
  Wait(0.4);
  EXPECT_FALSE(pointer->ActiveSelf());
  Window_Store::OpenOn(kGoldTab);
  Window_Store::CloseWindow();
  // ActiveSelf tells that the pointer itself was switched off by the early closing, and is not
  // just hidden along with its window.
  EXPECT_FALSE(pointer->ActiveSelf());
}

TEST_F(ShopTest, ThereIsOneGiftADayForSevenDays) {
  ToTitle();
  const int tips = Data::TipNum(), gold = Data::Gold(), tickets = Data::Tickets();
  for (int day = 1; day <= 8; ++day) {
    Window_Gift::OpenWindow();
    Tap("Btn_Get");
    // 86,000 seconds fall short of a day, so the second tap gets nothing. The 402 below bring the
    // wait to 86,402, just over the 86,400 of a day.
    Game().Away(86'000);
    Tap("Btn_Get");
    EXPECT_TRUE(Shows("Nothing on the stairs"));
    // The eighth round shows that the day count stays at 7.
    EXPECT_EQ(Data::SignDay(), std::min(day, 7));
    Game().Away(402);
  }
  EXPECT_EQ(Data::TipNum(), tips + 8);
  EXPECT_EQ(Data::Gold(), gold + 30);
  EXPECT_EQ(Data::Tickets(), tickets + 7);
  EXPECT_EQ(Window_Gift::GetWindow()->m_GetBtnObj->sprite->name, "GetGray");
}

TEST_F(ShopTest, ACaseIsPaidForOnce) {
  ToTitle();
  Speak(language::kKorean);
  Data::SetTickets(0);
  int started = 0;
  Window_M8UnlockTip::OpenWindow()->OnOpenAction = [&] { ++started; };
  Tap("Btn_Unlock");
  EXPECT_EQ(Window_M8UnlockTip::GetWindow()->m_TitleImage2->sprite->name, "M8_unlockTexEN");
  EXPECT_FALSE(Data::IsMissionUnLock(MissionName::Mission8));
  EXPECT_EQ(started, 0);
  Window_CW::CloseWindow();

  const int price = Window_UnlockTipBase::GetUnlockTicketNum(MissionName::Mission8);
  // Enough for two purchases, so that a second charge would show: it would leave 0 tickets and not
  // one price.
  Data::SetTickets(2 * price);
  Tap("Btn_Unlock");
  EXPECT_EQ(started, 1);
  Tap("Btn_Unlock");
  EXPECT_EQ(Data::Tickets(), price);
  EXPECT_TRUE(Data::IsMissionUnLock(MissionName::Mission8));
}

TEST_F(ShopTest, TheBoxesPayAndChargeWhatTheySay) {
  ToTitle();
  Data::SetGold(0);
  Window_CW::OpenWindow()->ShowAppraiseConfirm(5);
  EXPECT_TRUE(Shows("receive 5 gold?"));
  Tap("Btn_Yes");
  EXPECT_TRUE(Shows("You received 5 gold."));

  int skipped = 0;
  // The 5 gold from the appraisal pay for the first skip. The second finds 0, so its callback must
  // not run and the box tells of the shortage.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Window_CW::OpenWindow()->ShowSkipConfirm(5, [&] { ++skipped; });
    Tap("Btn_Yes");
  }
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(Data::Gold(), 0);
  EXPECT_TRUE(Shows("don't have enough gold"));
}

TEST_F(ShopTest, AllowingRemindersIsRewardedOnce) {
  ToTitle();
  Data::SaveSetting("GuideStep", "1");
  const int hp = Data::HP();
  // The first tap pays nothing, the second adds 20 and the third adds no more. The list is built
  // from the energy before the loop, so a second reward would read hp + 40.
  for (const int expected : {hp, hp + 20, hp + 20}) {
    Window_Notification::OpenWindow();
    Tap("Btn_TurnOn");
    EXPECT_EQ(Data::HP(), expected);
    Window_CW::CloseWindow();
  }
}

}  // namespace
