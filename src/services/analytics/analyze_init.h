#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/analytics/event_parameters.h"

// Starts analytics and the crash reporter, once a run.
class AnalyzeInit {
 public:
  static void Init();
};

// On channels that need the player's name verified, this waits for the verification to call it.
class TalkingDataInit {
 public:
  static void Init();
};

// This build carries neither of these two: they only check that no id is configured for them.
class UmengInit {
 public:
  static void Init();
};

class BeaconAction {
 public:
  static constexpr bool m_isInit = false;

  static void Init();
  static void Event(const std::string& /*actionId*/, const EventParameters& /*parameters*/) {}
};

class UmengAndroidLifeCycleCallBack : public engine::Component {};
