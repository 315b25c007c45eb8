#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace local {

// A modal dialog of the device, from one of the built-in templates under "Device/".
class DeviceDialog : public engine::Component {
 public:
  struct Words {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{};  // an empty one is left out
  };

  static void Describe(engine::Type<DeviceDialog>& type);
  // `answer` gets the button's number, from 1, after the dialog has closed.
  static DeviceDialog* Open(const std::string& name, const Words& words, std::function<void(int)> answer = {});

  void Close();
  void Btn_Answer(int button);

 private:
  engine::Ref<engine::Text> m_Title;
  engine::Ref<engine::Text> m_Message;
  std::vector<engine::Ref<engine::Text>> m_Buttons;  // their labels
  std::function<void(int)> answer_;
};

}  // namespace local
