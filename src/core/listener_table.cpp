#include "core/listener_table.h"

void ListenerTable::Remove(const ListenerOwner& owner) {
  for (auto& [name, list] : lists_) {
    std::erase_if(list, [&](const Listener& listener) { return listener.regTaget == owner; });
  }
}

void ListenerTable::Send(const std::string& name, const std::any& argument) {
  const std::vector<Listener>& list = lists_[name];
  // By index and through a copy: a listener may change the list.
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].IsAlive()) engine::Call(list[i].action, argument);
  }
}
