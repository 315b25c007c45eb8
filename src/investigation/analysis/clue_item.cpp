/*
 * Draws one clue as a list cell and keeps its countdown running. Refresh binds a clue and derives
 * the icon from the clue's flags through StateOf, so a flag changed elsewhere shows only after
 * UpdateItem or a RefreshClueItem notification. Clicks go out through OnSelCallBack, and the owner
 * decides what selection means. A null clue empties and hides the cell for later use.
 */
#include "investigation/analysis/clue_item.h"

#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "investigation/analysis/clue_rules.h"
#include "investigation/inquiry_support.h"

using namespace inquiry;

namespace {

constexpr engine::Color kSelectedGrey{0.5F, 0.5F, 0.5F, 1};

// The order of the tests matters. A kAsk clue with StateAnalyze 1 and StateAsk 0 is ResultReady
// until viewed, then AskNeeded, or None while its role is missing; once StateAsk is 1 the first
// test makes it Done, viewed or not.
ClueItem::State StateOf(const Clue& clue) {
  using State = ClueItem::State;
  const bool asks = clue.AnalyzeOrAsk == Clue::kAsk;
  if (asks && clue.StateAsk == 1) return State::Done;
  if (clue.StateAnalyze != 1) return clue.isNew ? State::New : State::None;
  if (!clue.IsView) return State::ResultReady;
  if (!asks) return State::Done;
  return GameDataManager::GetMissionRoleByID(clue.RoleID) ? State::AskNeeded : State::None;
}

}  // namespace

void ClueItem::Describe(engine::Type<ClueItem>& type) {
  type.Field("m_Icon", &ClueItem::m_Icon);
  type.Field("m_BG", &ClueItem::m_BG);
  type.Field("m_SelImage", &ClueItem::m_SelImage);
  type.Field("m_Text", &ClueItem::m_Text);
  type.Field("m_TimeText", &ClueItem::m_TimeText);
  type.Field("m_FenXiOKImage", &ClueItem::m_FenXiOKImage);
  type.Field("m_ViewImage", &ClueItem::m_ViewImage);
  type.Field("m_NewImage", &ClueItem::m_NewImage);
  type.Field("m_AskImage", &ClueItem::m_AskImage);
  type.Field("m_RedIcon", &ClueItem::m_RedIcon);
  type.Field("m_TextID", &ClueItem::m_TextID);
  type.Handler("Btn_ItemClick", &ClueItem::Btn_ItemClick);
}

void ClueItem::Awake() {
  Observe(this, NotificationName::RefreshClueItem, [this] { UpdateItem(); });
  Observe(this, NotificationName::ResumeAnalyze, [this] { ResumeProgrees(); });
  Observe(this, NotificationName::PauseAnalyze, [this] { PauseProgrees(); });
}

void ClueItem::OnDestroy() { StopObserving(this); }

// Takes the pointer by value because UpdateItem passes m_Info itself, which is assigned again
// here.
void ClueItem::Refresh(CluePtr clue) {
  if (!clue) return Clear();
  m_Info = std::move(clue);
  IsAnalyze = false;
  SetPicture(m_Icon, m_Info->ID);
  m_Text->SetTextId(m_Info->NameID);
  Show(this, true);
  Show(m_RedIcon, m_Info->isNewAsk);
  RefreshStateIcon(StateOf(*m_Info));
  Show(m_TextID, GameDataManager::Instance().IsDebugTest);
  m_TextID->SetText(m_Info->ID);
}

void ClueItem::UpdateItem() {
  if (!m_Info) return;
  Refresh(m_Info);
  // Refresh has just reset the flag, so it is copied from the clue afterwards.
  IsAnalyze = m_Info->IsAnalyze;
}

void ClueItem::RefreshStateIcon(State state) {
  // Wipes the countdown on every redraw; FixedUpdate writes it back on its next run if the
  // analysis is going and not paused.
  m_TimeText->SetText({});
  Show(m_FenXiOKImage, state == State::Done);
  Show(m_ViewImage, state == State::ResultReady);
  Show(m_NewImage, state == State::New);
  Show(m_AskImage, state == State::AskNeeded);
}

void ClueItem::Clear() {
  m_Info = nullptr;
  m_Icon->sprite = nullptr;
  m_Text->SetText({});
  RefreshStateIcon(State::None);
  IsAnalyze = false;
  Show(this, false);
}

void ClueItem::Select() {
  m_BG->color = kSelectedGrey;
  Show(m_SelImage, true);
}

void ClueItem::UnSelect() {
  m_BG->color = engine::Color::White();
  Show(m_SelImage, false);
}

void ClueItem::Btn_ItemClick() {
  PlayEffect(SoundName::button);
  engine::Call(OnSelCallBack, this);
  // The callback may have redrawn and saved the cell with isNewAsk still set, so the flag, the
  // icon and the save are dealt with again here. This also covers a click on the cell already
  // selected, which SelectClue ignores.
  if (!m_Info || !m_Info->isNewAsk) return;
  m_Info->isNewAsk = false;
  Show(m_RedIcon, false);
  GameDataManager::SaveMissionClues();
}

void ClueItem::FixedUpdate() {
  // Pausing freezes only the label, as the finish time is left alone.
  if (isPause || !m_Info || !m_Info->IsAnalyze) return;
  const float left = SecondsLeft(*m_Info);
  std::string time = left < 0 ? std::string() : CountdownText(left);
  // The text changes about once a second, far less often than this runs, so equal text is not set
  // again.
  if (time != m_TimeText->GetText()) m_TimeText->SetText(std::move(time));
}
