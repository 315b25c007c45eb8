/*
 * Decides whether the player may go on now, and blocks the game with a window if not. IfNeedOpen
 * lets adults and white-listed players through and sends the rest to IsNotNonageTimeOpen, which
 * tests the hour first and then the day. The day needs a calendar, which WithCalendar takes from
 * the preferences or downloads, so the answer may come later than the call. Both outcomes carry
 * the same close action: Allow runs it at once, and the window keeps it until its button is
 * clicked. NonageChecker starts the same path again on return to the game.
 */
#include "services/realname/play_time_rule.h"

#include <algorithm>

#include "core/vrell_singleton.h"
#include "core/web_requests.h"
#include "engine/scene/types.h"
#include "platform/host.h"
#include "platform/log.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"
#include "services/quiet_json.h"
#include "services/realname/auth_data.h"
#include "services/realname/authentication_flow.h"
#include "services/realname/id_number.h"
#include "services/realname/real_name_windows.h"
#include "services/service_settings.h"

namespace {

constexpr const char* kCalendarPreference = "HolidayAndNotRestDay";
constexpr int kAllowedHour = 20;
constexpr int kMonday = 1;
constexpr int kThursday = 4;

DateTime LocalTime(std::int64_t time) { return DateTimeExtension::ToDateTime(time, true).value_or(DateTime()); }
std::string LocalDate(std::int64_t time) { return LocalTime(time).ToString("yyyyMMdd"); }

// A listed holiday wins over the other tests, even on a Monday. Otherwise the day must fall
// outside Monday to Thursday and not be listed as worked, so a Friday in notrestday is no play day
// either.
bool IsPlayDay(const HolidayAndNotRestDay& calendar, std::int64_t now) {
  const std::string today = LocalDate(now);
  if (std::ranges::count(calendar.holiday, today) > 0) return true;
  const int weekday = LocalTime(now).DayOfWeek();
  return (weekday < kMonday || weekday > kThursday) && std::ranges::count(calendar.notrestday, today) == 0;
}

// The callback gets nothing when there is no calendar to be had. That is not cached, so the next check asks again.
void WithCalendar(std::int64_t now, std::function<void(const std::optional<HolidayAndNotRestDay>&)> use) {
  const auto cached =
      ReadQuietly<LocalHolidayAndNotRestDay>(platform::CurrentHost().preferences.GetString(kCalendarPreference));
  if (cached && LocalDate(cached->getTime) == LocalDate(now)) {
    // A cached reply that no longer parses is passed over, and the calendar is downloaded again.
    if (const auto calendar = ReadQuietly<HolidayAndNotRestDay>(cached->msg)) return use(calendar);
  }
  const auto answer = [now, use = std::move(use)](const std::string& reply) {
    const auto calendar = ReadQuietly<HolidayAndNotRestDay>(reply);
    if (calendar) {
      // Only a reply that parses is stored, as raw text. It is stamped with the time the check
      // began, so a download that runs past midnight counts for the day before.
      platform::CurrentHost().preferences.SetString(
          kCalendarPreference, QuorVia::Core::JsonUtil::ToJson(LocalHolidayAndNotRestDay{now, reply}));
    }
    use(calendar);
  };
  QuorVia::Core::ComponentOnOwnObject<WWWRequest>("RequestRestTime")
      ->StartRoutine(WWWRequest::IRequest(ServiceSettings::Get().webHost + "/api/getHolidayDate.php", answer));
}

// The root goes before the action runs, because the action may open a window that needs it.
void Allow(const engine::Action& closeAction) {
  Authentication_Flow::DestroyRoot(false);
  engine::Call(closeAction);
}

}  // namespace

void Pop_NonageTip::Describe(engine::Type<Pop_NonageTip>& type) { type.Field("Btn_Know", &Pop_NonageTip::Btn_Know); }

