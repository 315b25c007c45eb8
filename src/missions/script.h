#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// The words that scene scripts are written in. A `then` is dropped when its owner has been destroyed, so it may
// capture `this`. It is also dropped when another paragraph starts before this one has ended.
namespace script {

bool Seen(const std::string& paragraph);
// Operation keys of the case's slot.
bool Done(const std::string& key);
void MarkDone(const std::string& key);
bool Holds(const std::string& clue);
bool HoldsAll(const std::vector<std::string>& clues);

// Plays a paragraph, seen or not, and marks it seen.
void Say(const std::string& paragraph);
void Say(const engine::Object* owner, const std::string& paragraph, engine::Action then);
// One after another.
void SayAll(const engine::Object* owner, std::vector<std::string> paragraphs, engine::Action then = {});
// Leaves it unseen.
void SayUnsaved(const engine::Object* owner, const std::string& paragraph, engine::Action then = {});
// Does nothing, `then` included, when the id is empty or the paragraph was seen.
void SayOnce(const std::string& paragraph);
void SayOnce(const engine::Object* owner, const std::string& paragraph, engine::Action then);

// The clues' icons fly to the case file, and the top line names the first.
void AnnounceClues(const std::vector<std::string>& clues);
// A tutorial step is over, so the one about running low on HP may start.
void ReleaseHpGuide();

}  // namespace script
