#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QuorVia::Core {

// The player's account and real-name record, kept encrypted in quorvia/quorvia.data for its owner's eyes only.
struct UserData {
  std::optional<std::string> tkId;
  std::optional<std::string> idName;
  std::optional<std::string> idNumber;
  std::optional<std::string> authID;
  int gameTotalTime = 0;

  // An empty record when the file is missing or damaged. The reference stays valid for the run.
  static UserData& GetData(bool reload = false);
  // Nothing for a missing file. A damaged one also gives nothing, after an error and a copy in the state folder.
  static std::optional<UserData> ParseData();
  static std::string FilePath();
  void Save() const;

  // Each saves the record.
  void SetTkId(std::string value);
  void SetIDName(std::string value);
  void SetIDNumber(std::string value);
  void AddTotalTime(int seconds);

  // Base64 of AES-ECB under the key's own bytes; an empty key stands for the account key.
  // Nothing for an empty text or on a failure.
  static std::optional<std::string> AesEncrypt_ECB(std::string_view text, std::string_view key = "");
  static std::optional<std::string> AesDecrypt_ECB(std::string_view base64, std::string_view key = "");

  void JsonFields(auto& field) {
    field("tkId", tkId);
    field("idName", idName);
    field("idNumber", idNumber);
    field("authID", authID);
    field("gameTotalTime", gameTotalTime);
  }
};

}  // namespace QuorVia::Core
