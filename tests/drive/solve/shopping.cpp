/*
 * Answers whatever window has come up in front of the play: an advert is sat through, a confirm
 * box gets a yes, a store is handed to Shop and an unlock notice is tapped. The last target in the
 * list counts as the front one.
 */
#include "drive/solve/moves.h"
#include "game/game_data_manager.h"
#include "ui/store/store_items.h"
#include "ui/store/window_store.h"
#include "ui/windows/window_cw.h"
#include "ui/windows/window_unlock_tip.h"

namespace solve {
namespace {

// More than any one step costs.
constexpr int kEnoughHp = 20;
constexpr int kVideoSeconds = 6;

bool Shop(Screen& screen, const Window_Store& store) {
  const bool wanted = (store.toggleIndex == kHpTab && GameDataManager::HP() < kEnoughHp) ||
                      (store.toggleIndex == kTicketTab && GameDataManager::Tickets() == 0);
  for (const StoreItemBase* item : store.node()->GetAllInChildren<StoreItemBase>()) {
    // A negative ID marks an item that a video pays for. Items with other IDs are passed over even
    // when HP or tickets run short.
    const bool forVideo = item->ID < 0;
    if (wanted && forVideo) return screen.Tap(item->node()->Find("BtnBuy"));
  }
  return screen.Leave(&store);
}

}  // namespace

bool PayOrDismiss(Screen& screen) {
  const Target& front = screen.Targets().back();
  if (front.path.starts_with("HouseAd")) {
    screen.Wait(kVideoSeconds);
    // The targets must be read again after the wait. An advert that has gone by then counts as
    // dealt with.
    screen.Look();
    return screen.Targets().empty() || !screen.Targets().back().path.starts_with("HouseAd") ||
           screen.Tap(&screen.Targets().back());
  }
  if (const auto* box = screen.Inside<Window_CW>()) return screen.Tap("Btn_CWYes") || screen.Leave(box);
  if (const auto* store = screen.Inside<Window_Store>()) return Shop(screen, *store);
  return screen.Inside<Window_UnlockTipBase>() && screen.Tap("Btn_Unlock");
}

}  // namespace solve
