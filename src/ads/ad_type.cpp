#include "ads/ad_type.h"

#include <algorithm>

namespace Q_SDK {

std::string ToString(ADTYPE type) {
  const auto entry = std::ranges::find(kAdTypes, type, &AdTypeName::type);
  return entry == kAdTypes.end() ? std::to_string(static_cast<int>(type)) : std::string(entry->name);
}

std::optional<ADTYPE> ParseAdType(std::string_view name) {
  const auto entry = std::ranges::find(kAdTypes, name, &AdTypeName::name);
  return entry == kAdTypes.end() ? std::nullopt : std::optional(entry->type);
}

}  // namespace Q_SDK
