/*
 * Copies an object by writing it to JSON and reading it back, so only what survives that round
 * trip is kept.
 */
#pragma once

#include "core/json_util.h"
#include "core/kelvo_extensions.h"
#include "platform/log.h"

template <class T>
std::optional<T> KelvoExtensions::CloneObj(const T& object) {
  using QuorVia::Core::JsonUtil;
  try {
    return JsonUtil::FromJson<T>(JsonUtil::ToJson(object));
  } catch (const std::exception& error) {
    /* A std::exception from either half of the round trip ends here, so the caller must handle an
       empty result. */
    platform::LogError(std::string("Clone 失败 ") + error.what());
    return std::nullopt;
  }
}
