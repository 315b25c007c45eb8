/*
 * Keeps the console's panels in one engine-global Tree and draws the current one. Init puts the
 * close button on the root, lets the pages register their items and then makes the root current;
 * until a panel is set, OnGUI draws nothing. Items arrive through DevViewMaker, which walks a path
 * from the root and creates what is lacking. Moving between panels only changes the current
 * container.
 */
#include "core/devconsole/dev_gui_renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/devconsole/dev_pages.h"
#include "core/text.h"
#include "core/type_name.h"
#include "engine/runtime.h"
#include "platform/log.h"

namespace QuorVia::Develope {
namespace {

constexpr float kShortSide = 640;
constexpr float kLongSide = 1138;

struct Tree {
  DevPannel root{"Root"};
  IDevGUIContainer* m_CurrentContainer = nullptr;
  // The GUI's scale from reference units to pixels, and the one it had before the console drew.
  float matrix = 1;
  float m_OriginMatrix = 1;
  bool IsOpen = false;
};

Tree& State() { return engine::Global<Tree>(); }

// The panel that `name` leads to from `pannel`; `pannel` itself when that name belongs to something else.
IDevGUIContainer* Enter(IDevGUIContainer* pannel, const std::string& name) {
  IDevGUIRenderer* found = pannel->FindChild(name);
  if (!found) {
    const auto lower = std::make_shared<DevPannel>(name);
    // The back button holds a plain pointer to the parent, while the next button added to the
    // parent owns the new panel. Ownership so runs downward only, without a cycle.
    lower->AddContent(std::make_shared<DevButtonBack>("返回", pannel));
    pannel->AddContent(std::make_shared<DevButtonNext>(name, lower));
    // Still valid once the local pointer is gone, since the button just added keeps the panel
    // alive.
    return lower.get();
  }
  if (auto* container = dynamic_cast<IDevGUIContainer*>(found)) return container;
  // A DevButtonNext is no container itself, so it is followed to the panel it opens. A back button
  // also gets this far, but has no next panel and ends in the error below.
  const auto* link = dynamic_cast<IDevGUILinkerCommand*>(found);
  if (link && link->NextPannel()) return link->NextPannel();

  const std::type_info& type = typeid(*found);
  platform::LogError(link ? fmt::format("<color=red>{}</color> 没有下级界面", FullTypeName(type))
                          : fmt::format("<color=red>{}</color> type=={} , 不是 IDevGUIContainer 类型",
                                        FullTypeName(type), ShortTypeName(type)));
  return pannel;
}

}  // namespace

void DevGUIRenderer::Init() {
  Root().AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
  DevUtility::CreateInherit([](DevelopeButtonRegister& page) { page.Init(); });
  SetPannel(&Root());
}

void DevGUIRenderer::OnGUI(platform::Gui& gui) {
  // A cast across from one interface to the other, which works because DevPannel implements both;
  // null stays null.
  auto* current = dynamic_cast<IDevGUIRenderer*>(CurrentPannel());
  if (!IsOpen() || !current) return;
  DevDrawStyle::InitStylesIfNeed();
  const engine::Vec2 screen = gui.ScreenSize();
  gui.Box({{}, screen});
  SetMatrix(screen);
  current->OnGUI({gui, State().matrix}, {{}, screen});
  BackMatrix();
}

// Must be paired with BackMatrix, since a second call in between would overwrite the saved scale.
// The smaller ratio wins so that both sides fit: 1280 by 1138 pixels gives min(1138 / 640, 1280 /
// 1138), about 1.12.
void DevGUIRenderer::SetMatrix(engine::Vec2 screen) {
  Tree& tree = State();
  tree.m_OriginMatrix = tree.matrix;
  // The reference space turns with the screen and keeps its shape.
  tree.matrix = std::min(std::min(screen.x, screen.y) / kShortSide, std::max(screen.x, screen.y) / kLongSide);
}

void DevGUIRenderer::BackMatrix() { State().matrix = State().m_OriginMatrix; }

DevPannel& DevGUIRenderer::Root() { return State().root; }
IDevGUIContainer* DevGUIRenderer::CurrentPannel() { return State().m_CurrentContainer; }
bool DevGUIRenderer::IsOpen() { return State().IsOpen; }
void DevGUIRenderer::ToggleVisible(bool open) { State().IsOpen = open; }

void DevGUIRenderer::SetPannel(IDevGUIContainer* pannel) {
  if (pannel) State().m_CurrentContainer = pannel;
}

void DevViewMaker::AddContent(std::string_view path, DevItem item) {
  IDevGUIContainer* pannel = &DevGUIRenderer::Root();
  for (const std::string& name : text::Split(path, '/')) {
    // Leading, trailing and doubled slashes change nothing, and an empty path adds straight to the
    // root.
    if (!name.empty()) pannel = Enter(pannel, name);
  }
  pannel->AddContent(std::move(item));
}

void Dev2UITester::StartTest() {
  // The second 1 is looked up inside the first, so equal names on different levels are separate
  // panels.
  DevViewMaker::AddContent("你好/1/1", std::make_shared<DevButtonDelegate>("a", [] {}));
}

}  // namespace QuorVia::Develope
