/*
 * Declares the daily gift window and its items. Each item holds its own gift kind and amount,
 * while the window decides which item is due.
 */
#pragma once

#include <vector>

#include "ui/window_manager.h"

// In the order of the store's tabs.
enum class GiftType { Gift_HP, Gift_Gold, Gift_Tip, Gift_Ticket };
std::span<const std::string_view> EnumNames(GiftType);

class DayGiftItem : public engine::Component {
 public:
  static void Describe(engine::Type<DayGiftItem>& type);

  void Start() override;

  void ShowAlreadySign();
  void ShowCanGet();
  void Clear();
  void GetSignGift();

  // The kind and amount are registered in Describe, so these defaults apply only where nothing
  // else is set.
  GiftType m_GiftType = GiftType::Gift_HP;
  int m_GetNum = 1;
  engine::Ref<engine::Image> m_ImageGet;
  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::Text> m_GetNumText;
  engine::Ref<engine::Image> m_CanGetImg;
};

// Seven gifts, one a day.
class Window_Gift : public Window<Window_Gift, WindowName::Window_Gift> {
 public:
  static void Describe(engine::Type<Window_Gift>& type);

  void Open() override;
  void Close() override;

  void RefUI();
  void Btn_GetGift();

  // The order is the order of days: SignDay is used directly as the index.
  std::vector<engine::Ref<DayGiftItem>> mItems;
  engine::Ref<engine::Image> m_GetBtnObj;
};
