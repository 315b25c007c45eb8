#include "core/kelvo_extensions.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <regex>

#include <fmt/format.h>

#include "core/date_time.h"
#include "core/log.h"
#include "core/text.h"
#include "core/type_name.h"
#include "engine/animation/animation.h"
#include "sdk/tools.h"

using engine::Node;

namespace {

constexpr float kFullChannel = 255;
constexpr float kPalest = 200 / kFullChannel;
constexpr Node* kNotFound = nullptr;

Node* IfNamed(Node* node, std::string_view name) { return node->name == name ? node : nullptr; }
Node* IfTagged(Node* node, std::string_view tag) { return node->tag == tag ? node : nullptr; }

}  // namespace

Node* KelvoExtensions::FindChild_ByName(Node* node, std::string_view name) {
  return BFSVisit(node, IfNamed, name, kNotFound);
}

Node* KelvoExtensions::FindChild_ByTag(Node* node, std::string_view tag) {
  return BFSVisit(node, IfTagged, tag, kNotFound);
}

Node* KelvoExtensions::FindChildSceneObjectByName(Node* node, std::string_view name) {
  return DFSVisit(node, IfNamed, name, kNotFound);
}

Node* KelvoExtensions::GetChildByName(Node* node, std::string_view name, bool recursive, bool includeInactive) {
  for (Node* child : node->Children()) {
    if (!includeInactive && !child->ActiveSelf()) continue;
    if (child->name == name) return child;
    if (Node* found = recursive ? GetChildByName(child, name, true, includeInactive) : nullptr) return found;
  }
  return nullptr;
}

void KelvoExtensions::ReportMissingChild(std::string_view path) {
  Log::e(fmt::format("Transform is null, name = {}", path));
}

void KelvoExtensions::ReportMissingDescendant(std::string_view name, const Node& start) {
  Log::e(fmt::format("cann't find child transform {} in {}", name, start.name));
}

void KelvoExtensions::ReportMissingComponent(const std::type_info& type) {
  Log::e("Component is null, type = " + ShortTypeName(type));
}

void KelvoExtensions::InitTransformLocal(Node* node) {
  Reset(node);
  node->rotation = 0;
}

void KelvoExtensions::Reset(Node* node) {
  if (!node) return;
  node->SetLocalPosition({});
  node->scale = {1, 1};
}

void KelvoExtensions::RemoveAllChild(Node* node, const Node* excluded, bool immediate) {
  const std::vector<Node*> children = node->Children();
  for (Node* child : std::views::reverse(children)) {
    if (child != excluded) (immediate ? engine::DestroyImmediate : engine::Destroy)(child);
  }
}

void KelvoExtensions::PlayLastFrame(engine::Animation* animation) {
  if (!animation) return;
  animation->speed = 1;
  animation->Play();
  animation->Seek(animation->Length());
}

void KelvoExtensions::SetActive(const engine::Component* element, bool active) {
  if (element) SetActiveTry(element->node(), active);
}

Node* KelvoExtensions::SetActiveTry(Node* node, bool active) {
  if (node && node->ActiveSelf() != active) node->SetActive(active);
  return node;
}

void KelvoExtensions::SetAlpha(engine::Graphic* graphic, float alpha) {
  graphic->color.a = std::clamp(alpha, 0.0F, kFullChannel) / kFullChannel;
}

void KelvoExtensions::SetColor(engine::Graphic* graphic, float r, float g, float b, float a) {
  graphic->color = Q_SDK::Tools::GetColorFloat(r, g, b, a);
}

void KelvoExtensions::SetColor255(engine::Graphic* graphic, int r, int g, int b, int a) {
  graphic->color = Q_SDK::Tools::GetColor255(r, g, b, a);
}

void KelvoExtensions::SetColorHex(engine::Graphic* graphic, std::string_view color) {
  graphic->color = ToColorHex(color);
}

engine::Color KelvoExtensions::ToColorHex(std::string_view color) { return Q_SDK::Tools::GetColorHex(color); }

engine::Color KelvoExtensions::SetRandomColor(engine::Graphic* graphic) {
  const auto channels = Q_SDK::Tools::RandomSortList<float>({engine::RandomFloat(kPalest, 1), 1, kPalest});
  return graphic->color = {channels[0], channels[1], channels[2], 1};
}

int KelvoExtensions::ToInt(std::string_view text, int defaultValue) {
  if (std::ranges::count(text, '.') == 1) text = text.substr(0, text.find('.'));
  return text::ParseInt(text).value_or(defaultValue);
}

std::int64_t KelvoExtensions::ToLong(std::string_view text, std::int64_t defaultValue) {
  return text::ParseLong(text).value_or(defaultValue);
}

float KelvoExtensions::ToFloat(std::string_view text, float defaultValue) {
  return text::ParseFloat(text).value_or(defaultValue);
}

std::string KelvoExtensions::GetLastSuffix(std::string_view text, std::string_view separator) {
  const size_t at = text.rfind(separator);
  return at < text.size() ? std::string(text.substr(at + 1)) : std::string();
}

std::vector<std::string> KelvoExtensions::Split_Regex(const std::string& text, const std::string& pattern) {
  const std::regex separator(pattern);
  std::vector<std::string> pieces;
  auto start = text.begin();
  for (std::sregex_iterator match(text.begin(), text.end(), separator), end; match != end; ++match) {
    pieces.emplace_back(start, (*match)[0].first);
    start = (*match)[0].second;
  }
  pieces.emplace_back(start, text.end());
  return pieces;
}

std::string KelvoExtensions::_ToDayHourMin(std::int64_t seconds) {
  const auto total = static_cast<std::int32_t>(seconds);
  const int days = total / kSecondsPerDay;
  const int hours = total % kSecondsPerDay / kSecondsPerHour;
  const int minutes = total % kSecondsPerHour / kSecondsPerMinute;
  if (days >= 1) return fmt::format("{}天{}时", days, hours);
  if (hours >= 1) return fmt::format("{}时{}分", hours, minutes);
  if (minutes >= 1) return fmt::format("{}分{}秒", minutes, total % kSecondsPerMinute);
  return fmt::format("{}秒", total);
}

std::string KelvoExtensions::_ToMinSecond(std::int64_t seconds) {
  const auto total = static_cast<std::int32_t>(seconds);
  return fmt::format("{:0>2}:{:0>2}", total / kSecondsPerMinute, total % kSecondsPerMinute);
}

std::int64_t KelvoExtensions::ToRandomValue(const std::vector<std::int64_t>& bounds) {
  if (bounds.size() != 2) {
    Log::e("==数组长度不够或者为空");
    return 0;
  }
  const auto [low, high] = std::minmax(bounds[0], bounds[1]);
  using Limits = std::numeric_limits<std::int64_t>;
  if (high < Limits::max()) return engine::RandomInt(low, high + 1);
  return engine::RandomInt(std::max(low, Limits::min() + 1) - 1, high) + 1;
}

std::int64_t KelvoExtensions::ToRandomValue(const std::vector<std::string>& bounds) {
  std::vector<std::int64_t> numbers;
  numbers.reserve(bounds.size());
  for (const std::string& bound : bounds) numbers.push_back(ToLong(bound));
  return ToRandomValue(numbers);
}
