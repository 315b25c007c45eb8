/*
 * Makes windows on demand and keeps one for each name. Init requests the templates ahead of time,
 * and TemplateOf loads one on the spot if it is needed before it has arrived. Open reuses a
 * registered window or builds, registers and initialises a new one, then shows it. The lock guards
 * the template cache alone, not the window map.
 */
#include "ui/window_manager.h"

#include "core/assets/asset_bundle_manager.h"
#include "core/log.h"
#include "ui/the_one.h"
#include "ui/ui_root.h"

WindowManager* WindowManager::Instance() { return TheManager<WindowManager>(); }

void WindowManager::Init() {
  for (const std::string_view name : EnumNames(WindowName{})) {
    if (name.empty()) continue;
    AssetBundleManager::Instance().LoadAssetAsync<engine::Template>(AssetBundleNames::prefabs, std::string(name),
                                                                    Guard([this](const engine::TemplatePtr& loaded) {
                                                                      const std::scoped_lock lock(templateLock_);
                                                                      // Filed under the template's own name, which has to
                                                                      // equal ToString of the window name for TemplateOf
                                                                      // to find it. If TemplateOf was quicker, emplace
                                                                      // leaves its entry in place.
                                                                      if (loaded)
                                                                        m_WindowPrefabDic.emplace(loaded->name, loaded);
                                                                    }));
  }
}

engine::TemplatePtr WindowManager::TemplateOf(WindowName name) {
  const std::string key = ToString(name);
  // Held across the load as well, so the preload cannot add the same key between the lookup and
  // the emplace.
  const std::scoped_lock lock(templateLock_);
  if (const auto cached = m_WindowPrefabDic.find(key); cached != m_WindowPrefabDic.end()) return cached->second;
  auto loaded = AssetBundleManager::Instance().LoadAsset<engine::Template>(AssetBundleNames::prefabs, key);
  if (loaded) m_WindowPrefabDic.emplace(key, loaded);
  return loaded;
}

WindowBase* WindowManager::Open(WindowName name) {
  WindowBase* window = Find(name);
  if (!window) {
    const engine::TemplatePtr source = TemplateOf(name);
    if (!source) return nullptr;
    // All layers have one size, so the window may wake in any of them.
    const auto& layers = UIRoot::Instance()->m_WindowPanels;
    engine::Node* copy = engine::Instantiate(source, layers.front());
    window = copy->Get<WindowBase>();
    if (!window) {
      Log::e("The template " + source->name + " has no window on its root");
      engine::Destroy(copy);
      return nullptr;
    }
    // The depth is a field of the window, so the right layer is known only once the copy exists.
    copy->SetParent(layers.at(static_cast<std::size_t>(window->m_Depth)));
    // Registered before Init and Open, so that code run from either can already find the window by
    // name.
    m_WindowDic[name] = window;
    window->Init(name);
  }
  window->Open();
  return window;
}

WindowBase* WindowManager::Find(WindowName name) const {
  const auto found = m_WindowDic.find(name);
  return found == m_WindowDic.end() ? nullptr : found->second.get();
}

void WindowManager::CloseWindow(WindowName name) {
  if (WindowBase* window = Find(name)) window->Close();
}

void WindowManager::DestroyWindow(WindowName name) {
  if (const WindowBase* window = Find(name)) engine::Destroy(window->node());
  m_WindowDic.erase(name);
}

void WindowManager::CloseAllWindow() {
  // Closing one window may make or destroy another.
  const auto registered = m_WindowDic;
  // Closes by name, not through the copied reference, so a window that an earlier Close has
  // destroyed is no longer found and is passed over.
  for (const auto& entry : registered) CloseWindow(entry.first);
}
