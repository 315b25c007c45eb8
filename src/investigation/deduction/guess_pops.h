#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "game/records/guess.h"
#include "game/records/guess_map.h"

// A pop-up that presents one guess.
class GuessCardPop : public engine::Component {
 public:
  static void Describe(engine::Type<GuessCardPop>& type);

  engine::Ref<engine::Node> m_PopTran;
  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_DesText;

 protected:
  engine::Tween Present(const GuessDataInfo& guess);
};

// On the case-closing tab: leads into the guess's map.
class GuessItemPop : public GuessCardPop {
 public:
  static void Describe(engine::Type<GuessItemPop>& type);

  void ShowItemPop(GuessPtr guess, engine::Action action);
  void Btn_ActionClick();
  void Btn_Close();

  engine::Ref<engine::Node> m_BtnTran;
  engine::Action OnBtnClick;
  GuessMapPtr m_ItemData;
  GuessPtr m_GuessInfo;
  bool isShow = false;

 private:
  void Hide();
};

// During the closing: offers the guess as the answer.
class GuessInfoPop : public GuessCardPop {
 public:
  static void Describe(engine::Type<GuessInfoPop>& type);

  void ShowPop(const std::string& guess_id, std::function<void(const std::string&)> action);
  void Btn_Click();
  void Btn_Close();

  std::function<void(const std::string&)> OnClickCall;
  std::string m_GuessID;
};
