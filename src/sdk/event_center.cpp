/*
 * Delivers events by text name through one shared listener table. Enum names are first turned into
 * their text, so a listener added by enum also hears an event sent by the same text.
 */
#include "sdk/event_center.h"

#include <array>

#include "engine/runtime.h"

namespace Q_SDK {
namespace {

// Indexed by EventCenterName, so the order must match the enum. The assertion below checks only
// the count; two swapped names would still compile.
constexpr std::array kEventNames = {
    "PlayVideoName",
    "PlayInterstitialName",
    "RewardComplete",
    "RewardClose",
    "RewardFail",
    "InterstitialClose",
    "AdClose",
    "PlayAd",
    "TopOnEcpm",
    "UserInfo",
    "LoginOut",
    "SwitchAccount",
    "IDFA",
    "LanguageChanged",
    "OnUserDataSignError",
    "Ecpm",
    "ADSourceName",
};
static_assert(kEventNames.size() == static_cast<size_t>(EventCenterName::ADSourceName) + 1);

struct Bus {
  ListenerTable notifyDic;
};

ListenerTable& Table() { return engine::Global<Bus>().notifyDic; }

}  // namespace

// at() throws std::out_of_range for a value beyond the table.
EventCenter::Name::Name(EventCenterName name) : text(kEventNames.at(static_cast<size_t>(name))) {}

void EventCenter::AddEvent(const ListenerOwner& target, const Name& name, ListenerAction action) {
  Table()[name.text].push_back({target, std::move(action)});
}

// Clears the listeners of every owner under this name, not just those of the target.
void EventCenter::SetEvent(const ListenerOwner& target, const Name& name, ListenerAction action) {
  Table()[name.text].clear();
  AddEvent(target, name, std::move(action));
}

void EventCenter::RemoveEvent(const ListenerOwner& target) { Table().Remove(target); }

void EventCenter::SendEvent(const Name& name, const std::any& argument) {
  Table().Send(name.text, argument);
  // Runs after the send, so listeners whose target died during it are dropped as well.
  std::erase_if(Table()[name.text], [](const Listener& listener) { return !listener.IsAlive(); });
}

// The pointer form of any_cast gives null on a mismatch instead of throwing. It matches exact
// types only: a string literal arrives as const char* and is found, while a char* or a number
// gives an empty text.
std::string EventCenter::TextOf(const std::any& argument) {
  if (const auto* text = std::any_cast<std::string>(&argument)) return *text;
  if (const auto* view = std::any_cast<std::string_view>(&argument)) return std::string(*view);
  if (const auto* literal = std::any_cast<const char*>(&argument)) return *literal;
  return {};
}

}  // namespace Q_SDK
