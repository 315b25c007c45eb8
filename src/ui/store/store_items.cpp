/*
 * Cards of the store, each turning a click on its "BtnBuy" child into a call of the virtual Buy.
 * The video cards pass through WatchVideo, which checks an allowance, plays the video and calls
 * back only on success; the callback then grants the good, opens a reward window and reports it.
 * HP cards can also take gold, and both of their ways end in Deliver. Open writes the texts and is
 * called again whenever a video count changes what they should say.
 */
#include "ui/store/store_items.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "sdk/platform_flags.h"
#include "services/analytics/game_analysis.h"
#include "ui/sound_manager.h"
#include "ui/store/goods.h"
#include "ui/store/store_panels.h"
#include "ui/windows/window_cw.h"

namespace {

constexpr int kVideoId = -1;
constexpr int kHpVideoId = -2;
constexpr int kVideosPerTicket = 3;

constexpr std::string_view kTitle = "TitleText";
constexpr std::string_view kAmount = "Image/TitleText2";
constexpr std::string_view kPrice = "BtnBuy/MoneyText";
constexpr std::string_view kVideoCount = "AdText";

}  // namespace

void StoreItemBase::Describe(engine::Type<StoreItemBase>& type) { type.Field("ID", &StoreItemBase::ID); }

void StoreItemBase::Start() {
  Open();
  node()->Find("BtnBuy")->Get<engine::Button>()->onClick.AddListener(Guard([this] {
    SoundManager::PlayClick();
    Buy();
  }));
}

void StoreItemBase::SetText(std::string_view path, const std::string& text) {
  if (const engine::Node* label = node()->Find(path)) label->Get<engine::Text>()->SetText(text);
}

// Tips and tickets draw on one allowance, HP and gold on another: if AdMaxCount were 5, three tip
// videos would leave two for tickets. The counter goes up only after a successful video, and
// before watched runs.
void StoreItemBase::WatchVideo(StoreTab good, engine::Action watched) {
  using Data = GameDataManager;
  StoreFreeWeakGuide::HideAll();
  const bool hourly = good == kTipTab || good == kTicketTab;
  if (hourly && Data::AdCount() >= Data::AdMaxCount) return Window_CW::OpenWindow()->ShowAdEnough();
  if (!hourly && Data::AdCount2() >= Data::AdMaxCount1) return Window_CW::OpenWindow()->ShowAdEnough2();

  // It tells the player itself when no video is ready.
  GameFactory::ShowRewardAd(Guard([hourly, watched](bool success) {
    if (!success) return;
    if (hourly) {
      Data::SetAdCount(Data::AdCount() + 1);
    } else {
      Data::SetAdCount2(Data::AdCount2() + 1);
    }
    watched();
  }));
}

void StoreVideoItem::Open() {
  // Another ID keeps the texts the card already has, and Buy ignores it too.
  if (ID != kVideoId) return;
  SetText(kTitle, LanguageManager::GetText(offer_.titleId));
  SetText(kAmount, "X1");
  SetText(kPrice, "");
  SetText(kVideoCount, LanguageManager::Format(offer_.countId, {std::to_string(lookAdNum())}));
}

void StoreVideoItem::Buy() {
  if (ID == kVideoId) WatchVideo(offer_.good, [this] { CountVideo(); });
}

// For a ticket the count left goes 3, 2, 1; the third video brings it to 0, which grants one and
// resets watched_. The reset must come before Open, so that the card shows 3 again and not 0.
// Report runs for each video, not for each good granted.
void StoreVideoItem::CountVideo() {
  ++watched_;
  if (lookAdNum() <= 0) {
    watched_ = 0;
    goods::Grant(offer_.good, 1);
    Window_CW::OpenWindow()->ShowReward(offer_.good, 1);
  }
  Open();
  Report();
}

StoreItem::StoreItem() : StoreVideoItem({kGoldTab, 1, "205", "SYS1182"}) {}

