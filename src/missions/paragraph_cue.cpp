/*
 * Plays the cue's paragraph and invokes ChatEndCall through a callback guarded by the owner; when
 * the paragraph is skipped, ChatEndCall does not run.
 */
#include "missions/paragraph_cue.h"

#include "game/game_factory.h"
#include "missions/script.h"

void ParagraphCue::PlayCue(const engine::Object& owner) const {
  if (m_IsSave && script::Seen(m_ParagraphId)) return;
  GameFactory::StartChat(m_ParagraphId, owner.Guard([this](const std::string&) { ChatEndCall.Invoke(); }), m_IsSave);
}
