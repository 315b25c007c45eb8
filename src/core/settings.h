#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The built-in texts packed from content/settings.
class Settings {
 public:
  // Nothing when the build has no such text. "${loopback}" in it becomes the address of the in-process web services,
  // such as "http://127.0.0.1:40123", whose port is only known at run time.
  static std::optional<std::string> Text(std::string_view name);
  // The reverse, for a text that goes back to its source file.
  static std::string WithLoopbackMark(const std::string& text);

  static void SetLoopbackAddress(std::function<std::string()> address);
  // Stands in for the packed text during this run; nothing makes it missing. For tests.
  static void Override(std::string_view name, std::optional<std::string> text);
};

// The setting "CipherKeys". Saves can only be read under the key and vector that wrote them: never change those.
struct CipherKeys {
  std::string save;
  std::string vector;
  std::string account;
  std::string text;    // AES's one-argument forms
  std::string file;    // AES's file-to-file forms
  std::string memory;  // AES's forms that decrypt into memory
  std::string sdk;     // Q_SDK::Tools::AesEncrypt

  static const CipherKeys& Get();

  void JsonFields(auto& field) {
    field("save", save);
    field("vector", vector);
    field("account", account);
    field("text", text);
    field("file", file);
    field("memory", memory);
    field("sdk", sdk);
  }
};
