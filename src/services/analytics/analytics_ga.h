#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/event_parameters.h"

// The analytics service that the application has plugged in.
class TalkingDataGA {
 public:
  static void SetSink(std::shared_ptr<platform::AnalyticsSink> sink);
  static platform::AnalyticsSink& Sink();
};

// A further receiver of events.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void Init() = 0;
  virtual void OnEvent(const std::string& actionId) = 0;
  virtual void OnEvent(const std::string& actionId, const std::string& value) = 0;
  virtual void OnEvent(const std::string& actionId, const EventParameters& parameters) = 0;
};

// Sends an event to the analytics service and to every receiver.
class AnalyticsGA {
 public:
  static void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics);

  static void OnEvent(const std::string& actionId, const EventParameters& parameters);
  // After the form above, each receiver hears these two in their own form as well.
  static void OnEvent(const std::string& eventId);
  static void Event(const std::string& eventId, const std::string& value);

  static void ChapterCompleted(const std::string& chapterID);
  static void OnBegin(const std::string& missionId) { OnEvent("任务开始_" + missionId); }
  static void OnCompleted(const std::string& missionId) { OnEvent("任务完成_" + missionId); }
  static void OnFailed(const std::string& missionId) { OnEvent("任务失败_" + missionId); }

  // These go to the service alone. A level is sent only when it is the highest so far.
  static void SetLevel(int level);
  static void SkipGame(const std::string& eventID);
  static void BuyTip(const std::string& eventID);
  static void OnEventReward(const std::string& parameter);
  static void OnPageBegin(const std::string& pageName) { TalkingDataGA::Sink().OnPageBegin(pageName); }
  static void OnPageEnd(const std::string& pageName) { TalkingDataGA::Sink().OnPageEnd(pageName); }
};
