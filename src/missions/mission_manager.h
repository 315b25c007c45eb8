#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/mission_name.h"
#include "engine/scene/template.h"
#include "missions/mission_base.h"
#include "missions/panel_base.h"
#include "missions/pop_base.h"
#include "missions/room_names.h"

// Opens and closes missions, and keeps the stacks of their open panels and pop-ups.
class MissionManager : public engine::Component {
 public:
  static constexpr const char* kMainPanel = rooms::kMainPanel;

  static MissionManager& Instance();
  // The mission opened last, also after it has closed. Its text names the bundle of clue and hint pictures.
  static MissionName nowMissionName();
  // A picture of that bundle, or null.
  static engine::SpritePtr LoadPicture(const std::string& name);

  void Init();

  // Behind the loading screen.
  void OpenMission(MissionName Name, engine::Action showCall);
  void InitMissionPrefab(MissionName Name, engine::Action initCB);
  void CloseMissionNow();
  void ClearAll();
  // Mission1 when none is open.
  MissionName GetNowMissionName() const;

  // An open panel that does not fade stays as it is, and `action` is not run.
  void OpenPanel(PanelBase* panelBase, engine::Action action = {});
  void OpenPanelNoAnim(PanelBase* panel, engine::Action action = {});
  void ClosePanel();
  void ClosePanel(PanelBase* panel, engine::Action action = {});
  void ClosePanelNoAnim(PanelBase* panel);
  void CloseAllPanel();
  // These two also close every stacked panel but the main one.
  void OpenPanelByName(const std::string& name);
  void OpenPanelByNameNoAnim(const std::string& name);
  // Takes every panel but the main one off the stack, still open: for closeList.
  std::vector<engine::Ref<PanelBase>> UnstackRooms();
  // Logs an unknown name and gives null.
  PanelBase* GetPanelByName(const std::string& name) const;
  template <class T>
  T* GetPanelByName(const std::string& name) const {
    return dynamic_cast<T*>(GetPanelByName(name));
  }
  int GetOpenPanelNum() const { return static_cast<int>(m_PanelCloseStacks.size()); }
  // A panel is fading in: it is stacked at once but opened behind the black, and may then start its own dialogue.
  bool IsPanelOpening() const;

  void OpenPop(PopBase* pop);
  void ClosePop();
  void CloseAllPop();
  void OpenBagPop(const std::string& BagPopName);
  void DestroyBagPop(const std::string& Name);

  engine::Ref<engine::Node> m_MissionPanel;
  engine::Ref<engine::Node> m_PopPanel;
  engine::Ref<MissionBase> m_MissionNow;
  std::map<std::string, engine::Ref<BagPopBase>> m_BagPopDic;
  std::map<std::string, engine::Ref<PopBase>> m_PopDic;
  std::map<MissionName, engine::Ref<MissionBase>> m_MissionDic;
  std::map<std::string, engine::TemplatePtr> m_MissionPrefabDic;
  std::vector<engine::Ref<PanelBase>> m_PanelCloseStacks;  // The last is the top.
  std::vector<engine::Ref<PopBase>> m_OpenedPops;          // Likewise.
  std::vector<engine::Ref<PanelBase>> closeList;           // Closed when the next panel opens.

 private:
  MissionBase* ObtainRoot(MissionName name, const std::string& bundle);
  void CloseQueuedPanels();
  void CloseUnstacked(PanelBase* panel, engine::Action action);
  void ShowPop(PopBase* pop);

  MissionName lastOpened_ = MissionName::Mission1;
  std::string instantiatedSlot_;  // The save slot whose state the cached root shows.
  std::mutex prefabLock_;         // Over m_MissionPrefabDic, which load completions also fill.
};