int Pop_NonageTip::CalculateAge(const std::string& number) {
  return !number.empty() && Pop_Authentication::CheckChinaIDCardNumberFormat(number) ? id_number::Age(number) : 0;
}

// While the window is open a further call does nothing, and its action is dropped.
void Pop_NonageTip::IfNeedOpen(engine::Node* parent, engine::Action closeAction) {
  // Called for its effect: from the first check on, there is a checker to notice the game's
  // return.
  NonageChecker::instance();
  if (instance()) return;
  const std::string number = AuthData::GetIDNumber();
  // A player without a number is held to the minors' rule. So is one whose number is malformed,
  // since CalculateAge then gives 0, unless the white list lets the player through.
  if (number.empty() || (!Pop_Authentication::isInWhiteList() && CalculateAge(number) < id_number::kAdultAge)) {
    return IsNotNonageTimeOpen(parent, std::move(closeAction));
  }
  Allow(closeAction);
}

void Pop_NonageTip::IsNotNonageTimeOpen(engine::Node* parent, engine::Action closeAction) {
  const std::int64_t now = Q_SDK::Tools::GetServerTime();
  // Only the hour is compared, so 20:00 and 20:59 pass while 19:59 and 21:00 block at once,
  // without a need for the calendar.
  if (LocalTime(now).hour != kAllowedHour) return Open(parent, std::move(closeAction));
  WithCalendar(now, [now, closeAction, parent = engine::Ref(parent)](const auto& calendar) {
    if (instance()) return;  // a later check has blocked meanwhile
    // Without a calendar the player is blocked, even on a Saturday.
    if (calendar && IsPlayDay(*calendar, now)) return Allow(closeAction);
    // The parent may have been hidden or destroyed during the download.
    Open(parent && parent->ActiveInHierarchy() ? parent.get() : Authentication_Flow::RootTransform(), closeAction);
  });
}

void Pop_NonageTip::Open(engine::Node* parent, engine::Action closeAction) {
  // Setting the instance is what makes later checks return early.
  instance() = MakePrefab<Pop_NonageTip>("Pop_NonageTip", parent);
  instance()->closeAction = std::move(closeAction);
}

void Pop_NonageTip::OnBtn_KnowClick() {
  // The action and the root are dealt with first, since the game ends on the next line.
  engine::Shielded([this] { Closed(); });
  Q_SDK::Tools::ExitGame();
}

void Pop_NonageTip::Closed() {
  Dismiss();
  // Emptying the member as it is handed over keeps the action from running twice.
  Allow(std::exchange(closeAction, {}));
}

engine::Ref<NonageChecker> NonageChecker::instance() {
  return QuorVia::Core::ComponentOnOwnObject<NonageChecker>("NonageChecker");
}

void NonageChecker::OnApplicationPause(bool paused) {
  // Nothing waits on this check, so the action is empty. Without a stored number it is skipped, as
  // the player has not yet given an identity.
  if (!paused && !AuthData::GetIDNumber().empty()) Pop_NonageTip::IfNeedOpen(Authentication_Flow::RootTransform(), {});
}

void NonageRequest::Describe(engine::Type<NonageRequest>& type) {
  type.Field("m_Url1", &NonageRequest::m_Url1);
  type.Field("m_Button1", &NonageRequest::m_Button1);
  type.Field("m_Button2", &NonageRequest::m_Button2);
}

void NonageRequest::OnEnable() {
  BindButton(m_Button1, this, &NonageRequest::OnClickButton1);
  // Both buttons lead to the same page.
  BindButton(m_Button2, this, &NonageRequest::OnClickButton1);
}

void NonageRequest::OnDisable() {
  UnbindButton(m_Button1);
  UnbindButton(m_Button2);
}

void NonageRequest::OnClickButton1() {
  platform::LogInfo("点击 未成年通知 按钮");
  QSDK::ShowWeb(m_Url1.starts_with('/') ? ServiceSettings::Get().webHost + m_Url1 : m_Url1);
}
