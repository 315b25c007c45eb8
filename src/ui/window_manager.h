#pragma once

#include <map>
#include <mutex>
#include <string>

#include "ui/window_base.h"

class WindowManager : public engine::Component {
 public:
  static WindowManager* Instance();

  // Preloads every window's template.
  void Init();

  // Makes the window on first use. Null when its template is missing. Both throw when the window is not a T.
  template <class T = WindowBase>
  T* OpenWindow(WindowName name) {
    return As<T>(Open(name));
  }
  template <class T = WindowBase>
  T* GetWindow(WindowName name) const {
    return As<T>(Find(name));
  }
  void CloseWindow(WindowName name);
  void DestroyWindow(WindowName name);
  void CloseAllWindow();

 private:
  template <class T>
  static T* As(WindowBase* window) {
    return window ? &dynamic_cast<T&>(*window) : nullptr;
  }
  WindowBase* Open(WindowName name);
  WindowBase* Find(WindowName name) const;
  engine::TemplatePtr TemplateOf(WindowName name);

  std::map<WindowName, engine::Ref<WindowBase>> m_WindowDic;
  std::map<std::string, engine::TemplatePtr> m_WindowPrefabDic;
  std::mutex templateLock_;
};

// Gives a window class the static operations that spare its callers the WindowName:
//   class Window_Link : public Window<Window_Link, WindowName::Window_Link>
template <class T, WindowName kName, class Base = WindowBase>
class Window : public Base {
 public:
  static T* OpenWindow() { return WindowManager::Instance()->OpenWindow<T>(kName); }
  static T* GetWindow() { return WindowManager::Instance()->GetWindow<T>(kName); }
  static void CloseWindow() { WindowManager::Instance()->CloseWindow(kName); }
  static void DestroyWindow() { WindowManager::Instance()->DestroyWindow(kName); }
  static bool IsShowing() {
    const WindowBase* window = WindowManager::Instance()->GetWindow(kName);
    return window && window->IsOpen;
  }
};
