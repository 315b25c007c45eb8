#pragma once

#include <string>

#include "core/mission_name.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "missions/panel_base.h"
#include "missions/scene_switches.h"

class UIImageAnimation;

// The detectives' office between cases: the story step that leads to the next one, the map, and the side buttons.
class DetectiveRoomPanel : public PanelBase {
 public:
  static void Describe(engine::Type<DetectiveRoomPanel>& type);

  void Open() override;
  // Once the room has faded in.
  void GoProcess();
  void StartMission(int index);
  void ChatFinish(const std::string& paragraphId);
  void ShowRingBell();
  void ClickPhone();
  void ClickRadio();

  void Btn_PhoneClick();
  void Btn_OpenMap();
  void Btn_CloseMap();
  void Btn_ClickTest(int index);
  void Btn_OpenNewsParer();
  void Btn_CloseNewsPaper();
  void Btn_OnOffLight();
  void Btn_MoreGame();
  void Btn_NextBGM();
  void Btn_Caseback();
  void Btn_GetGift();
  void Btn_Like();
  void Btn_BackStartWindow();

  void Awake() override;
  void Update() override;

  engine::Ref<engine::Node> mapImage;
  engine::Ref<engine::Node> m_PhoneImage;
  engine::Ref<engine::Node> m_PhoneAnimObj;  // The phone off its hook.
  ImageList m_MissionStartBtns;              // Each has the children "Text" and "Current".
  engine::Ref<engine::Node> m_RingBell;
  engine::Ref<engine::Node> m_OpnePhoenBtnObj;
  engine::Ref<engine::Node> m_NewspaperPanel;
  engine::Ref<engine::Image> m_Newspaper;
  engine::Ref<engine::Text> m_GiftTimeText;
  engine::Ref<engine::Node> m_GiftImage;
  engine::Ref<UIImageAnimation> m_PhoneImageAnim;
  engine::Ref<engine::Node> m_MusicTextImage;
  engine::Ref<engine::Node> m_MusicBtnImage;
  engine::Ref<engine::Image> m_StartTextImg;
  engine::Ref<engine::Node> m_MoreTextImg;
  engine::Ref<engine::Image> m_GiftTextImg;
  engine::Ref<engine::Node> m_InfoTextImg;
  engine::Ref<engine::Image> m_CaseBackImg;
  engine::Ref<engine::Node> m_M4FileObj;
  engine::Ref<engine::Image> m_M10ShowImage;
  bool IsLightOn = false;
  bool IsRingBell = false;        // The side buttons only remind the player of the phone,
  bool IsOnlyClickRadio = false;  // or of the radio.
  engine::Tween m_Tweener;
  engine::Tween seqDOTween;
  int backClickCount = 0;

 private:
  // One past the last when all are solved.
  static MissionName Chapter();

  void ShowLabels();
  void LayOutChapters();
  void HighlightChapter(int index);
  void OpenCaseFile();
  bool Reminds();

  // The story, in detective_room_story.cpp.
  void RunStoryStep();
  void ArriveBeforeChapter4();
  void ArriveBeforeChapter5();
  void ArriveBeforeChapter6();
  void GuideToFirstCase();
  void ArriveAfterLastChapter();
  void AnswerLastCall();
  void PlayBroadcast();
  void Idle();
  void AwaitCall();
  void PickUp();
  void HangUp();
  void Answer(const std::string& paragraph, bool save = false);
  void PointTheWay();

  engine::Tween giftShake_;
};
