#pragma once

#include <string>
#include <vector>

#include "core/mission_name.h"
#include "missions/scene_switches.h"

class PanelBase;

// What changes in the scene once a clue has been analysed or asked about.
struct AnalyzeOkItem : SceneSwitches {
  static void Describe(engine::Type<AnalyzeOkItem>& type);

  std::string m_ClueID;
};

// The root of a mission's scene template.
class MissionBase : public engine::Component {
 public:
  static void Describe(engine::Type<MissionBase>& type);

  virtual void Init(MissionName Name);
  virtual void Open();
  virtual void Close();
  virtual void AnalyzeOk(const std::string& ClueID);
  // After every clue that is added.
  virtual void CheckGetClue() {}

  // Plays the paragraph unless it was seen, and says whether it did.
  bool ChargeChat(const std::string& ParagrahID);
  void Btn_OpenPanel(int index);
  void Btn_ClosePanel();

  static void OpenPanelByName(const std::string& panelName);
  static void OpenPanelByNameNoAnim(const std::string& panelName);
  static PanelBase* GetPanelByName(const std::string& panelName);

  MissionName m_MissionName = MissionName::Mission1;
  bool m_CloseDestroy = true;       // Otherwise it is kept, as it stands, for the next opening.
  engine::SpritePtr m_ClosingRoom;  // Where the case is closed; without one, at the police station.
  std::vector<AnalyzeOkItem> m_AnalyzeOkItem;

 private:
  // The mission manager is in no template, so buttons reach it through the root.
  void GoToPanel(const std::string& name);
  void OpenBagPop(const std::string& name);
  void DestroyBagPop(const std::string& name);
};
