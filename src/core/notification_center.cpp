/*
 * Turns enum events into the text names that the shared listener table is keyed by.
 */
#include "core/notification_center.h"

#include "engine/runtime.h"

namespace {
// The number, not the enumerator's name: RefreshGlod becomes "1", so keys follow the enum's order.
std::string Key(NotificationName name) { return std::to_string(static_cast<int>(name)); }
}  // namespace

NotificationCenter& NotificationCenter::Instance() { return engine::Global<NotificationCenter>(); }

void NotificationCenter::addObserver(ListenerAction action, const ListenerOwner& owner, NotificationName name) {
  notifyDic_[Key(name)].push_back({owner, std::move(action)});
}

void NotificationCenter::DoNotificationCenter(NotificationName name, const std::any& argument) {
  notifyDic_.Send(Key(name), argument);
}
