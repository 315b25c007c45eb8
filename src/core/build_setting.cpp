/*
 * Keeps one record of build settings, read on first use and changed by the setters, which save the
 * whole record each time. The read takes the built-in text while Save writes the source file in
 * the project, so a change holds at once in the running process through the record in memory.
 */
#include "core/build_setting.h"

#include "core/json_util.h"
#include "core/settings.h"
#include "core/storage/file_util.h"
#include "engine/runtime.h"

namespace QuorVia::Core {
namespace {

constexpr const char* kName = "BuildSet";
constexpr const char* kSourceFile = "content/settings/local/BuildSet.json";

template <class Value>
void Change(Value BuildSetting::*field, Value value) {
  BuildSetting::Setting().*field = std::move(value);
  BuildSetting::Save();
}

}  // namespace

BuildSetting& BuildSetting::Setting() {
  auto& setting = engine::Global<std::optional<BuildSetting>>();
  if (!setting) {
    const std::string text = Settings::Text(kName).value_or("");
    if (!text.empty()) setting = JsonUtil::FromJson<BuildSetting>(text, kName);
    // A default record is kept when the text is missing or broken, so the text is not parsed again
    // on later calls.
    if (!setting) setting.emplace();
  }
  return *setting;
}

void BuildSetting::SetIsDB(bool developer) { Change(&BuildSetting::db, developer ? kDeveloperBuild : 0); }
void BuildSetting::SetIsAppBundle(bool appBundle) { Change(&BuildSetting::isAppBundle, appBundle); }
void BuildSetting::SetCustomArgs(std::string arguments) { Change(&BuildSetting::customArgs, std::move(arguments)); }
void BuildSetting::SetExpirationTime(std::int64_t time) { Change(&BuildSetting::expTime, time); }
void BuildSetting::SetPrivacyUrl(std::string url) { Change(&BuildSetting::privacyUrl, std::move(url)); }
void BuildSetting::SetTermsUrl(std::string url) { Change(&BuildSetting::termsUrl, std::move(url)); }

void BuildSetting::Save() {
  FileUtil::WriteFileInProject(kSourceFile, Settings::WithLoopbackMark(JsonUtil::ToJson(Setting())));
}

}  // namespace QuorVia::Core
