#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Records are shared: a window may hold one, and change it, while its list grows or another case is loaded.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

template <class Record>
using RecordIndex = std::map<std::string, std::shared_ptr<Record>, std::less<>>;

template <class Record>
std::shared_ptr<Record> FindRecord(const RecordIndex<Record>& index, std::string_view id) {
  const auto found = index.find(id);
  return found == index.end() ? nullptr : found->second;
}

// Of two records with one id, the later is found.
template <class Record>
RecordIndex<Record> IndexRecords(const RecordList<Record>& list, std::string Record::*id) {
  RecordIndex<Record> index;
  for (const auto& record : list) index[*record.*id] = record;
  return index;
}

// Returns the record held under that id, which is a copy of the given one when there was none.
template <class Record>
std::shared_ptr<Record> KeepRecord(RecordList<Record>& list, RecordIndex<Record>& index, const std::string& id,
                                   const Record& record) {
  std::shared_ptr<Record>& held = index[id];
  if (!held) held = list.emplace_back(std::make_shared<Record>(record));
  return held;
}

// Removes the first record with that value in the field.
template <class Record, class Id>
void RemoveRecord(RecordList<Record>& list, Id Record::*field, const Id& id) {
  const auto found = std::ranges::find_if(list, [&](const auto& record) { return *record.*field == id; });
  if (found != list.end()) list.erase(found);
}
