/*
 * Builds a dialog from a template, fills in its words and passes the pressed button's number to
 * one callback. Btn_Answer is bound by name in Describe and closes the dialog before it calls
 * back, so the callback may open another. Calling Close directly drops the dialog without an
 * answer.
 */
#include "local/device_dialog.h"

#include "engine/bundles/bundle.h"
#include "engine/scene/template.h"
#include "engine/scene/types.h"

namespace local {

void DeviceDialog::Describe(engine::Type<DeviceDialog>& type) {
  type.Field("m_Title", &DeviceDialog::m_Title);
  type.Field("m_Message", &DeviceDialog::m_Message);
  type.Field("m_Buttons", &DeviceDialog::m_Buttons);
  type.Handler("Btn_Answer", &DeviceDialog::Btn_Answer);
}

DeviceDialog* DeviceDialog::Open(const std::string& name, const Words& words, std::function<void(int)> answer) {
  const engine::Node* root = engine::Instantiate(engine::LoadResource<engine::Template>("Device/" + name));
  DeviceDialog* dialog = root ? root->Get<DeviceDialog>() : nullptr;
  if (!dialog) return nullptr;
  dialog->m_Title->SetText(words.title);
  dialog->m_Message->SetText(words.message);
  for (size_t i = 0; i < dialog->m_Buttons.size(); ++i) {
    // Buttons beyond the given words get an empty caption too. The label's parent is what gets
    // hidden, so no blank button remains.
    const std::string caption = i < words.buttons.size() ? words.buttons[i] : "";
    dialog->m_Buttons[i]->SetText(caption);
    dialog->m_Buttons[i]->node()->Parent()->SetActive(!caption.empty());
  }
  dialog->answer_ = std::move(answer);
  return dialog;
}

void DeviceDialog::Close() {
  node()->SetActive(false);
  engine::Destroy(node());
}

void DeviceDialog::Btn_Answer(int button) {
  Close();
  // The callback is taken out of the member before it runs, so it is handed on at most once.
  engine::Call(std::exchange(answer_, {}), button);
}

}  // namespace local
