#pragma once

#include <string>

enum class MissionName {
  Mission1,
  Mission2,
  Mission3,
  Mission4,
  Mission5,
  Mission6,
  Mission7,
  Mission8,
  Mission9,
  Mission10
};

inline constexpr int kMissionCount = 10;

// 1 for Mission1.
constexpr int MissionNumber(MissionName mission) { return static_cast<int>(mission) + 1; }
constexpr MissionName MissionOfNumber(int number) { return static_cast<MissionName>(number - 1); }

// "Mission1": names the mission's template, its bundles and its saves. A value that names no mission (the title
// loads 11, and 10 means all solved) gives its bare index.
inline std::string ToString(MissionName mission) {
  const int index = static_cast<int>(mission);
  return index >= 0 && index < kMissionCount ? "Mission" + std::to_string(index + 1) : std::to_string(index);
}
