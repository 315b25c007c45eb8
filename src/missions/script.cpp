/*
 * Turns story steps into calls on the game's save data, chat and UI. The queries and MarkDone go
 * to GameDataManager, while the Say family goes to GameFactory, where StartChat's last argument
 * separates paragraphs that count as seen from those that do not. Continuations pass through Then,
 * which binds them to their owner, and SayAll chains paragraphs by letting each one's continuation
 * start the rest.
 */
#include "missions/script.h"

#include <algorithm>

#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "ui/ui_root.h"

namespace script {
namespace {

GameFactory::ChatCallback Then(const engine::Object* owner, engine::Action then) {
  return owner->Guard([then = std::move(then)](const std::string&) { engine::Call(then); });
}

}  // namespace

bool Seen(const std::string& paragraph) { return GameDataManager::GetWatchChatData(paragraph); }

bool Done(const std::string& key) { return GameDataManager::GetOperationData(key); }

void MarkDone(const std::string& key) { GameDataManager::SaveOperationData(key, "1"); }

bool Holds(const std::string& clue) { return GameDataManager::GetMissionClue(clue) != nullptr; }

// An empty list gives true, so a step that requires no clues passes.
bool HoldsAll(const std::vector<std::string>& clues) { return std::ranges::all_of(clues, Holds); }

void Say(const std::string& paragraph) { GameFactory::StartChat(paragraph, {}, true); }

void Say(const engine::Object* owner, const std::string& paragraph, engine::Action then) {
  GameFactory::StartChat(paragraph, Then(owner, std::move(then)), true);
}

void SayAll(const engine::Object* owner, std::vector<std::string> paragraphs, engine::Action then) {
  // Ends the recursion. For {"a", "b"}, a's continuation calls SayAll with {"b"}, and b's calls it
  // with {}, which runs `then` here.
  if (paragraphs.empty()) return engine::Call(then);
  // Copied, because the erase below destroys the front element.
  const std::string first = paragraphs.front();
  paragraphs.erase(paragraphs.begin());
  Say(owner, first, [owner, rest = std::move(paragraphs), then = std::move(then)] { SayAll(owner, rest, then); });
}

void SayUnsaved(const engine::Object* owner, const std::string& paragraph, engine::Action then) {
  GameFactory::StartChat(paragraph, Then(owner, std::move(then)), false);
}

void SayOnce(const std::string& paragraph) { GameFactory::CanStartChat(paragraph); }

void SayOnce(const engine::Object* owner, const std::string& paragraph, engine::Action then) {
  GameFactory::CanStartChat(paragraph, Then(owner, std::move(then)));
}

void AnnounceClues(const std::vector<std::string>& clues) {
  if (clues.empty()) return;
  UIRoot::Instance()->ShowGetClueEffect(clues);
  // A clue that is not held has no name to show, so the icons then appear without the top line.
  if (const CluePtr first = GameDataManager::GetMissionClue(clues.front())) {
    UIRoot::Instance()->ShowTopText(LanguageManager::GetText("SYS1021") + LanguageManager::GetText(first->NameID));
  }
}

void ReleaseHpGuide() {
  if (!GameDataManager::GetSetttingData("ShowGuideHP", false)) GameDataManager::Instance().guideing = false;
}

}  // namespace script
