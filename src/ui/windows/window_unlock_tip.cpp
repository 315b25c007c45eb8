/*
 * Shows the art and the price of one locked case and takes the tickets for it. Start picks the
 * sprites by case number, Open writes the current price, and Btn_Unlock looks the price up again,
 * records the unlock, charges for it and hands over to OnOpenAction. The case comes from the
 * virtual Mission(), so the same code serves each case's window.
 */
#include "ui/windows/window_unlock_tip.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/game_manager.h"
#include "game/language.h"
#include "ui/windows/window_cw.h"

namespace {

constexpr int kDefaultPrice = 3;
constexpr int kFirstLockedMission = 4;

// Sprite names, with a place for the language's tag.
struct Art {
  std::string_view title, text;
};
// Indexed by case number minus 4, so the order matters. Case 6 is entry 2, whose empty text makes
// ShowArt leave the second image as it is.
constexpr std::array<Art, 7> kArt{{
    {"Unlock4{}Title", "Unlock4{}Text"},
    {"Unlock5{}Logo", "Unlock5{}Text"},
    {"M6_Ulk{}", ""},
    {"M7_unlockLogo{}", "M7_unlockText{}"},
    {"M8_unlockLogo{}", "M8_unlockTex{}"},
    {"M9_unlockLogo{}", "M9_unlockTex{}"},
    {"M10_unlockLogo{}", "M10_unlocktext{}"},
}};

void ShowArt(engine::Image* image, std::string_view name) {
  if (name.empty()) return;
  const int code = GameDataManager::Language();
  const char* tag = code == language::kSimplifiedChinese ? "CN" : code == language::kJapanese ? "JP" : "EN";
  // The name comes from a table, not a literal, hence fmt::runtime. In Japanese "M6_Ulk{}" becomes
  // "M6_UlkJP".
  GameFactory::ChangeImageSprite("commtex", image, fmt::format(fmt::runtime(name), tag));
}

}  // namespace

void Window_UnlockTipBase::Describe(engine::Type<Window_UnlockTipBase>& type) {
  type.Base<WindowBase>();
  type.Field("m_TicketText", &Window_UnlockTipBase::m_TicketText);
  type.Field("m_TitleImage", &Window_UnlockTipBase::m_TitleImage);
  type.Field("m_TitleImage2", &Window_UnlockTipBase::m_TitleImage2);
  type.Field("m_BtnText", &Window_UnlockTipBase::m_BtnText);
  type.Handler("Btn_Unlock", &Window_UnlockTipBase::Btn_Unlock);
  type.Handler("Btn_Leave", &Window_UnlockTipBase::Btn_Leave);
}

int Window_UnlockTipBase::GetUnlockTicketNum(MissionName mission) {
  const auto* row = GameDataManager::Instance().TicketConfig().GetTicketNumByMissionName(mission);
  // A case without a row in the ticket table costs 3; otherwise the channel chooses between the
  // row's two prices.
  if (!row) return kDefaultPrice;
  return GameManager::Instance().m_GameChannel == GameChannel::TapTap_Free ? row->TicketNum_Free : row->TicketNum_IAP;
}

Window_UnlockTipBase* Window_UnlockTipBase::OpenFor(MissionName mission) {
  return WindowManager::Instance()->OpenWindow<Window_UnlockTipBase>(NameOf(mission));
}

void Window_UnlockTipBase::Start() {
  // at() throws for a case outside 4 to 10 instead of reading past the table.
  const Art& art = kArt.at(MissionNumber(Mission()) - kFirstLockedMission);
  ShowArt(m_TitleImage, art.title);
  ShowArt(m_TitleImage2, art.text);
  m_BtnText->SetTextId("129");
}

void Window_UnlockTipBase::Open() {
  WindowBase::Open();
  m_TicketText->SetText(std::to_string(GetUnlockTicketNum(Mission())));
}

void Window_UnlockTipBase::Btn_Unlock() {
  const std::string key = ToString(Mission()) + "Unlock";
  // The window stays up after paying, and a second press must not pay again.
  if (!GameDataManager::GetSetttingData(key, false)) {
    const int price = GetUnlockTicketNum(Mission());
    // Holding exactly the price is enough: 3 tickets at a price of 3 pass and leave 0.
    if (GameDataManager::Tickets() < price) return Window_CW::OpenWindow()->ShowTicketsNotEnough();
    // Saved before the tickets are taken, so a stop between the two lines leaves the case open and
    // not paid for in vain.
    GameDataManager::SaveSetting(key, "1");
    GameDataManager::SetTickets(GameDataManager::Tickets() - price);
  }
  engine::Call(OnOpenAction);
}

void Window_UnlockTipBase::Btn_Leave() {
  Btn_CloseWindow();
  // Destroyed by its stored name, because this shared base is not tied to a single window.
  WindowManager::Instance()->DestroyWindow(m_WindowName);
}
