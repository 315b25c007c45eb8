/*
 * Brings the game to a chosen place, such as the title, the office, a case or a scene written by
 * the test, and reads its dialogue by tapping. Boot has to come first, since the other steps use
 * managers of a running game. Write puts paragraphs into the same dictionaries the game reads, and
 * Saying, ReadParagraph and ReadAll then follow them on screen.
 */
#include "support/scene_fixture.h"

#include <algorithm>

#include "game/game_data_manager.h"
#include "game/game_manager.h"
#include "game/language_manager.h"
#include "investigation/detective_room_panel.h"
#include "investigation/window_chat.h"
#include "investigation/window_unlock_tip.h"
#include "missions/mission_manager.h"
#include "ui/init_panel.h"
#include "ui/ui_root.h"
#include "ui/windows/window_start.h"

namespace {

constexpr double kFadeSeconds = 1.3;

}  // namespace

void SceneFixture::Boot() {
  Start();
  ASSERT_TRUE(WaitUntil(Window_Start::IsShowing));
  Wait(kFadeSeconds);
  UIRoot::Instance()->m_SonwCanvas->SetActive(false);  // The title's rain, which its start button would stop.
  GameDataManager::SetIsNarrativeOk(true);
  GameDataManager::SaveGuideData("GuideOK");
  for (const char* tutorial : {"GuideStep", "ShowGuideHP"}) GameDataManager::SaveSetting(tutorial, "1");
}

void SceneFixture::EnterOffice(int finished_cases) {
  GameDataManager::Instance().isCaseBackGame = false;
  GameDataManager::SetLastMission(finished_cases);
  InitPanel::Instance()->GoNext();
  Wait(kFadeSeconds);
}

void SceneFixture::EnterCase(int number, bool review) {
  const auto shown = std::make_shared<bool>(false);
  WindowManager::Instance()->CloseAllWindow();
  GameManager::Instance().StartMission(
      number - 1, [shown] { *shown = true; }, review);
  ASSERT_TRUE(WaitUntil([shown] { return *shown; }));
  Wait(kFadeSeconds);
}

void SceneFixture::EnterScene(const std::string& children, bool review, const std::string& root_fields) {
  std::string json = "{'size':'fill', 'active':false, 'Mission1':{" + root_fields + "}, 'children':{" + children + "}}";
  // Single quotes keep the tests' scenes readable in C++. Every one is replaced, so the text
  // inside a scene cannot contain an apostrophe.
  std::ranges::replace(json, '\'', '"');
  // The open mission is closed before its template is replaced; EnterCase then builds the new one.
  MissionManager::Instance().CloseMissionNow();
  MissionManager::Instance().m_MissionPrefabDic["Mission1"] =
      std::make_shared<engine::Template>(engine::Template{"Mission1", engine::Value::FromJson(json).value()});
  EnterCase(1, review);
}

void SceneFixture::Write(const std::string& id, const std::vector<Line>& lines, const std::string& granted_clues) {
  auto paragraph = std::make_shared<ChatIdData>();
  paragraph->ID = id;
  paragraph->ClueID = granted_clues;
  for (const Line& line : lines) {
    // The size is read before the push, so the lines of P1 become P1_test0, P1_test1 and so on.
    const std::string line_id = id + "_test" + std::to_string(paragraph->ChatID.size());
    paragraph->ChatID.push_back(line_id);
    GameDataManager::Instance().m_ChatManDic[line_id] = line.speaker;
    LanguageManager::Instance().m_TextDic[line_id]._textModel.En = line.text;
  }
  GameDataManager::Instance().m_ChatParagraphDic[id] = paragraph;
}

void SceneFixture::WriteAll(const Strings& ids) {
  for (const std::string& id : ids) Write(id, {{"Role1001", "So."}});
}

std::string SceneFixture::Saying() {
  const Window_Chat* chat = Window_Chat::GetWindow();
  // Empty unless the chat window exists, is open and has begun its paragraph.
  return chat && chat->IsOpen && chat->m_IsBegin ? chat->m_ParagraphId : "";
}

void SceneFixture::ReadParagraph() {
  const Window_Chat* chat = Window_Chat::GetWindow();
  ASSERT_NE(Saying(), "");
  for (bool last = false; !last;) {
    if (chat->m_IsTypeWord) Tap("Window_Chat/Mask");
    // Read before the tap that moves on, because that tap changes the index. If text is still
    // being typed out, an extra tap comes first.
    last = chat->m_NowIndex == std::ssize(chat->m_TextsId);
    Tap("Window_Chat/Mask");
  }
}

SceneFixture::Strings SceneFixture::ReadAll(double silence) {
  Strings read;
  // Ends once nothing has been said and no tip has shown for the given seconds. Tips are closed
  // but not listed.
  while (WaitUntil([] { return !Saying().empty() || Window_UnLockTip::IsShowing(); }, silence)) {
    if (Saying().empty()) {
      Tap("Ok");
    } else {
      read.push_back(Saying());
      ReadParagraph();
    }
  }
  return read;
}

engine::Node* SceneFixture::SceneNode(const std::string& name) {
  const MissionManager& missions = MissionManager::Instance();
  engine::Node* found = missions.m_MissionNow->node()->FindDescendant(name);
  // Pop-ups hang outside the mission's own tree, so they are searched second.
  if (!found) found = missions.m_PopPanel->FindDescendant(name);
  if (!found) throw std::runtime_error("the scene has no node " + name);
  return found;
}