void StoreItem::Report() { GameAnalysis::VideoGold(); }

StoreTipItem::StoreTipItem() : StoreVideoItem({kTipTab, Q_SDK::Platform::IsiOS() ? 1 : 2, "SYS1048", "SYS1034"}) {}

void StoreTipItem::Open() {
  StoreVideoItem::Open();
  SetText("Tag/TagText", LanguageManager::GetText("SYS1033"));
}

void StoreTipItem::Report() {
  GameAnalysis::VideoGetTip();
  GameAnalysis::Umeng_Event("Watch_the_video_Get_free_tips");
}

StoreTicketsItem::StoreTicketsItem() : StoreVideoItem({kTicketTab, kVideosPerTicket, "SYS1171", "SYS1170"}) {}

void StoreTicketsItem::Report() {
  GameAnalysis::VideoGetTicket();
  GameAnalysis::Umeng_Event("Watch_the_video_Get_free_tickets");
}

void StoreHpItem::Describe(engine::Type<StoreHpItem>& type) {
  type.Base<StoreItemBase>();
  type.Field("m_BuyNum", &StoreHpItem::m_BuyNum);
  type.Field("m_Price", &StoreHpItem::m_Price);
}

void StoreHpItem::Open() {
  const std::string amount = std::to_string(m_BuyNum);
  if (ID == kHpVideoId) {
    SetText(kTitle, LanguageManager::GetText("SYS10481"));
    // Unlike a StoreVideoItem, one video here gives the whole pack of m_BuyNum.
    SetText(kAmount, "X" + amount);
    SetText(kVideoCount, LanguageManager::Format("SYS10341", {"1", amount}));
  } else if (m_BuyNum > 0) {
    SetText(kTitle, LanguageManager::Format("SYS1053", {amount}));
    SetText(kAmount, "X" + amount);
  }
  if (engine::Node* coin = node()->Find("BtnBuy/Image")) coin->SetActive(true);
  ShowPrice();
}

void StoreHpItem::ShowPrice() {
  SetText(kPrice, free_ ? LanguageManager::GetText("SYS1038") : std::to_string(m_Price));
}

void StoreHpItem::SetFree(bool free) {
  // Saves the price only on leaving the paid state. With a price of 100, a second SetFree(true)
  // would otherwise save 0, and SetFree(false) could not bring the 100 back.
  if (!free_) m_TempPrice = m_Price;
  free_ = free;
  m_Price = free ? 0 : m_TempPrice;
  ShowPrice();
}

void StoreHpItem::Deliver() {
  goods::Grant(kHpTab, m_BuyNum);
  Window_CW::OpenWindow()->ShowGetHP(m_BuyNum);
}

void StoreHpItem::Buy() {
  if (ID != kHpVideoId) return BuyWithGold();
  WatchVideo(kHpTab, [this] {
    Deliver();
    if (m_Price > 0) GameAnalysis::OnPurchase("免费体力" + std::to_string(m_BuyNum) + "个)", 1, 0);
    GameAnalysis::VideoHp();
    GameAnalysis::Umeng_Event("Watch_the_video_Get_free_stamina");
  });
}

void StoreHpItem::BuyWithGold() {
  // Gold equal to the price is enough and leaves 0. A pack made free by SetFree has a price of 0,
  // so it takes nothing and skips OnPurchase below.
  if (GameDataManager::Gold() < m_Price) return Window_CW::OpenWindow()->ShowGoldNotEnough();
  GameDataManager::SetGold(GameDataManager::Gold() - m_Price);
  Deliver();
  const std::string amount = std::to_string(m_BuyNum);
  if (m_BuyNum == 30 || m_BuyNum == 50 || m_BuyNum == 80) GameAnalysis::Umeng_Event("Buy_" + amount + "_stamina");
  if (m_Price > 0) GameAnalysis::OnPurchase("购买体力" + amount + "个)", 1, m_Price);
}
