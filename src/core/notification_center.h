#pragma once

#include "core/listener_table.h"
#include "engine/scene/component.h"

enum class NotificationName {
  RefreshClueItem,
  RefreshGlod,
  RefreshHP,
  RefreshTipNum,
  RefreshTicketNum,
  RefreshAnalyzeQueue,
  RefreshRedIcon,
  PauseAnalyze,
  ResumeAnalyze,
  RefreshLanguage,
  RefreshGetClue,
  RefreshRestore,
  RefreshGiftAll,
  CoseGuessReason,
};

using NotCenterStruct = Listener;

// The game's observer bus. The action of a destroyed component is never called, so it may capture its owner's `this`.
class NotificationCenter {
 public:
  static NotificationCenter& Instance();

  void addObserver(ListenerAction action, const ListenerOwner& owner, NotificationName name);
  void RemoveObserver(const ListenerOwner& owner) { notifyDic_.Remove(owner); }
  void DoNotificationCenter(NotificationName name, const std::any& argument = {});

 private:
  ListenerTable notifyDic_;
};

// Takes its registrations off the bus when it is destroyed.
class NotifBase : public engine::Component {
 public:
  void OnDestroy() override { NotificationCenter::Instance().RemoveObserver(this); }
};
