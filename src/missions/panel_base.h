#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "missions/paragraph_cue.h"
#include "ui/sound_name.h"

struct ChatIdData;

// The kinds of point for GameFactory::ShowInterAd.
inline constexpr int kOpeningAdPoint = 1;
inline constexpr int kRoomAdPoint = 2;

// A room or a view: one screen of a mission.
class PanelBase : public engine::Component {
 public:
  static void Describe(engine::Type<PanelBase>& type);

  // Through the mission manager's stack. All but Btn_Close(action) click.
  virtual void Btn_Open(engine::Action action);
  virtual void Btn_Close(engine::Action action);
  virtual void Btn_Open();
  virtual void Btn_Close();
  // Once, when the mission is instantiated and before anything is shown.
  virtual void Init() {}
  virtual void SetActiveTrue();
  virtual void Open();
  virtual void Close();

  // Lights the hints button unless the operation named as this panel's node is done.
  void ShowTipRedIcon();
  // Leaves the closing music alone once mission `miss` (from 0) is solved.
  void PlayMissBgm(int miss, SoundName sname);
  void FixData2(const ChatIdData& chatData);

  bool FadesOnOpen() const { return !m_IsDrakOpenClose.empty() && m_IsDrakOpenClose[0]; }
  bool FadesOnClose() const { return m_IsDrakOpenClose.size() > 1 && m_IsDrakOpenClose[1]; }

  void OnConstructed() override;
  void OnDestroy() override;

  std::vector<bool> m_IsDrakOpenClose{false, false};  // Through black when it opens, and when it closes.
  std::string m_PanelID;                              // Saved on the first opening.
  bool IsOpen = false;

 protected:
  // Opens without the key, the save repair and the ad point of Open.
  void MarkOpen();
  // The calm music until the operation `turnKey` is done, then the tense one until mission `miss` is finished.
  void PlayCaseBgm(int miss, const std::string& turnKey);
  // Runs `call` whenever an operation grants clues, for as long as this panel exists. For Awake.
  void WatchClues(engine::Action call);
};

class PanelOpenChatBase : public PanelBase, public ParagraphCue {
 public:
  static void Describe(engine::Type<PanelOpenChatBase>& type);

  void Open() override;

  bool m_IsShowTipRedIcon = true;
};
