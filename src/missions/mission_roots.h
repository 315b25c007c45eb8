/*
 * Declares a root type for each of ten missions, with overrides only where one departs from the
 * shared behaviour.
 */
#pragma once

#include "missions/mission_base.h"

class Mission1 : public MissionBase {
 public:
  void Awake() override;
};

class Mission2 : public MissionBase {
 public:
  void Open() override;
};

class Mission3 : public MissionBase {
 public:
  // Needed because Mission3 adds a field; the other roots here have none.
  static void Describe(engine::Type<Mission3>& type);

  void Open() override;

  engine::Ref<engine::Node> m_Rain;
};

// From the fourth on, a mission reports its own beginning in place of a user level.
class ReportedMission : public MissionBase {
 public:
  void Open() override;
};

// Adds nothing to its base, but gives the mission a type of its own.
class Mission4 : public ReportedMission {};
class Mission5 : public ReportedMission {};

class Mission6 : public ReportedMission {
 public:
  void CheckGetClue() override;
};

class Mission7 : public ReportedMission {};
class Mission8 : public ReportedMission {};

class Mission9 : public ReportedMission {
 public:
  void CheckGetClue() override;
};

class Mission10 : public ReportedMission {};
