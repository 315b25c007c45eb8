// What dialogues grant. Each step waits for its pop-up to close before the next begins.
#include "game/fix_game_data_factory.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/store_support.h"
#include "investigation/window_chat.h"
#include "investigation/window_unlock_tip.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

namespace {

using Paragraph = std::shared_ptr<const ChatIdData>;
using engine::Action;

std::string GrantsDueKey(const std::string& paragraph_id) {
  return std::string(FixGameDataFactory::kGrantsDuePrefix) + paragraph_id;
}

// Ask before AddGuess: once the guess is held this is false, and its pop-up would be skipped.
bool IsNewGuess(const std::string& id) {
  return store::NamesSomething(id) && !GameDataManager::GetMissionGuessInfoByID(id);
}

void AnnounceGuess(const std::string& id, Action then) {
  Window_UnLockTip::OpenWindow()->ShowUnLockGuess(id, [id, then = std::move(then)] {
    UIRoot::Instance()->ShowGetGuessEffect(id);
    engine::Call(then);
  });
}

// Works through the list by calling itself from each pop-up. With one known role and two new ones,
// index 0 is skipped and index 1 opens a pop-up and returns; its callback moves the index to 2,
// the next one to 3, and the loop ends. The lambda copies roles and done because it outlives this
// call.
void UnlockNextRole(const std::vector<std::string>& roles, const Action& done) {
  int& index = GameFactory::Statics().unLockRoleIndex;
  for (; index < std::ssize(roles); ++index) {
    const std::string& role = roles[static_cast<size_t>(index)];
    if (!store::NamesSomething(role) || GameDataManager::GetMissionRoleByID(role)) continue;
    // Added before the pop-up opens, so the role is already held if the game stops there.
    GameDataManager::AddRole(role, true);
    Window_UnLockTip::OpenWindow()->ShowUnLockRole(role, [roles, done] {
      ++GameFactory::Statics().unLockRoleIndex;
      UnlockNextRole(roles, done);
    });
    return;
  }
  // Cleared before done runs, since done may start a chain of its own, whose index a later reset
  // would spoil.
  index = 0;
  engine::Call(done);
}

// Points out a clue that was waiting for the person just met.
void AnnounceQuestion(const std::string& role, const Action& then) {
  for (const CluePtr& clue : GameDataManager::GetMissionClues()) {
    // The first clue that is to be asked about, is in state 1 and belongs to this role is
    // announced; further matches are passed over.
    if (clue->AnalyzeOrAsk != Clue::kAsk || clue->StateAnalyze != 1 || clue->RoleID != role) continue;
    clue->isNewAsk = true;
    Window_UnLockTip::OpenWindow()->ShowFindNewTip(clue->ID, then);
    GameDataManager::SaveMissionClues();
    store::Post(NotificationName::RefreshClueItem);
    return;
  }
  then();
}

void StartCall(const std::string& call_id, const GameFactory::ChatCallback& finished) {
  // The paragraph that leads to the call may not have marked it: ChatEndCall does so just when a
  // new guess or a role is granted.
  GameDataManager::SaveOperationData(GrantsDueKey(call_id), "1");
  if (Window_Chat* chat = GameFactory::StartChat(call_id, finished, true)) {
    chat->m_PhoneImage->SetActive(true);
    SoundManager::Instance()->PlayEffect(SoundName::mobilephone_e);
  }
}

void GrantCluesOrCall(const Paragraph& paragraph, const GameFactory::ChatCallback& finished) {
  // A call takes the place of clues: finished is passed on to it and not called here.
  if (!paragraph->Call.empty()) return StartCall(paragraph->Call, finished);
  std::vector<CluePtr> found;
  for (const std::string& id : paragraph->ClueIds()) {
    if (GameDataManager::GetMissionClue(id)) continue;
    if (CluePtr clue = GameDataManager::AddClue(id, true)) found.push_back(std::move(clue));
  }
  // One effect shows all the newly added clues together; finished does not wait for it.
  if (!found.empty()) UIRoot::Instance()->ShowGetClueEffect(found);
  engine::Call(finished, paragraph->ID);
}

// The paragraph is saved as watched by now and will not play again. If the game stops at one of its pop-ups, only the
// repair can hand over the rest.
void LeaveRestToRepair(const ChatIdData& paragraph) {
  GameDataManager::SaveOperationDataOfMemory(GrantsDueKey(paragraph.ID));
  if (!paragraph.Call.empty()) GameDataManager::SaveOperationDataOfMemory(GrantsDueKey(paragraph.Call));
  GameDataManager::SaveOperationData();
}

// The pop-ups of a chain come one after another, and the dialogue that its caller plays next only after the last.
template <class... Args>
std::function<void(Args...)> HeldUntilCalled(std::function<void(Args...)> then) {
  return [hold = GameFactory::TalkAhead::Hold(), then = std::move(then)](Args... given) {
    // Released before the callback, the reverse of Ahead, so that the caller's next step finds
    // this chain over. The hold is taken when the chain is built, and ends with the last copy if
    // the chain is dropped.
    hold.Release();
    engine::Call(then, given...);
  };
}

}  // namespace

