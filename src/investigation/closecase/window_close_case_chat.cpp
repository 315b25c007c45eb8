// The closing window's own dialogue. Unlike Window_Chat's, it saves no flags and grants nothing.

#include "core/log.h"
#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "investigation/chat_role.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/inquiry_support.h"
#include "investigation/name_plates.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

using namespace inquiry;
namespace tween = engine::tween;

namespace {

// Speaker ids with fewer characters than this get no name on the plate: "Role1001" has 8 and is
// looked up, while an empty id shows a blank name.
constexpr std::size_t kShortestRoleId = 3;

}  // namespace

void Window_CloseCase::StartChat(const std::string& ChatID, engine::Action ChatEndCallBack) {
  Show(m_ChatObj, true);
  Show(m_ChooseGuessObj, false);
  HideQuestion();
  Log::i("----------=====对话ID=====-----------:" + ChatID);
  // Stored before the lookup, because the path for an empty paragraph ends in EndChat, which
  // already runs it.
  m_ChatEndCallBack = std::move(ChatEndCallBack);
  const auto paragraph = GameDataManager::GetChatParagraph(ChatID);
  m_TextsId = paragraph ? paragraph->ChatID : std::vector<std::string>();
  if (m_TextsId.empty()) {
    // The closing goes on, as the player may have no exit button.
    Log::e("=====没有对话ID=====:" + ChatID);
    return EndChat();
  }
  m_ParagraphId = ChatID;
  m_NowIndex = 0;
  StartRoutine(BeginChat());
}

// The first line waits one frame, and m_IsBegin turns true after it, so an early tap can't skip a
// line.
engine::Routine Window_CloseCase::BeginChat() {
  cursor_.PlayForward();
  co_await engine::Frames{1};
  SetContentText();
  m_IsBegin = true;
}

void Window_CloseCase::SetContentText() {
  // m_NowIndex is left pointing at the next line. With two lines it is 1 after the first, so a tap
  // shows the second; then it is 2 and the next tap ends the chat.
  const std::string line = m_TextsId.at(m_NowIndex++);
  Log::i("结案=====对话子ID=====:" + line);
  const LanguageManager& lines = LanguageManager::Instance();
  if (!lines.GetChatShakeType(line).empty()) UIRoot::Instance()->DoShake();

  const std::string speaker = GameDataManager::GetChatSpeaker(line);
  const bool named = speaker.size() >= kShortestRoleId;
  const std::string name = named ? LanguageManager::GetText(GameDataManager::GetRoleNameByID(speaker)) : "";
  const bool right = ShowSpeaker(speaker, lines.GetChatRoleFaceType(line));
  NamePlates{m_ChNameTexts, m_ChNameBgTrans}.Show(name, right);

  const std::string words = LanguageManager::GetText(line);
  m_ContentText->SetText({});
  m_IsTypeWord = true;
  // The duration grows with the line's length, so every line types at one pace: at 0.05 a
  // character, 20 characters take 1 second.
  typing_ = tween::Type(m_ContentText, words, m_PerWordSpeed * static_cast<float>(platform::CountCharacters(words)))
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { m_IsTypeWord = false; });
}

// True for the player's detective, who stands on the right.
bool Window_CloseCase::ShowSpeaker(const std::string& speaker, const std::string& face) {
  // Missions 3 and 4 put Role1002 on the right, the others Role1001. When Role1002 speaks from the
  // left, ShowRole gets true as its third argument.
  const bool second_detective =
      GameDataManager::IsNowMission(MissionName::Mission3) || GameDataManager::IsNowMission(MissionName::Mission4);
  const bool right = speaker == (second_detective ? "Role1002" : "Role1001");
  (right ? m_RightChatRole : m_LeftChatRole)->ShowRole(speaker, face, !right && speaker == "Role1002");
  (right ? m_LeftChatRole : m_RightChatRole)->GreyRole();
  return right;
}

// A tap during typing finishes the line, and a further tap moves on. OnComplete must run for that,
// as it clears m_IsTypeWord.
void Window_CloseCase::Btn_ContentClick() {
  if (!m_IsMaskTouch || !m_IsBegin) return;
  SoundManager::PlayClick();
  if (m_IsTypeWord) {
    typing_.Complete();
  } else if (m_NowIndex < std::ssize(m_TextsId)) {
    SetContentText();
  } else {
    EndChat();
  }
}

void Window_CloseCase::EndChat() {
  // The question returns before the callback runs, so the callback can still hide or replace it.
  ShowQuestion();
  ChatClose();
}

void Window_CloseCase::ChatClose() {
  m_IsBegin = false;
  cursor_.Pause();
  typing_.Kill();
  m_LeftChatRole->ClearObj();
  m_RightChatRole->ClearObj();
  m_ContentText->SetText({});
  NamePlates{m_ChNameTexts, m_ChNameBgTrans}.Clear();
  // Comes last, so that a callback which starts another chat doesn't have its speakers and text
  // cleared by the lines above.
  engine::Call(m_ChatEndCallBack);
}
