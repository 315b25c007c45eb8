#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "core/notification_center.h"
#include "engine/engine.h"
#include "ui/sound_name.h"

// Chores shared by the case file, the deduction maps and the closing.
namespace inquiry {

inline constexpr float kSpotRadius = 60;

template <class Records>
bool AnyNew(const Records& records) {
  return std::ranges::any_of(records, [](const auto& record) { return record->isNew; });
}

// At random.
std::string OneOf(std::span<const char* const> ids);

void Show(engine::Node* node, bool shown);
void Show(const engine::Component* component, bool shown);
// Scales a pop-up's box in from nothing.
engine::Tween PopIn(engine::Node* box);
// These two click.
void OpenPopUp(const engine::Component* pop, engine::Node* box);
void ClosePopUp(const engine::Component* pop);
// Shows a stamp at its size, or brings it down onto the page from `from`.
void Stamp(engine::Node* stamp, engine::Vec2 from, engine::Vec2 to, bool animated);

// Of the case opened last, by a clue's or a guess's id.
void SetPicture(engine::Image* image, const std::string& id);
void SetReasonPicture(engine::Image* image, const std::string& reason_id);
void SetCommonPicture(engine::Image* image, const std::string& name);
// Empty, with a log line, when the player does not hold that reason.
std::string ReasonDescription(const std::string& reason_id);
std::string OpenCaseName();

void PlayEffect(SoundName name);
void PlayMusic(SoundName name);
void FloatText(const std::string& text_id);

void Observe(engine::Component* owner, NotificationName name, engine::Action action);
void StopObserving(engine::Component* owner);
void Post(NotificationName name);

bool GuideDone(const std::string& key);
// Outside the first case this shows nothing and never calls back.
void Spotlight(engine::Node* element, const std::string& key, engine::Action then = {});
void Spotlight(engine::Vec2 position, const std::string& key, engine::Action then = {});

// A case review is free of HP costs.
std::string CostText(const std::string& hp);
// Both tell the player when HP or gold is short.
bool CanPayHp(int cost);
bool PayHp(int cost);
bool PayGold(int price);
// Nothing, with an error logged, for a cost that is not a whole number.
std::optional<int> ParseCost(const std::string& hp, const std::string& owner_id);

}  // namespace inquiry
