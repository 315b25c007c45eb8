/*
 * Init must follow each load, since only RoleData is stored and lookups use the index built here.
 */
#include "game/records/role.h"

void RoleDatas::Init() {
  mOverTime = resumeTime;
  m_RoleDataDic = IndexRecords(RoleData, &RoleInfo::ID);
}

RolePtr RoleDatas::GetRoleById(const std::string& id) const { return FindRecord(m_RoleDataDic, id); }

RolePtr RoleDatas::AddRole(const RoleInfo& role) { return KeepRecord(RoleData, m_RoleDataDic, role.ID, role); }
