#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/language.h"
#include "game/records/chat_data.h"

struct TextsData {
  std::string faceType = "1";
  std::string Shake;
  LanguageModel _textModel;

  // In the language of the moment.
  const std::string& text() const;
};

// Every text of the game, dialogue included, by id.
class LanguageManager {
 public:
  static LanguageManager& Instance();

  // An unknown id is logged and returned as it is.
  static std::string GetText(const std::string& id);
  static std::string GetText(int id);
  // The text with "{0}", "{1}"... replaced by the arguments.
  static std::string Format(const std::string& id, const std::vector<std::string>& arguments);
  static int GetSystemLanguage();
  static int GetNowLanguage();

  // Has a worker read the tables, which are too large to read within a frame, for Init to take.
  void Preload();
  // Until the tables from Preload are ready for Init.
  bool IsPreloading() const { return preloading_; }
  // Takes the device's language on the first run, then loads the tables.
  void Init();
  void GetLanguageInfo();
  void AnalysisData(const std::vector<LanguageModel>& lines);
  // Makes the texts that templates give by id, and the fonts, follow the language setting.
  static void ApplyToEngine();
  std::string GetText1(const std::string& id) const;
  std::string GetText1(int id) const;
  std::string GetChatRoleFaceType(const std::string& line_id) const;
  std::string GetChatShakeType(const std::string& line_id) const;

  std::unordered_map<std::string, TextsData> m_TextDic;
  std::map<std::string, std::string> m_SpriteDic;

 private:
  struct Tables;
  std::shared_ptr<Tables> preloaded_;
  bool preloading_ = false;
};
