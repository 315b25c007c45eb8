/*
 * Collects the scene objects that register on construction, then initialises them and makes the
 * panels findable by name.
 */
#include "missions/mission_manager_ex.h"

#include "engine/runtime.h"
#include "missions/operations.h"
#include "missions/panel_base.h"
#include "missions/pop_base.h"

MissionManagerEx& MissionManagerEx::Instance() { return engine::Global<MissionManagerEx>(); }

void MissionManagerEx::ClearAll() { *this = {}; }

void MissionManagerEx::OpenMission() {
  // Copies, as an Init may instantiate something that registers itself.
  for (PanelBase* panel : std::vector(m_Panels)) {
    if (!panel) continue;
    panel->Init();
    // FindPanel knows a panel only after its Init. Of two with the same node name, the later one
    // wins.
    m_PanelDic[panel->node()->name] = panel;
  }
  for (PopBase* pop : std::vector(m_Pops)) {
    if (pop) pop->Init({});
  }
  // Last, so finished operations apply their switches after panels and pop-ups are set up.
  for (OperationBase* operation : std::vector(m_Operations)) {
    if (operation) operation->Init();
  }
}

PanelBase* MissionManagerEx::FindPanel(const std::string& name) const {
  const auto found = m_PanelDic.find(name);
  return found == m_PanelDic.end() ? nullptr : found->second.get();
}
