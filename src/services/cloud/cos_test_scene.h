#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"

// The developers' scene for trying the cloud save by hand.
class CosTest : public engine::Component {
 public:
  static constexpr const char* kUser = "5f0c1d2e3a4b49c8a7d6e5f401928374";

  static void Describe(engine::Type<CosTest>& type);
  static void Open();

  void Awake() override;
  void Btn_Head();
  void Btn_Put() { Put(false); }
  void Btn_PutLog() { Put(true); }
  void Btn_Get();
  void Btn_Test() {}
  void Btn_Google() {}
  void Btn_Apple() {}
  void Btn_Close();

 private:
  void Put(bool isLog);
  // Logs a result, and shows it if the scene is still there.
  std::function<void(const std::string&)> Reporter() const;

  engine::Ref<engine::Text> m_Result;
};
