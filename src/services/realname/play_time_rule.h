#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/service_window.h"

// The calendar service's reply. Dates are "yyyyMMdd".
struct HolidayAndNotRestDay {
  std::vector<std::string> holiday;
  std::vector<std::string> notrestday;  // weekend days that are worked

  void JsonFields(auto& field) {
    field("holiday", holiday);
    field("notrestday", notrestday);
  }
};

// The reply as it is cached, for the day of its download.
struct LocalHolidayAndNotRestDay {
  std::int64_t getTime = 0;
  std::string msg;

  void JsonFields(auto& field) {
    field("getTime", getTime);
    field("msg", msg);
  }
};

// A minor may play from 20:00 to 20:59 on Fridays, weekends and holidays. At any other time this window ends the game.
class Pop_NonageTip : public SingleWindow<Pop_NonageTip> {
 public:
  static void Describe(engine::Type<Pop_NonageTip>& type);
  // 0 for a number that is not well formed.
  static int CalculateAge(const std::string& number);
  static void IfNeedOpen(engine::Node* parent, engine::Action closeAction);
  static void IsNotNonageTimeOpen(engine::Node* parent, engine::Action closeAction);
  static void Open(engine::Node* parent, engine::Action closeAction);

  void OnEnable() override { BindButton(Btn_Know, this, &Pop_NonageTip::OnBtn_KnowClick); }
  void OnDisable() override { UnbindButton(Btn_Know); }
  void OnBtn_KnowClick();

 private:
  void Closed();

  engine::Ref<engine::Button> Btn_Know;
  engine::Action closeAction;
};

// Applies the rule again whenever the game comes back from the background.
class NonageChecker : public engine::Component {
 public:
  // Made on first use.
  static engine::Ref<NonageChecker> instance();
  void OnApplicationPause(bool paused) override;
};

// Links to the notice behind the rule.
class NonageRequest : public engine::Component {
 public:
  static void Describe(engine::Type<NonageRequest>& type);
  void OnEnable() override;
  void OnDisable() override;
  void OnClickButton1();

 private:
  std::string m_Url1;  // one that begins with '/' is a page of the maker's web host
  engine::Ref<engine::Button> m_Button1;
  engine::Ref<engine::Button> m_Button2;
};
