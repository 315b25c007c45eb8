#pragma once

#include <functional>
#include <vector>

#include "missions/puzzles/lock_base.h"

// One piece of a picture. Its button calls Btn_ClickImage.
class SwapItem : public engine::Component {
 public:
  static void Describe(engine::Type<SwapItem>& type);

  void Btn_ClickImage();
  void Select();
  void Clear();

  engine::Ref<engine::Image> m_SelImage;
  int m_RightPosIndex = 0;
  int m_PosIndex = 0;
  std::function<void(SwapItem*)> m_Action;
};

// A picture in pieces, put together by swapping two at a time.
class SwapOperationPop : public LockBase {
 public:
  static void Describe(engine::Type<SwapOperationPop>& type);

  void OpenInit() override;
  void CloseInit() override;
  void Btn_ClickImage(SwapItem* piece);
  // Opens the lock when every piece is in its place.
  bool CheckOk();

  std::vector<engine::Ref<SwapItem>> m_SwapImages;
  std::vector<engine::Vec2> m_Poss;  // By slot.
  engine::Ref<SwapItem> m_SelItem;
};
