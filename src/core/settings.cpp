/*
 * Serves built-in texts by name, from an override if there is one and else from the packed asset,
 * and fills in the loopback address on the way out. The overrides and the address function sit in
 * one engine-wide state, so changing them affects later calls of Text. The cipher keys come
 * through the same path but are kept after the first read.
 */
#include "core/settings.h"

#include <map>

#include "core/json_util.h"
#include "core/text.h"
#include "engine/bundles/bundle.h"
#include "engine/runtime.h"
#include "platform/log.h"

namespace {

constexpr std::string_view kLoopbackMark = "${loopback}";

struct SettingsState {
  std::function<std::string()> loopbackAddress;
  std::map<std::string, std::optional<std::string>, std::less<>> overrides;
};

std::optional<std::string> RawText(std::string_view name) {
  const auto& overrides = engine::Global<SettingsState>().overrides;
  // An override without a text is returned too, which makes the name count as missing even if an
  // asset exists.
  if (const auto found = overrides.find(name); found != overrides.end()) return found->second;
  const engine::TextAssetPtr asset = engine::LoadResource<engine::TextAsset>(name);
  if (!asset) return std::nullopt;
  return asset->text;
}

}  // namespace

std::optional<std::string> Settings::Text(std::string_view name) {
  std::optional<std::string> raw = RawText(name);
  const auto& address = engine::Global<SettingsState>().loopbackAddress;
  // Without an address function the mark stays in the text.
  if (!raw || !address || !text::Contains(*raw, kLoopbackMark)) return raw;
  return text::ReplaceAll(*raw, kLoopbackMark, address());
}

std::string Settings::WithLoopbackMark(const std::string& text) {
  const auto& address = engine::Global<SettingsState>().loopbackAddress;
  return address ? text::ReplaceAll(text, address(), kLoopbackMark) : text;
}

void Settings::SetLoopbackAddress(std::function<std::string()> address) {
  engine::Global<SettingsState>().loopbackAddress = std::move(address);
}

void Settings::Override(std::string_view name, std::optional<std::string> text) {
  engine::Global<SettingsState>().overrides[std::string(name)] = std::move(text);
}

const CipherKeys& CipherKeys::Get() {
  auto& keys = engine::Global<std::optional<CipherKeys>>();
  // Once filled, the keys stay for the run, so a later Override of "CipherKeys" changes nothing. A
  // text that is no JSON object leaves empty keys and is logged once.
  if (!keys) {
    // Not through JsonUtil: a parser's complaint quotes the text, and no key may reach the log.
    const auto json = QuorVia::Core::Json::parse(Settings::Text("CipherKeys").value_or(""), nullptr, false);
    if (!json.is_object()) platform::LogError("The setting CipherKeys is missing or broken");
    keys = json.is_object() ? json.get<CipherKeys>() : CipherKeys();
  }
  return *keys;
}
