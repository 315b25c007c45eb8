#pragma once

#include <string>
#include <vector>

// A paragraph of dialogue, and what its end grants.
struct ChatIdData {
  std::vector<std::string> ChatID;  // Line ids. The table holds them as one ";"-joined text, split when loading.
  std::string ID;
  std::string Describe;
  std::string RoleID;  // Separated by "," or ";".
  std::string GuessID;
  std::string ClueID;  // Separated by ";".
  std::string Call;    // A paragraph that follows as a phone call, in place of the clues.

  std::vector<std::string> ClueIds() const;
  void JsonFields(auto& field) {
    field("ChatID", ChatID);
    field("ID", ID);
    field("Describe", Describe);
    field("RoleID", RoleID);
    field("GuessID", GuessID);
    field("ClueID", ClueID);
    field("Call", Call);
  }
};

// Splits at ",", or at ";" when the list holds no ",".
std::vector<std::string> SplitRoleIds(const std::string& list);

struct JsonChatIDs {
  std::vector<ChatIdData> ChatIDs;
  std::vector<ChatIdData> ChatIDs2;
  std::vector<ChatIdData> ChatIDs3;

  void JsonFields(auto& field) {
    field("ChatIDs", ChatIDs);
    field("ChatIDs2", ChatIDs2);
    field("ChatIDs3", ChatIDs3);
  }
};

// One text in every language; a line of dialogue also has a speaker, a face and a shake flag.
struct LanguageModel {
  std::string ID, Ch, En, Ge, Ru, Fr, Ja, Rok, Cht;
  std::string RoleID, Des, FaceType, Shake;

  void JsonFields(auto& field) {
    field("ID", ID);
    field("Ch", Ch);
    field("En", En);
    field("Ge", Ge);
    field("Ru", Ru);
    field("Fr", Fr);
    field("Ja", Ja);
    field("Rok", Rok);
    field("Cht", Cht);
    field("RoleID", RoleID);
    field("Des", Des);
    field("FaceType", FaceType);
    field("Shake", Shake);
  }
};

struct LanguageData {
  std::vector<LanguageModel> LanguageText;

  void JsonFields(auto& field) { field("LanguageText", LanguageText); }
};

struct ChatsData {
  std::vector<LanguageModel> ChatsText;
  std::vector<LanguageModel> ChatsText2;
  std::vector<LanguageModel> ChatsText3;

  void JsonFields(auto& field) {
    field("ChatsText", ChatsText);
    field("ChatsText2", ChatsText2);
    field("ChatsText3", ChatsText3);
  }
};
