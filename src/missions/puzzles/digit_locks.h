#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "missions/puzzles/lock_base.h"

// A row of digits, each counted up by its own trigger.
class DigitLock : public LockBase {
 public:
  static void Describe(engine::Type<DigitLock>& type);

  void CloseInit() override;

  std::vector<int> m_Key;
  int m_MaxKey = 10;
  std::vector<int> m_MyKey;

 protected:
  // Gives the new digit.
  int CountUp(int index);
};

// Counters that show their digits as text.
class LockTextBase : public DigitLock {
 public:
  static void Describe(engine::Type<LockTextBase>& type);

  void OpenInit() override;
  void Btn_TriggerClick(int index) override;

  std::vector<engine::Ref<engine::Text>> m_Texts;
};

// Wheels: strips of digits that slide up behind a window.
class LockSliderText : public DigitLock {
 public:
  static void Describe(engine::Type<LockSliderText>& type);

  void OpenInit() override;
  void Btn_TriggerClick(int index) override;

  NodeList m_ContentTrans;
  float m_ItemSpace = 0;

 protected:
  // True when this turn solves it; the lock then opens, and `opened` runs, as the wheel comes to rest.
  bool Turn(int index, engine::Action opened);
};

// Wheels that guard a clue.
class LockSliderTextGetClube : public LockSliderText {
 public:
  static void Describe(engine::Type<LockSliderTextGetClube>& type);

  void Btn_TriggerClick(int index) override;

  std::string m_UnLockGetClue;
};

// A keypad: trigger j types j. A wrong code is wiped after its last digit.
class LockTextSprClick : public LockBase {
 public:
  static void Describe(engine::Type<LockTextSprClick>& type);

  void OpenInit() override;
  void Btn_TriggerClick(int index) override;
  void BtnEnter();
  void Btn_Clear();
  void Btn_Delete();

  engine::Ref<engine::Text> m_Text;
  std::string m_Key;
  std::vector<std::string> m_GetClueNames;
};
