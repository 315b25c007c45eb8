#include "core/json_util.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace QuorVia::Core {
namespace {
constexpr int kIndent = 2;
constexpr int kOneLine = -1;
}  // namespace

std::string JsonUtil::WarnOfNull() {
  platform::LogWarning("--------JsonUtil.ToJson object is NULL--------");
  return {};
}

std::string JsonUtil::Write(const Json& json, bool indent, std::string_view fileName) {
  if (json.is_null()) return WarnOfNull();
  try {
    return json.dump(indent ? kIndent : kOneLine);
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("[{}]--对象转成json字符串 异常--{}", fileName, error.what()));
  }
}

std::optional<Json> JsonUtil::Parse(std::string_view text, std::string_view fileName) {
  if (text.empty()) {
    platform::LogWarning("--------JsonUtil.FormJson json string is NULL--------");
    return std::nullopt;
  }
  try {
    Json json = Json::parse(text);
    if (!json.is_null()) return std::optional<Json>(std::in_place, std::move(json));
  } catch (const Json::exception& error) {
    LogUnreadable(fileName, error);
  }
  return std::nullopt;
}

void JsonUtil::LogUnreadable(std::string_view fileName, const std::exception& error) {
  platform::LogInfo(fmt::format("{}-----json字符串序列化为对象 异常-----{}", fileName, error.what()));
}

}  // namespace QuorVia::Core
