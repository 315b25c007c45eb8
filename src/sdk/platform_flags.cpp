/*
 * Answers which platform and edition the game runs as. Some answers are asked of Tools on each
 * call; the others are read from one shared Flags record that the setters fill, and hold its
 * defaults until then.
 */
#include "sdk/platform_flags.h"

#include <array>
#include <string>

#include "core/log.h"
#include "sdk/tools.h"

namespace Q_SDK {
namespace {

// Indexed by PlatformEnum, so the order must follow that enum. The texts are used only for the
// log.
constexpr std::array kPlatformNames = {"DRELL", "IOS_cn", "IOS_GP", "Morsk_cn", "Other"};

struct Flags {
  bool morskOverseas = false;
  bool drell = false;
  PlatformEnum kind = PlatformEnum::DRELL;
};

}  // namespace

bool Platform::IsRuntimeAndroid() { return Tools::GetPlatformName() == "Android"; }
// GetChannelID is compared as a plain number, so the enumerator is cast to its value, 40.
bool Platform::IsGooglePlay() { return Tools::GetChannelID() == static_cast<int>(ChannelID::C_GooglePlay); }
bool Platform::IsDebug() { return Tools::IsDev(); }

bool Platform::IsMorsk_overseas() { return engine::Global<Flags>().morskOverseas; }
void Platform::SetIsMorsk_overseas(bool value) { engine::Global<Flags>().morskOverseas = value; }
bool Platform::IsDrell() { return engine::Global<Flags>().drell; }
void Platform::SetIsDrell(bool value) { engine::Global<Flags>().drell = value; }
PlatformEnum Platform::GetPlatformEnum() { return engine::Global<Flags>().kind; }

void Platform::SetPlatformEnum(PlatformEnum kind) {
  // The name lookup comes before the store: at() throws for a value beyond the table, and the old
  // kind then stays.
  Log::i(std::string("==设置PlatformEnum:") + kPlatformNames.at(static_cast<size_t>(kind)));
  engine::Global<Flags>().kind = kind;
}

}  // namespace Q_SDK