Window_Chat* GameFactory::StartChat(const std::string& paragraph_id, ChatCallback finished, bool save) {
  return Window_Chat::OpenWindow()->StartChat(paragraph_id, std::move(finished), save);
}

void GameFactory::CanStartChat(const std::string& paragraph_id, ChatCallback finished) {
  if (paragraph_id.empty() || GameDataManager::GetWatchChatData(paragraph_id)) return;
  StartChat(paragraph_id, std::move(finished), true);
}

void GameFactory::ChatEndCall(const std::string& paragraph_id, ChatCallback finished) {
  const Paragraph paragraph = GameDataManager::GetChatParagraph(paragraph_id);
  if (!paragraph) return engine::Call(std::move(finished), std::string(paragraph_id));
  finished = HeldUntilCalled(std::move(finished));

  const bool grants_guess = IsNewGuess(paragraph->GuessID);
  // Without a new guess or a role, no unlock pop-up comes before the last step, so nothing is
  // marked here.
  if (grants_guess || !paragraph->RoleID.empty()) LeaveRestToRepair(*paragraph);

  // Put together from the last step to the first.
  Action steps = [paragraph, finished = std::move(finished)] { GrantCluesOrCall(paragraph, finished); };
  // Each lambda copies the steps built so far and runs them last. With both a role and a new guess
  // the order is: role pop-ups, guess, waiting question, then clues or the call.
  if (!paragraph->RoleID.empty()) steps = [paragraph, steps] { AnnounceQuestion(paragraph->RoleID, steps); };
  if (grants_guess) {
    steps = [paragraph, steps] {
      GameDataManager::AddGuess(paragraph->GuessID, true);
      AnnounceGuess(paragraph->GuessID, steps);
    };
  }
  if (paragraph->RoleID.empty()) return steps();
  UnLockRole(paragraph->RoleID, std::move(steps));
}

void GameFactory::UnLockRole(const std::string& role_ids, engine::Action done) {
  // A chain whose pop-up was closed from outside never reached its end.
  Statics().unLockRoleIndex = 0;
  UnlockNextRole(SplitRoleIds(role_ids), done);
}

void GameFactory::UnLockGuess(const std::string& paragraph_id, const std::string& guess_id, engine::Action done) {
  if (GameDataManager::GetWatchChatData(paragraph_id)) return engine::Call(std::move(done));
  Action after_chat = HeldUntilCalled(std::move(done));
  // The test precedes AddGuess, which would make the guess known. The guess is added before the
  // chat, its pop-up follows the chat, and done comes after that.
  if (IsNewGuess(guess_id)) after_chat = [guess_id, after_chat] { AnnounceGuess(guess_id, after_chat); };
  GameDataManager::AddGuess(guess_id, true);
  // A clue may have nothing to say.
  if (paragraph_id.empty()) return engine::Call(std::move(after_chat));
  GameDataManager::SaveOperationData(GrantsDueKey(paragraph_id), "1");
  StartChat(
      paragraph_id, [after_chat](const std::string&) { engine::Call(after_chat); }, true);
}

void GameFactory::AddClue(const std::string& clue_id, bool save) { GameDataManager::AddClue(clue_id, save); }
