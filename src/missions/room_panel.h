#pragma once

#include <string>
#include <vector>

#include "missions/panel_base.h"
#include "missions/scene_switches.h"

// A room that is complete, for good, once its opening words are over. Completion shows and hides things.
class RoomPanel : public PanelBase, public SavedState {
 public:
  static void Describe(engine::Type<RoomPanel>& type);

  void Init() override;
  virtual void Complete();

  NodeList m_ObjActiveTrue;
  NodeList m_ObjActiveFalse;

 protected:
  void SaveAndComplete();
  // Plays the paragraph if it is unseen, then completes the room and runs `then`. When the game was stopped between
  // the paragraph and the completion, that part is made up at once. An empty id does nothing.
  void OpenWith(const std::string& paragraph, engine::Action then = {});
  // For a main panel on the first visit: in place of the room, the animation with its music and no heads-up window.
  void ShowStartAnim(engine::Node* animation);
};

// A room with one opening paragraph.
class OneChatRoomPanel : public RoomPanel {
 public:
  static void Describe(engine::Type<OneChatRoomPanel>& type);

  std::string m_OpenChatID;
};

// A room with any number of opening paragraphs. With none, or the last one seen, it completes as it opens.
class ChatRoomPanel : public RoomPanel {
 public:
  static constexpr engine::Seconds kChatDelay{0.45F};

  static void Describe(engine::Type<ChatRoomPanel>& type);

  void Open() override;
  // Plays the paragraphs from chat_index on, then ChatEnd.
  void OpenStartChat();
  virtual void ChatEnd();

  std::vector<std::string> m_OpenChatID;
  int chat_index = 0;

 protected:
  bool IsOpeningOver() const;
  // The part of Open that talks: ChatEnd now, or the paragraphs after the delay.
  void BeginOpening(engine::Seconds delay = kChatDelay);
  void OpenStartChatAfter(engine::Seconds delay);
};
