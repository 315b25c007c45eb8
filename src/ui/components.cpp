/*
 * Enters the UI's component classes into the engine's type table, one Add call per class, each
 * pairing the C++ type with a string key. The function keeps no state of its own and returns
 * nothing, so its whole effect is on the table it is given. Every key is spelled exactly like its
 * class. Screens and the guide come first, then windows and transitions, then the store, then the
 * small widgets.
 */
#include "ui/components.h"

#include "engine/scene/types.h"
#include "ui/end_panel.h"
#include "ui/game_loading.h"
#include "ui/guide.h"
#include "ui/init_panel.h"
#include "ui/screen_fit.h"
#include "ui/store/store_panels.h"
#include "ui/store/window_store.h"
#include "ui/ui_root.h"
#include "ui/widgets/counters.h"
#include "ui/widgets/play_frame_by_sprites.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/scroll_flow.h"
#include "ui/widgets/small_widgets.h"
#include "ui/widgets/ui_image_animation.h"
#include "ui/windows/notice_windows.h"
#include "ui/windows/transitions.h"
#include "ui/windows/window_appraise.h"
#include "ui/windows/window_cw.h"
#include "ui/windows/window_end.h"
#include "ui/windows/window_gift.h"
#include "ui/windows/window_link.h"
#include "ui/windows/window_more_game.h"
#include "ui/windows/window_setting.h"
#include "ui/windows/window_start.h"
#include "ui/windows/window_unlock_tip.h"

// Add is a template instantiated on the class itself, so a new component needs its header included
// above as well as a line here.
void RegisterUiComponents(engine::Types& types) {
  types.Add<UIRoot>("UIRoot");
  types.Add<ScreenAdaptCtrl>("ScreenAdaptCtrl");
  types.Add<GameLoading>("GameLoading");
  types.Add<InitPanel>("InitPanel");
  types.Add<EndPanel>("EndPanel");
  types.Add<Guide>("Guide");
  // Guide hands a click on only to a node whose GuideStep lists the current step, so the spotlight
  // relies on both of these types.
  types.Add<GuideStep>("GuideStep");

  types.Add<CnTxtTransition>("CnTxtTransition");
  types.Add<LogoTransition>("LogoTransition");
  types.Add<Window_Start>("Window_Start");
  types.Add<Window_CW>("Window_CW");
  types.Add<Window_Gift>("Window_Gift");
  types.Add<DayGiftItem>("DayGiftItem");
  types.Add<Window_Setting>("Window_Setting");
  // The unlock tips are seven separate classes, M4 to M10; another one needs its own class and its
  // own line.
  types.Add<Window_M4UnlockTip>("Window_M4UnlockTip");
  types.Add<Window_M5UnlockTip>("Window_M5UnlockTip");
  types.Add<Window_M6UnlockTip>("Window_M6UnlockTip");
  types.Add<Window_M7UnlockTip>("Window_M7UnlockTip");
  types.Add<Window_M8UnlockTip>("Window_M8UnlockTip");
  types.Add<Window_M9UnlockTip>("Window_M9UnlockTip");
  types.Add<Window_M10UnlockTip>("Window_M10UnlockTip");
  types.Add<Window_End>("Window_End");
  types.Add<Window_Link>("Window_Link");
  types.Add<Window_MoreGame>("Window_MoreGame");
  types.Add<Window_MoreGameItem>("Window_MoreGameItem");
  types.Add<Window_Appraise>("Window_Appraise");
  types.Add<Window_Notification>("Window_Notification");
  types.Add<Window_Pause>("Window_Pause");
  types.Add<Window_Recommended>("Window_Recommended");
  types.Add<Window_IDFA>("Window_IDFA");
  types.Add<Window_TimeEnd>("Window_TimeEnd");

  // The key is a plain literal, not derived from the class, so renaming a class leaves its key
  // unchanged until the string is edited too.
  types.Add<Window_Store>("Window_Store");
  types.Add<StoreHpPanel>("StoreHpPanel");
  types.Add<StoreGoldPanel>("StoreGoldPanel");
  types.Add<StoreTipPanel>("StoreTipPanel");
  types.Add<StoreTicketsPanel>("StoreTicketsPanel");
  types.Add<StoreFreePanel>("StoreFreePanel");
  types.Add<StoreFreeWeakGuide>("StoreFreeWeakGuide");
  types.Add<StoreHpItem>("StoreHpItem");
  types.Add<StoreItem>("StoreItem");
  types.Add<StoreTipItem>("StoreTipItem");
  types.Add<StoreTicketsItem>("StoreTicketsItem");

  // HpItem, TipItem and TicketsItem are different classes from StoreHpItem, StoreTipItem and
  // StoreTicketsItem above, so the prefix matters when choosing a key.
  types.Add<HpItem>("HpItem");
  types.Add<GoldItem>("GoldItem");
  types.Add<TipItem>("TipItem");
  types.Add<TicketsItem>("TicketsItem");
  types.Add<ProgressBar>("ProgressBar");
  types.Add<PlayFrameBySprites>("PlayFrameBySprites");
  types.Add<UIImageAnimation>("UIImageAnimation");
  types.Add<ComponentCursorMove>("ComponentCursorMove");
  types.Add<ClickSound>("ClickSound");
  types.Add<HotAir>("HotAir");
  types.Add<ParticleMask>("ParticleMask");
  types.Add<UI_Control_ScrollFlow>("UI_Control_ScrollFlow");
  types.Add<UI_Control_ScrollFlow_Item>("UI_Control_ScrollFlow_Item");
}
