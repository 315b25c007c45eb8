/*
 * Shows and hides a window through its node's active state, with IsOpen set to match. The close
 * button goes through the virtual Close, so a subclass's own closing steps run too.
 */
#include "ui/window_base.h"

#include "engine/scene/types.h"
#include "ui/sound_manager.h"

void WindowBase::Describe(engine::Type<WindowBase>& type) {
  type.Field("m_Depth", &WindowBase::m_Depth);
  type.Handler("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
}

void WindowBase::Init(WindowName name) { m_WindowName = name; }

void WindowBase::Open() {
  node()->SetActive(true);
  node()->SetAsLastSibling();
  IsOpen = true;
}

void WindowBase::Close() {
  IsOpen = false;
  node()->SetActive(false);
}

void WindowBase::Btn_CloseWindow() {
  SoundManager::PlayClick();
  Close();
}
