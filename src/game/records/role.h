#pragma once

#include "game/records/record_index.h"

struct RoleInfo {
  std::string ID;
  std::string NameID;
  std::string Description;
  std::string Age;  // Shown as it stands, in every language.
  std::string Job;
  bool isNew = true;

  void JsonFields(auto& field) {
    field("ID", ID);
    field("NameID", NameID);
    field("Description", Description);
    field("Age", Age);
    field("Job", Job);
    field("isNew", isNew);
  }
};
using RolePtr = std::shared_ptr<RoleInfo>;

struct RoleDatas {
  RecordList<RoleInfo> RoleData;
  RecordIndex<RoleInfo> m_RoleDataDic;
  int maxMood = 100;
  int resumeTime = 5;
  int mOverTime = 0;

  void Init();
  RolePtr GetRoleById(const std::string& id) const;
  // Returns the held role, which is a copy when the id is new.
  RolePtr AddRole(const RoleInfo& role);
  void JsonFields(auto& field) { field("RoleData", RoleData); }
};

// People whom a chapter knows from its start, without meeting them.
struct NormalShowRoleInfo {
  std::string ID;  // The chapter's number.
  std::vector<std::string> RoleIDS;

  void JsonFields(auto& field) {
    field("ID", ID);
    field("RoleIDS", RoleIDS);
  }
};

struct NormalShowRole {
  std::vector<NormalShowRoleInfo> DefaultRole;

  void JsonFields(auto& field) { field("DefaultRole", DefaultRole); }
};
