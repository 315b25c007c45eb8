/*
 * Keeps reasons in a list with an index by id; Init must build the index before lookups.
 */
#include "game/records/reason.h"

void ReasonsData::Init() { m_ReasonsDataDic = IndexRecords(Reasons, &Reason::ID); }

ReasonPtr ReasonsData::GetReasonById(const std::string& id) const { return FindRecord(m_ReasonsDataDic, id); }

void ReasonsData::AddReason(const Reason& reason) { KeepRecord(Reasons, m_ReasonsDataDic, reason.ID, reason); }
