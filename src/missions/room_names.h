#pragma once

#include <array>
#include <string_view>

// Rooms that the game's code opens by name rather than by a button in the scene. The packer reads the list below to
// know that such a room is reachable, so a room that the code opens is named here, once.
namespace rooms {

inline constexpr const char* kMainPanel = "MainPanel";
inline constexpr const char* kAlleyPanel = "AlleyPanel";
inline constexpr const char* kM10EndPanel = "M10EndPanel";
inline constexpr const char* kM10LivingRoomPanel = "M10客厅Panel";
inline constexpr const char* kM4PortPanel = "M4PortPanel";
inline constexpr const char* kM6BedroomPanel = "M6卧室Panel";
inline constexpr const char* kM6RiversidePanel = "M6河边Panel";
inline constexpr const char* kM7MapPanel = "M7地图Panel";
inline constexpr const char* kM9FactoryPanel = "M9厂房Panel";
inline constexpr const char* kPanelEnd1 = "PanelEnd1";
inline constexpr const char* kRoomPanel2st = "RoomPanel_2st";
inline constexpr const char* kStagePanel = "StagePanel";
inline constexpr const char* kCorridor = "过道";

inline constexpr std::array<std::string_view, 12> kOpenedByCode{
    kAlleyPanel, kM10EndPanel,    kM10LivingRoomPanel, kM4PortPanel,  kM6BedroomPanel, kM6RiversidePanel,
    kM7MapPanel, kM9FactoryPanel, kPanelEnd1,          kRoomPanel2st, kStagePanel,     kCorridor};

}  // namespace rooms
