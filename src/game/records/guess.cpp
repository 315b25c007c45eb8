/*
 * Holds guesses in a list and an index by id, which must change together, and answers questions
 * about their cells.
 */
#include "game/records/guess.h"

void GuessNeedReasons::AddErrIDs(const std::string& id) {
  if (!IsInErrIds(id)) ChoiceErrIDs.push_back(id);
}

bool GuessNeedReasons::IsInErrIds(const std::string& id) const { return std::ranges::count(ChoiceErrIDs, id) > 0; }

std::string GuessDataInfo::GetErrChatIDByID(const std::string& reason_id) const {
  // The leading "::" names the type, which the member of the same name hides here.
  const auto cell = std::ranges::find(GuessNeedReasons, reason_id, &::GuessNeedReasons::ReasonID);
  return cell == GuessNeedReasons.end() ? "" : cell->CReasonErrChatID;
}

NeedReasonPtr NeedReasonAt(const GuessPtr& guess, std::size_t index) {
  if (!guess || index >= guess->GuessNeedReasons.size()) return nullptr;
  // Shares ownership of the guess but points at the cell, so the guess stays alive; resizing its
  // vector of cells would still leave the pointer stale.
  return {guess, &guess->GuessNeedReasons[index]};
}

void JsonGuessData::Init() { m_GuessDataDic = IndexRecords(GuessData, &GuessDataInfo::GuessID); }

GuessPtr JsonGuessData::GetGuessInfoById(const std::string& id) const { return FindRecord(m_GuessDataDic, id); }

void JsonGuessData::AddGuessInfo(const GuessDataInfo& guess) {
  KeepRecord(GuessData, m_GuessDataDic, guess.GuessID, guess);
}

void JsonGuessData::RemoveGuess(const std::string& id) {
  RemoveRecord(GuessData, &GuessDataInfo::GuessID, id);
  m_GuessDataDic.erase(id);
}
