#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "services/realname/authentication.h"
#include "services/realname/authentication_asset.h"
#include "services/service_window.h"

// Takes a name and an identity number, has them checked, and polls while the result is pending.
class Pop_Authentication : public SingleWindow<Pop_Authentication> {
 public:
  using ResponseData = QuorVia::Authentication::Authentication::ResponseData;

  static void Describe(engine::Type<Pop_Authentication>& type);
  static void IfNeedOpen(engine::Node* parent, engine::Action closeAction, bool showQuickService);
  static bool CheckAuthenticationIsLegal(const std::string& name, const std::string& number, const std::string& pi,
                                         std::string& message);
  static bool CheckChinaIDCardNumberFormat(const std::string& number);
  static bool& isInWhiteList();
  // The white list, loaded on first use into whiteList.
  static const AuthenticationWhite& m_WhiteList();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnOpen(engine::Action action) { closeAction = std::move(action); }
  void OnRefreshUI() {}
  void LoginReport() {}
  void OutReport() {}
  void OnBtn_IDcheckClick();
  void OnResponse(const ResponseData& response);

 private:
  void OfferTestIdentity(const char* button, const char* testName, const char* number);
  engine::Routine QueryIdCard();
  void Accept(const std::string& pi);
  void Closed();

  engine::Ref<engine::Text> tipTxt;
  engine::Ref<engine::Button> Btn_IDcheck;
  engine::Ref<engine::InputField> Inpt_Name;
  engine::Ref<engine::InputField> Inpt_IDnumber;
  engine::Ref<engine::Image> Img_Name;
  engine::Ref<engine::Image> Img_IDnumber;
  std::string name;
  std::string idNumber;
  engine::Action closeAction;
  int requestCount = 0;
  bool checking_ = false;  // the identity is frozen meanwhile, so that only what was checked can be saved
};

// Offers the identity that the account record already holds.
class Pop_AlreadyRegister : public engine::Component {
 public:
  static void Open(engine::Node* parent, engine::Action closeAction);
  // Masks every character after the one at `startIndex`.
  static std::string GetxxxString(const std::string& text, int startIndex);

  void Start() override;
  void OnBtn_KnowClick();
  void OnBtn_Cancel();

 private:
  void Closed();

  engine::Action closeAction;
};

// The age rating.
class Pop_AgeTip : public SingleWindow<Pop_AgeTip> {
 public:
  static void Describe(engine::Type<Pop_AgeTip>& type);
  void OnEnable() override { BindButton(Btn_Know, this, &Pop_AgeTip::Closed); }
  void OnDisable() override { UnbindButton(Btn_Know); }

  engine::Ref<engine::Button> Btn_Know;
  engine::Ref<engine::Text> m_Text;

 private:
  void Closed();
};
