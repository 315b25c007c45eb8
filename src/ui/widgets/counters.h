#pragma once

#include <string>

#include "core/notification_center.h"
#include "engine/engine.h"
#include "ui/store/store_tab.h"

// Shows how much of a good the player has. With a button on its node it opens the store on that good.
class CounterItem : public NotifBase {
 public:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Start() override;

 protected:
  CounterItem(StoreTab good, NotificationName change) : good_(good), change_(change) {}
  virtual std::string Label() const;

  engine::Ref<engine::Text> label_;

 private:
  void Refresh();

  StoreTab good_;
  NotificationName change_;
};

// Also counts down to the next point.
class HpItem : public CounterItem {
 public:
  static void Describe(engine::Type<HpItem>& type);
  HpItem() : CounterItem(kHpTab, NotificationName::RefreshHP) {}

  void Update() override;

  engine::Ref<engine::Text> m_TimeText;
  engine::Ref<engine::Node> m_TimeObj;

 private:
  std::string Label() const override;

  float OnceTimer = 0;
};

class GoldItem : public CounterItem {
 public:
  static void Describe(engine::Type<GoldItem>& type);
  GoldItem() : CounterItem(kGoldTab, NotificationName::RefreshGlod) {}
};

class TipItem : public CounterItem {
 public:
  static void Describe(engine::Type<TipItem>& type);
  TipItem() : CounterItem(kTipTab, NotificationName::RefreshTipNum) {}
};

class TicketsItem : public CounterItem {
 public:
  static void Describe(engine::Type<TicketsItem>& type);
  TicketsItem() : CounterItem(kTicketTab, NotificationName::RefreshTicketNum) {}
};
