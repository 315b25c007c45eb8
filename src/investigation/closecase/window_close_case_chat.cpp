// The closing window's own dialogue. Unlike Window_Chat's, it saves no flags and grants nothing.

#include "core/log.h"
#include "game/game_data_manager.h"
#include "game/language_manager.h"
#include "investigation/chat_role.h"
#include "investigation/closecase/window_close_case.h"
#include "investigation/inquiry_support.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

using namespace inquiry;
namespace tween = engine::tween;

namespace {

constexpr std::size_t kLeft = 0;
constexpr std::size_t kRight = 1;
constexpr std::size_t kShortestRoleId = 3;
constexpr engine::Vec2 kPlateAroundName{60, 50};
constexpr float kPlateSeconds = 0.25F;

}  // namespace

void Window_CloseCase::StartChat(const std::string& ChatID, engine::Action ChatEndCallBack) {
  Show(m_ChatObj, true);
  Show(m_ChooseGuessObj, false);
  HideQuestion();
  Log::i("----------=====对话ID=====-----------:" + ChatID);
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

engine::Routine Window_CloseCase::BeginChat() {
  cursor_.PlayForward();
  co_await engine::Frames{1};
  SetContentText();
  m_IsBegin = true;
}

void Window_CloseCase::SetContentText() {
  const std::string line = m_TextsId.at(m_NowIndex++);
  Log::i("结案=====对话子ID=====:" + line);
  const LanguageManager& lines = LanguageManager::Instance();
  if (!lines.GetChatShakeType(line).empty()) UIRoot::Instance()->DoShake();

  const std::string speaker = GameDataManager::GetChatSpeaker(line);
  const bool named = speaker.size() >= kShortestRoleId;
  ShowNamePlate(ShowSpeaker(speaker, lines.GetChatRoleFaceType(line)),
                named ? LanguageManager::GetText(GameDataManager::GetRoleNameByID(speaker)) : "");

  const std::string words = LanguageManager::GetText(line);
  m_ContentText->SetText({});
  m_IsTypeWord = true;
  typing_ = tween::Type(m_ContentText, words, m_PerWordSpeed * static_cast<float>(platform::CountCharacters(words)))
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { m_IsTypeWord = false; });
}

// Gives the speaker's side. The player's detective stands on the right.
std::size_t Window_CloseCase::ShowSpeaker(const std::string& speaker, const std::string& face) {
  const bool second_detective =
      GameDataManager::IsNowMission(MissionName::Mission3) || GameDataManager::IsNowMission(MissionName::Mission4);
  const bool right = speaker == (second_detective ? "Role1002" : "Role1001");
  (right ? m_RightChatRole : m_LeftChatRole)->ShowRole(speaker, face, !right && speaker == "Role1002");
  (right ? m_LeftChatRole : m_RightChatRole)->GreyRole();
  return right ? kRight : kLeft;
}

void Window_CloseCase::ShowNamePlate(std::size_t side, const std::string& name) {
  engine::Text* label = m_ChNameTexts.at(side);
  if (label->GetText() != name) {
    label->SetText(name);
    engine::Node* plate = m_ChNameBgTrans.at(side)->node();
    tween::Kill(plate);
    if (name.empty()) {
      plate->size = {0, 0};
    } else {
      tween::Size(plate, kPlateAroundName + engine::Vec2{label->PreferredWidth(), 0}, kPlateSeconds);
    }
  }
  for (const std::size_t each : {kLeft, kRight}) {
    m_ChNameTexts.at(each)->color = m_ChNameBgTrans.at(each)->color =
        each == side ? engine::Color::White() : ChatRole::kListening;
  }
}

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
  const float height = m_ChNameBgTrans.at(kRight)->node()->size.y;
  for (const std::size_t side : {kLeft, kRight}) {
    m_ChNameTexts.at(side)->SetText({});
    engine::Node* plate = m_ChNameBgTrans.at(side)->node();
    tween::Kill(plate);
    plate->size = {0, height};
  }
  engine::Call(m_ChatEndCallBack);
}
