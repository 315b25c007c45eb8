#pragma once

#include <concepts>
#include <string_view>

// The game's log. Warnings and errors always show; info lines only in a developer build or when forced.
// Warnings and errors may come from any thread, info lines only from the main one.
class Log {
 public:
  static void i(std::string_view message) { Info(message, false); }
  // A template, so that a tag followed by a string literal does not pick this form.
  template <std::same_as<bool> Bool>
  static void i(std::string_view message, Bool force) {
    Info(message, force);
  }
  static void i(std::string_view tag, std::string_view message);
  static void w(std::string_view message);
  static void w(std::string_view tag, std::string_view message);
  static void e(std::string_view message);
  static void e(std::string_view tag, std::string_view message);
  // An error in a developer build, nothing otherwise.
  static void report(std::string_view message);

  // The stored switch that shows info lines in a release build. Reading it brings the gate up to date.
  static bool ForceOpenLog();
  static void SetForceOpenLog(bool on);

 private:
  static void Info(std::string_view message, bool force);
};
