#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer.h"
#include "missions/paragraph_cue.h"
#include "missions/scene_switches.h"

class PanelBase;

// A thing in a scene that can be done once. Its switches are applied again whenever the mission is instantiated.
class OperationBase : public engine::Component, public SavedState, public SceneSwitches {
 public:
  static void Describe(engine::Type<OperationBase>& type);

  virtual void Init();
  virtual void Complete();

  void OnConstructed() override;

 protected:
  void SaveAndComplete();
};

// Done by a tap.
class OperationItem : public OperationBase, public engine::ClickHandler {
 public:
  void OnPointerClick(const engine::PointerEvent&) override { SaveAndComplete(); }
};

// Done by a tap, which also closes a panel and switches a television on.
class OperationAction : public OperationBase, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<OperationAction>& type);

  void Init() override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  engine::Ref<PanelBase> m_ClosePanel;
  engine::Ref<engine::Image> m_TvImage;
};

// Talks first; grants its clues and is done when the talk ends.
class OperationChat : public OperationBase, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<OperationChat>& type);

  void OnPointerClick(const engine::PointerEvent& event) override;

  std::vector<std::string> m_GetClueNames;
  std::vector<std::string> m_DeleteClueNames;
  std::string m_ChatId;
  bool m_IsSave = true;
  engine::Event ChatEndCall;
  std::string m_EndChatID;

 private:
  void EndChat();
};

// Grants its clues at once, and talks afterwards.
class OperationGetClue : public OperationBase, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<OperationGetClue>& type);

  void Complete() override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  std::vector<std::string> m_GetClueNames;
  std::vector<std::string> m_ChatIDs;
  bool isGet = false;
  int chat_index = 0;

 private:
  bool HasUnseenChat() const;
  void StartChain();
  void PlayNextChat();
};

// A remark on a tap. It has no state of its own.
class ComponentChargeChat : public engine::Component, public ParagraphCue, public engine::ClickHandler {
 public:
  static void Describe(engine::Type<ComponentChargeChat>& type);

  void OnPointerClick(const engine::PointerEvent& event) override;
};
