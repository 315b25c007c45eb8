#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/ui/text.h"
#include "missions/mission_panels.h"
#include "missions/puzzles/lock_rotate_sprite.h"

// A view that is itself a lock. Only its being open is saved, not the attempts.
class M10LockPanel : public M10PanelBase {
 public:
  static void Describe(engine::Type<M10LockPanel>& type);

  void Init() override;

  std::string m_OpenLockName;
  NodeList m_ActiveTrue;
  NodeList m_ActiveFalse;

 protected:
  explicit M10LockPanel(std::string key) : m_OpenLockName(std::move(key)) {}
  // Saves, and closes the view.
  void Unlock();

 private:
  void ShowUnlocked();
};

// The bookshelf: each volume is in (0) or pulled out (1).
class M10BasementPassPanel : public M10LockPanel {
 public:
  using Books = std::array<int, 9>;

  static void Describe(engine::Type<M10BasementPassPanel>& type);
  M10BasementPassPanel() : M10LockPanel("M10BasementPassOpen") {}

  void Open() override;
  void Btn_BookClick(int index);

  ImageList m_BookImages;
  Books m_lock{};
  Books m_Key{0, 1, 0, 0, 1, 0, 1, 0, 1};
};

// The keypad of the letter safe.
class M10LanePassPanel : public M10LockPanel {
 public:
  static void Describe(engine::Type<M10LanePassPanel>& type);
  M10LanePassPanel() : M10LockPanel("M10LanePassOpen") {}

  void Btn_NumClick(int index);

  engine::Ref<engine::Text> m_Text;
  std::string m_Key = "5423";
  std::string m_MyKey;
};

// The painting, which slides off the wall safe.
class M10OfficePassPanel : public M10PanelBase {
 public:
  static constexpr float kAsideX = 737;

  static void Describe(engine::Type<M10OfficePassPanel>& type);

  void Open() override;
  void Btn_HuaMove();

  engine::Ref<engine::Node> m_RectTranImage;
};

// The wall safe's dials.
class M10OfficePass2Panel : public M10PanelBase {
 public:
  static void Describe(engine::Type<M10OfficePass2Panel>& type);

  void Open() override;

  engine::Ref<LockRotateSprite> m_Lrs;
};
