/*
 * Wraps the game's managers in short functions for the inquiry screens: pop-ups and stamps,
 * pictures and texts, sounds, notifications, guide spotlights and payments. The functions hold no
 * state; they read and change the singletons behind them. Payments check the balance first and
 * deduct only when it suffices, and a case review skips the HP part.
 */
#include "investigation/inquiry_support.h"

#include "core/log.h"
#include "core/text.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "missions/mission_manager.h"
#include "ui/guide.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"
#include "ui/windows/window_cw.h"

namespace inquiry {
namespace {

constexpr float kPopSeconds = 0.5F;
constexpr float kStampSeconds = 0.5F;

bool InReview() { return GameDataManager::Instance().isCaseBackGame; }

}  // namespace

// The list must hold at least one id, as an empty one has no element to return.
std::string OneOf(std::span<const char* const> ids) { return ids[engine::RandomInt(0, std::ssize(ids))]; }

// A null node is skipped, so callers can pass optional parts of a screen.
void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void Show(const engine::Component* component, bool shown) {
  if (component) component->node()->SetActive(shown);
}

// An earlier tween on the box is killed first, or it would go on changing the box alongside the
// new one. OutBack overshoots full size slightly before settling.
engine::Tween PopIn(engine::Node* box) {
  engine::tween::Kill(box);
  box->scale = {0, 0};
  return engine::tween::Scale(box, {1, 1}, kPopSeconds).SetEase(engine::Ease::OutBack);
}

// The pop-up may be null, but the box may not: PopIn writes to it unchecked.
void OpenPopUp(const engine::Component* pop, engine::Node* box) {
  SoundManager::PlayClick();
  Show(pop, true);
  PopIn(box);
}

void ClosePopUp(const engine::Component* pop) {
  SoundManager::PlayClick();
  Show(pop, false);
}

// Without animation the stamp takes its final size at once. Killing the old tween first keeps a
// stamp still in motion from overwriting that size.
void Stamp(engine::Node* stamp, engine::Vec2 from, engine::Vec2 to, bool animated) {
  engine::tween::Kill(stamp);
  stamp->SetActive(true);
  stamp->size = animated ? from : to;
  if (animated) engine::tween::Size(stamp, to, kStampSeconds).SetEase(engine::Ease::InBack);
}

void SetPicture(engine::Image* image, const std::string& id) { image->sprite = MissionManager::LoadPicture(id); }

// The picture's id is the reason's id without its first character, so "R12" loads "12". An empty
// id is passed on as it is, because substr(1) on an empty string throws.
void SetReasonPicture(engine::Image* image, const std::string& reason_id) {
  SetPicture(image, reason_id.empty() ? reason_id : reason_id.substr(1));
}

void SetCommonPicture(engine::Image* image, const std::string& name) {
  GameFactory::ChangeImageSprite("commtex", image, name);
}

std::string ReasonDescription(const std::string& reason_id) {
  if (const ReasonPtr reason = GameDataManager::GetMissionReasonByID(reason_id)) {
    return LanguageManager::GetText(reason->DescribeID);
  }
  Log::e("The case does not hold the reason '" + reason_id + "'");
  return {};
}

// Gives an empty name when the case has no entry in caseBackData.
std::string OpenCaseName() {
  const int number = MissionNumber(MissionManager::nowMissionName());
  const CaseBackItem* page = GameDataManager::Instance().caseBackData.GetItemByMissionID(number);
  return page ? LanguageManager::GetText(page->CaseName) : std::string();
}

void PlayEffect(SoundName name) { SoundManager::Instance()->PlayEffect(name); }

void PlayMusic(SoundName name) { SoundManager::Instance()->PlayBGM(name, true); }

void FloatText(const std::string& text_id) { UIRoot::Instance()->ShowFloatingText(LanguageManager::GetText(text_id)); }

// The owner is the key of the registration: StopObserving takes only the owner, with no
// notification name.
void Observe(engine::Component* owner, NotificationName name, engine::Action action) {
  NotificationCenter::Instance().addObserver(std::move(action), owner, name);
}

void StopObserving(engine::Component* owner) { NotificationCenter::Instance().RemoveObserver(owner); }

void Post(NotificationName name) { NotificationCenter::Instance().DoNotificationCenter(name); }

bool GuideDone(const std::string& key) { return GameDataManager::GetGuideData(key); }

void Spotlight(engine::Node* element, const std::string& key, engine::Action then) {
  Guide::Instance()->InitClick(element, kSpotRadius, key, std::move(then));
}

void Spotlight(engine::Vec2 position, const std::string& key, engine::Action then) {
  Guide::Instance()->InitClick(position, kSpotRadius, key, std::move(then));
}

std::string CostText(const std::string& hp) { return InReview() ? "0" : hp; }

// A balance equal to the cost is enough. A refusal opens a window, so this is not a silent query.
bool CanPayHp(int cost) {
  if (InReview() || GameDataManager::HP() >= cost) return true;
  Window_CW::OpenWindow()->ShowHpNotEnough();
  return false;
}

// CanPayHp has already shown the notice when this returns false. In a review it returns true and
// leaves HP untouched.
bool PayHp(int cost) {
  if (!CanPayHp(cost)) return false;
  if (!InReview()) GameDataManager::SetHP(GameDataManager::HP() - cost);
  return true;
}

// Unlike HP, gold is charged in a review too.
bool PayGold(int price) {
  if (GameDataManager::Gold() < price) {
    Window_CW::OpenWindow()->ShowGoldNotEnough();
    return false;
  }
  GameDataManager::SetGold(GameDataManager::Gold() - price);
  return true;
}

std::optional<int> ParseCost(const std::string& hp, const std::string& owner_id) {
  const std::optional<int> cost = text::ParseInt(hp);
  if (!cost) Log::e("The HP cost of " + owner_id + " is not a whole number: '" + hp + "'");
  return cost;
}

}  // namespace inquiry
