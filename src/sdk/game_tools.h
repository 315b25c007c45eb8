#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/listener_table.h"

namespace Quorvia::SDK {

// The helpers that the game itself leans on.
class Tools {
 public:
  // The game clock, in Unix seconds.
  static std::int64_t Timestamp();
  // "mm:ss" or "h:mm:ss", without whole days; "00:00" for 0 or less.
  static std::string FormatTime(std::int64_t value);
  // "hh:mm:ss"; the hours may pass 23.
  static std::string GetTime(float time);
  static DateTime GetDateTime(std::int64_t timeStamp);

  static engine::Color GetColor(int r, int g, int b, int a = 255);
  static engine::Color GetColor(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

  // For records that hold their parts by value, as the game's do.
  template <class T>
  static T DeepCopy(const T& record) {
    return record;
  }
  template <class T>
  static std::shared_ptr<std::remove_const_t<T>> DeepCopy(const std::shared_ptr<T>& record) {
    return record ? std::make_shared<std::remove_const_t<T>>(*record) : nullptr;
  }

  static std::string Base64Decode(std::string_view message);
  static std::string RandomString(int size, bool lowerCase);
};

enum class NotificationName { RefreshGlod, RefreshLanguage };
using NotCenterStruct = Listener;

// The SDK's own small bus, apart from the game's ::NotificationCenter.
class NotificationCenter {
 public:
  static NotificationCenter& Instance();

  void addObserver(ListenerAction action, const ListenerOwner& regTaget, NotificationName enumName);
  void RemoveObserver(const ListenerOwner& regTaget) { notifyDic_.Remove(regTaget); }
  // Throws std::logic_error when a listener changes the list that is being walked.
  void DoNotificationCenter(NotificationName enumName, const std::any& args = {});

 private:
  ListenerTable notifyDic_;
};

}  // namespace Quorvia::SDK
