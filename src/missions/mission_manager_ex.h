#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

class OperationBase;
class PanelBase;
class PopBase;

// The panels, pop-ups and operations of the mission instantiated last. They add themselves when they are constructed.
class MissionManagerEx {
 public:
  static MissionManagerEx& Instance();

  void ClearAll();
  // Initialises them all, once the mission's root has been.
  void OpenMission();
  // Null, without a complaint, for an unknown name.
  PanelBase* FindPanel(const std::string& name) const;

  std::vector<engine::Ref<PanelBase>> m_Panels;
  std::vector<engine::Ref<PopBase>> m_Pops;
  std::vector<engine::Ref<OperationBase>> m_Operations;
  std::map<std::string, engine::Ref<PanelBase>> m_PanelDic;
};
