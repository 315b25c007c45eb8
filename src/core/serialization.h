/*
 * Wraps containers in objects with named fields so that they can be stored as JSON, and adds a map
 * with two levels of keys. The dictionary wrapper holds its data in `target_`; the two parallel
 * lists are only its stored form, filled just before a write and turned back just after a read.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/ordered_map.h"

// A dictionary as JsonUtil stores it: {"keys":[...],"values":[...]}.
template <class Key, class Value>
class SerializationDictionary {
 public:
  SerializationDictionary() = default;
  explicit SerializationDictionary(OrderedMap<Key, Value> dictionary) : target_(std::move(dictionary)) {}

  const OrderedMap<Key, Value>& ToDictionary() const { return target_; }

  void JsonFields(auto& field) const {
    field("keys", keys_);
    field("values", values_);
  }

  // Clearing first keeps a second write from storing each entry twice.
  void BeforeJsonWrite() const {
    keys_.clear();
    values_.clear();
    for (const auto& [key, value] : target_) {
      keys_.push_back(key);
      values_.push_back(value);
    }
  }

  void AfterJsonRead() {
    target_.clear();
    // The shorter list decides: keys [1,2,3] with values ["a","b"] give two entries, and key 3 is
    // dropped.
    for (size_t i = 0; i < keys_.size() && i < values_.size(); ++i) {
      // Without this test the later value would silently replace the earlier one.
      if (target_.contains(keys_[i])) throw std::invalid_argument("the same key is stored twice");
      target_[keys_[i]] = values_[i];
    }
  }

 private:
  // Mutable because the const write hooks fill and expose them.
  mutable std::vector<Key> keys_;
  mutable std::vector<Value> values_;
  OrderedMap<Key, Value> target_;
};

// A list as JsonUtil stores it: {"target":[...]}.
template <class Element>
class SerializationList {
 public:
  SerializationList() = default;
  explicit SerializationList(std::vector<Element> list) : target_(std::move(list)) {}

  const std::vector<Element>& ToList() const { return target_; }
  void JsonFields(auto& field) { field("target", target_); }

 private:
  std::vector<Element> target_;
};

template <class FirstKey, class SecondKey, class Value>
class MultiKeyDictionary : public std::map<FirstKey, std::map<SecondKey, Value>> {
 public:
  bool ContainsKey(const FirstKey& first, const SecondKey& second) const {
    // A lookup with [] would add an empty inner map for a missing first key.
    const auto inner = this->find(first);
    return inner != this->end() && inner->second.contains(second);
  }
};
