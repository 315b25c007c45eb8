#pragma once

#include <string>
#include <string_view>

// The game's saves: encrypted texts under plain names in the persistent data folder.
class FileManager {
 public:
  // Sent on Q_SDK::EventCenter, with the file name as a std::string, when a text does not survive encryption.
  static constexpr const char* kEncryptErrorEvent = "AES_Enc_Error";

  // A failure keeps the old file. After one text has not survived encryption, every write of the run is refused.
  static bool WriteFile(std::string_view fileName, std::string_view text);
  struct SaveText {
    std::string text;
    bool damaged = false;  // there was a file, but it is not JSON
  };

  // The empty text for a missing or damaged save; a damaged one is first copied to the state folder.
  static std::string ReadFile(std::string_view fileName) { return ReadSave(fileName).text; }
  static SaveText ReadSave(std::string_view fileName);
  static void DeleteFile(std::string_view fileName);

  static bool dataError();
};
