#pragma once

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
