#pragma once

#include <memory>
#include <string>
#include <vector>

// The two guesses of the first case's tutorial, which are taken away once it is closed.
inline bool IsTutorialGuess(const std::string& id) { return id == "G1001" || id == "G1002"; }

// One question of a case's closing.
struct CloseCaseFlows {
  std::string FlowID;
  std::string CaseChatID;
  std::string GuessID;  // The right answer: a guess, or a role when the question is who did it.
  std::string GuessErrChatID;
  std::string GuessSucChatID;
  std::string RoleID;  // Who asks.
  std::string AskContent;

  bool AsksForCulprit() const { return GuessID.find("Role") != std::string::npos; }
  bool AsksForTutorialGuess() const { return IsTutorialGuess(GuessID); }
  void JsonFields(auto& field) {
    field("FlowID", FlowID);
    field("CaseChatID", CaseChatID);
    field("GuessID", GuessID);
    field("GuessErrChatID", GuessErrChatID);
    field("GuessSucChatID", GuessSucChatID);
    field("RoleID", RoleID);
    field("AskContent", AskContent);
  }
};

struct CloseCaseInfo {
  std::string ID;
  std::string CloseCaseHp;
  std::vector<CloseCaseFlows> Flows;

  void JsonFields(auto& field) {
    field("ID", ID);
    field("CloseCaseHp", CloseCaseHp);
    field("Flows", Flows);
  }
};
using CloseCasePtr = std::shared_ptr<CloseCaseInfo>;

struct CloseCaseData {
  std::vector<CloseCasePtr> CloseCase;

  void JsonFields(auto& field) { field("CloseCase", CloseCase); }
};

// A chapter's page in the case review.
struct CaseBackItem {
  std::string ID;
  std::string CaseName;
  std::vector<std::string> Roles;
  std::string Des;

  void JsonFields(auto& field) {
    field("ID", ID);
    field("CaseName", CaseName);
    field("Roles", Roles);
    field("Des", Des);
  }
};

struct CaseBackData {
  std::vector<CaseBackItem> CaseBack;

  const CaseBackItem* GetItemByMissionID(int mission_number) const;
  void JsonFields(auto& field) { field("CaseBack", CaseBack); }
};
