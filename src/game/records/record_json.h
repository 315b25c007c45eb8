#pragma once

#include <memory>

#include "core/json_util.h"

// A shared record is stored as the record itself. Heavy, like json_util.h: include it from .cpp files.
template <QuorVia::Core::JsonRecord Record>
struct nlohmann::adl_serializer<std::shared_ptr<Record>> {
  static void to_json(QuorVia::Core::Json& json, const std::shared_ptr<Record>& record) { json = *record; }

  static void from_json(const QuorVia::Core::Json& json, std::shared_ptr<Record>& record) {
    record = std::make_shared<Record>(json.get<Record>());
  }
};
