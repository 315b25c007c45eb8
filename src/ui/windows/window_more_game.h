#pragma once

#include <string>
#include <vector>

#include "ui/window_manager.h"

class Window_MoreGameItem : public engine::Component {
 public:
  static void Describe(engine::Type<Window_MoreGameItem>& type);

  void Start() override;

  void SetIndex(int index);
  void OnClick();

  std::string m_GameName;
  engine::SpritePtr m_BigSprite;
  int m_Index = 0;
  std::function<void(Window_MoreGameItem*)> OnClickCall;
};

// A slide show of the makers' other games, listed in the template.
class Window_MoreGame : public Window<Window_MoreGame, WindowName::Window_MoreGame> {
 public:
  static void Describe(engine::Type<Window_MoreGame>& type);
  // Always reads "commtex".
  static void ChangeImageSprite(const std::string& bundle, engine::Image* image, const std::string& sprite);

  void Start() override;

  void NextGame();
  void ItemMove(Window_MoreGameItem* item);
  void BtnClickItem(Window_MoreGameItem* item);
  void Btn_Select(int index);
  void Btn_BGClick();
  void Btn_Close();

  engine::Ref<engine::Node> m_ItemIOSParent;  // the list shown on every channel
  engine::Ref<engine::Image> m_BgImage1;
  engine::Ref<engine::Image> m_BgImage2;
  engine::Ref<engine::Node> m_CursorTran;
  engine::Ref<engine::Image> m_DownImage;
  engine::Ref<engine::Node> m_ShowGo;
  engine::Ref<engine::Node> m_EmptyGo;  // takes the place of m_ShowGo while the list is empty
  int m_Index = 0;

 private:
  void Interrupt(int index);
  void CrossFade(int cursorRow);
  void ScheduleNext();

  std::vector<engine::Ref<Window_MoreGameItem>> items;
};
