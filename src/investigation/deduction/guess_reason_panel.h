#pragma once

#include <string>

#include "engine/engine.h"
#include "game/records/guess.h"

class GuessReasonMap;
class ReasonSelPop;

// The page that holds one guess's deduction map, with its description and the verify button.
class GuessReasonPanel : public engine::Component {
 public:
  static void Describe(engine::Type<GuessReasonPanel>& type);

  void Open(GuessPtr guess);
  void ShowGuessInfo();
  void ShowReasonInfo(const std::string& reason_id);
  // The verified stamp takes the hidden button's place.
  void SetActionBtnActive(bool active, bool showAnim);
  void SetActionBtnEnabled(bool enabled);
  void Btn_Verify();
  void Btn_Help();
  void Btn_Close();
  void UpdateMap();

  void OnConstructed() override;
  void Awake() override { RefreshRedIcon(); }
  void OnDestroy() override;

  engine::Ref<ReasonSelPop> m_ReasonSelPop;
  engine::Ref<engine::Image> m_IconImage;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_DesText;
  engine::Ref<engine::Text> m_HPText;
  int GuessHp = 5;
  engine::Ref<engine::Button> m_ActionBtnObj;
  engine::Ref<engine::Node> m_VerifyScuImage;
  engine::Ref<engine::Node> m_RedIcon;
  engine::Ref<GuessReasonMap> m_GuessReasonMap;
  engine::Action OnCloseCallBack;
  GuessPtr m_GuessInfo;

 private:
  void RefreshRedIcon();
};
