#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "game/records/reason.h"

// A verified guess in the closing's list of answers.
class WindowCloseCaseItem : public engine::Component {
 public:
  static void Describe(engine::Type<WindowCloseCaseItem>& type);

  void SetGuessID(const std::string& gID);
  void Btn_ItemTouch();
  void Clear();

  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Text> m_NameText;
  std::function<void(const std::string&)> OnItemClick;
  engine::Ref<engine::Text> m_Text;  // The id, for developers.
  std::string m_GueesID;
};

// The chosen guess, thrown at the person who asked.
class SelGuessItem : public engine::Component {
 public:
  static constexpr int kWrong = 1;
  static constexpr int kRight = 2;

  static void Describe(engine::Type<SelGuessItem>& type);

  void SetGuessID(const std::string& gID);
  // The first action runs when the card lands, the second when it has gone.
  void PlayAnim(int type, engine::Action cCall, engine::Action endCall);

  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Text> m_Text;  // The id, for developers.
  std::string m_GueesID;
  engine::Tween m_Sequence;
  engine::Action m_EndCall;
  engine::Action m_CenterCall;

 private:
  void End();
};

class CloseCaseReasonItem : public engine::Component {
 public:
  static void Describe(engine::Type<CloseCaseReasonItem>& type);

  void SetReason(ReasonPtr reason);
  void Btn_ItemClick() {}

  engine::Ref<engine::Image> m_IconImage;
  ReasonPtr m_Reason;
};
