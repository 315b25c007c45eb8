/*
 * Completes rooms after their opening words: the saved value becomes "1" and the two object lists
 * are switched. Init repeats the switching for a room that was completed earlier. OpenWith handles
 * a single paragraph, while ChatRoomPanel plays a list one after another; both end in
 * SaveAndComplete.
 */
#include "missions/room_panel.h"

#include "engine/scene/types.h"
#include "game/game_factory.h"
#include "investigation/window_common.h"
#include "missions/script.h"
#include "ui/sound_manager.h"

void RoomPanel::Describe(engine::Type<RoomPanel>& type) {
  type.Base<PanelBase>();
  type.Field("m_OperationName", &RoomPanel::m_OperationName);
  type.Field("m_ObjActiveTrue", &RoomPanel::m_ObjActiveTrue);
  type.Field("m_ObjActiveFalse", &RoomPanel::m_ObjActiveFalse);
}

void RoomPanel::Init() {
  PanelBase::Init();
  if (IsDone()) Complete();
}

void RoomPanel::Complete() {
  SetAllActive(m_ObjActiveTrue, true);
  // Comes second, so a node named in both lists ends up inactive.
  SetAllActive(m_ObjActiveFalse, false);
}

void RoomPanel::SaveAndComplete() {
  SetValue("1");
  Complete();
}

void RoomPanel::OpenWith(const std::string& paragraph, engine::Action then) {
  if (paragraph.empty()) return;
  const auto finish = [this, then = std::move(then)] {
    SaveAndComplete();
    engine::Call(then);
  };
  if (!script::Seen(paragraph)) {
    script::Say(this, paragraph, finish);
  } else if (!IsDone()) {
    // Seen but not done means that the completion was missed. When the paragraph is seen and the
    // room is done, `then` does not run either.
    finish();
  }
}

void RoomPanel::ShowStartAnim(engine::Node* animation) {
  MarkOpen();
  Window_Common::CloseWindow();
  SoundManager::Instance()->PlayBGMAsync(SoundName::M1M2Narrative, false);
  if (animation) animation->SetActive(true);
}

void OneChatRoomPanel::Describe(engine::Type<OneChatRoomPanel>& type) {
  type.Base<RoomPanel>();
  type.Field("m_OpenChatID", &OneChatRoomPanel::m_OpenChatID, engine::IdKind::Paragraph);
}

void ChatRoomPanel::Describe(engine::Type<ChatRoomPanel>& type) {
  type.Base<RoomPanel>();
  type.Field("m_OpenChatID", &ChatRoomPanel::m_OpenChatID, engine::IdKind::Paragraph);
}

void ChatRoomPanel::Open() {
  PanelBase::Open();
  ShowTipRedIcon();
  BeginOpening();
}

// Only the last paragraph counts: with three, of which two are seen, the opening is not over.
bool ChatRoomPanel::IsOpeningOver() const { return m_OpenChatID.empty() || script::Seen(m_OpenChatID.back()); }

void ChatRoomPanel::BeginOpening(engine::Seconds delay) {
  // This branch is taken on every later opening too, so an override of ChatEnd must bear being run
  // repeatedly.
  if (IsOpeningOver()) return ChatEnd();
  OpenStartChatAfter(delay);
}

void ChatRoomPanel::OpenStartChatAfter(engine::Seconds delay) {
  constexpr std::string_view kTask = "opening";
  // Drops a start that is still waiting, so opening the room again within the delay does not start
  // the talk twice.
  Stop(kTask);
  Invoke(kTask, delay, GameFactory::Ahead([this] { OpenStartChat(); }));
}

void ChatRoomPanel::OpenStartChat() {
  // Past the end it returns without calling ChatEnd; a room with no paragraphs gets that call from
  // BeginOpening.
  if (chat_index >= std::ssize(m_OpenChatID)) return;
  script::Say(this, m_OpenChatID[chat_index], [this] {
    // With two paragraphs, the first ending moves the index to 1 and plays the second; the next
    // moves it to 2 and ends the opening.
    if (++chat_index < std::ssize(m_OpenChatID)) return OpenStartChat();
    ChatEnd();
  });
}

void ChatRoomPanel::ChatEnd() { SaveAndComplete(); }
