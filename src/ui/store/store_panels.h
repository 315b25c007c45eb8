#pragma once

#include <vector>

#include "ui/store/store_items.h"

class StorePanel : public engine::Component {
 public:
  // Rebuilds the texts of its items.
  void Open();

 protected:
  std::vector<engine::Ref<StoreItemBase>> items_;
};

class StoreHpPanel : public StorePanel {
 public:
  static void Describe(engine::Type<StoreHpPanel>& type);

  engine::Ref<StoreHpItem> m_GuideFreeItem;
};

class StoreGoldPanel : public StorePanel {
 public:
  static void Describe(engine::Type<StoreGoldPanel>& type);
};

class StoreTipPanel : public StorePanel {
 public:
  static void Describe(engine::Type<StoreTipPanel>& type);
};

class StoreTicketsPanel : public StorePanel {
 public:
  static void Describe(engine::Type<StoreTicketsPanel>& type);

  void Btn_TipClick();

  engine::Ref<engine::Node> m_TipObj;
};

// The free channel's only panel: a video item for each good, in the order of the tabs.
class StoreFreePanel : public StorePanel {
 public:
  static void Describe(engine::Type<StoreFreePanel>& type);

  // Points at that good's item.
  void ShowType(int tab);
  void OnValueVhanged() {}
};

class StoreFreeWeakGuide : public engine::Component {
 public:
  static void Describe(engine::Type<StoreFreeWeakGuide>& type);
  static void HideAll();

  void Start() override;
  void OnDestroy() override;

  void ShowWeakGuide();
  void HideWeakGuide();

  engine::Ref<engine::Node> m_WeakGuide;
};
