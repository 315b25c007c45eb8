/*
 * Registers the component classes of the analysis window, the deduction maps and the closing of a
 * case with the engine's type table, each under a text name. It keeps no state of its own: it only
 * fills the table that the caller passes in.
 */
#include "investigation/inquiry_components.h"

#include "engine/scene/types.h"
#include "investigation/analysis/analyze_item.h"
#include "investigation/analysis/analyze_panel.h"
#include "investigation/analysis/analyze_queue_item.h"
#include "investigation/analysis/analyze_tip.h"
#include "investigation/analysis/ask_item.h"
#include "investigation/analysis/clue_item.h"
#include "investigation/analysis/quick_analy_pop.h"
#include "investigation/analysis/role_panel.h"
#include "investigation/analysis/window_analyze.h"
#include "investigation/closecase/choose_role.h"
#include "investigation/closecase/close_case_panel.h"
#include "investigation/closecase/close_case_pops.h"
#include "investigation/closecase/flow_banners.h"
#include "investigation/closecase/flow_cards.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/deduction/guess_pops.h"
#include "investigation/deduction/guess_reason_map.h"
#include "investigation/deduction/guess_reason_panel.h"
#include "investigation/deduction/map_widgets.h"
#include "investigation/deduction/reason_sel_pop.h"
#include "investigation/deduction/verify_animation.h"

// Each string equals the class name in the angle brackets. The compiler does not compare the two,
// so renaming a class leaves the old string in place without an error. Anything that looks a type
// up by its name depends on that string.
void RegisterInquiryComponents(engine::Types& types) {
  types.Add<Window_Analyze>("Window_Analyze");
  types.Add<AnalyzePanel>("AnalyzePanel");
  types.Add<ClueItem>("ClueItem");
  types.Add<AnalyzeItem>("AnalyzeItem");
  types.Add<AnalyzeQueueItem>("AnalyzeQueueItem");
  types.Add<AnalyzeTip>("AnalyzeTip");
  types.Add<QuickAnalyPop>("QuickAnalyPop");
  types.Add<RolePanel>("RolePanel");
  types.Add<AskItem>("AskItem");

  // Add is a template over the class, so a new component needs its header included above as well
  // as a line here.
  types.Add<GuessReasonPanel>("GuessReasonPanel");
  types.Add<GuessReasonMap>("GuessReasonMap");
  types.Add<ReasonMapItem>("ReasonMapItem");
  types.Add<ReasonNode>("ReasonNode");
  types.Add<ReasonNodeLv2>("ReasonNodeLv2");
  types.Add<VerifyAnimation>("VerifyAnimation");
  types.Add<ReasonSelPop>("ReasonSelPop");
  types.Add<ReasonPopSelItem>("ReasonPopSelItem");
  types.Add<GuessItemPop>("GuessItemPop");
  types.Add<GuessInfoPop>("GuessInfoPop");

  // Several names here differ by little: Window_CloseCase has an underscore while
  // WindowCloseCaseItem has none, and CloseCaseItem is another class again. Copy them exactly.
  types.Add<CloseCasePanel>("CloseCasePanel");
  types.Add<CloseCaseItem>("CloseCaseItem");
  types.Add<Window_CloseCase>("Window_CloseCase");
  types.Add<WindowCloseCaseItem>("WindowCloseCaseItem");
  types.Add<SelGuessItem>("SelGuessItem");
  types.Add<CloseCaseReasonItem>("CloseCaseReasonItem");
  types.Add<GuessShowAnim>("GuessShowAnim");
  types.Add<SelGuessSucAnim>("SelGuessSucAnim");
  types.Add<CloseCaseSucAnim>("CloseCaseSucAnim");
  types.Add<ChooseRole>("ChooseRole");
  types.Add<ChooseRolePop>("ChooseRolePop");
  types.Add<VideoGoPop>("VideoGoPop");
  types.Add<CloseCaseExitPop>("CloseCaseExitPop");
}
