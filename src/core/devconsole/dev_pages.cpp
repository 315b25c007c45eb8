/*
 * Turns the paths that pages register into console items, and makes the pages themselves. The Add
 * methods join foldRoot with the sub-path, take the last piece as the item's name and pass the
 * rest to DevViewMaker as its folder. Page makers wait in an engine-global list until
 * CreateInherit makes a page from each, sorts them, runs the action and destroys them again.
 */
#include "core/devconsole/dev_pages.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/devconsole/dev_gui_renderer.h"
#include "core/devconsole/develope_manager.h"
#include "core/kelvo_extensions.h"
#include "sdk/tools.h"

using namespace QuorVia::Develope;

std::string DevelopeButtonRegister::PathCombine(const std::string& subPath) const {
  return foldRoot().empty() ? subPath : foldRoot() + "/" + subPath;
}

std::pair<std::string, std::string> DevelopeButtonRegister::SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  // Slashes before the name are dropped together: in a//b the last slash is at 2 and the last
  // other character at 0, giving a and b. For /b nothing else is found, and npos + 1 wraps to 0,
  // an empty folder.
  return {path.substr(0, path.find_last_not_of('/', slash) + 1), path.substr(slash + 1)};
}

// Private and used just by the methods below, so the definition can stay out of the header. Item
// needs a constructor that takes the name first.
template <class Item, class... Arguments>
void DevelopeButtonRegister::Add(const std::string& subPath, Arguments... arguments) const {
  const auto [folder, name] = SplitPath(PathCombine(subPath));
  DevViewMaker::AddContent(folder, std::make_shared<Item>(name, std::move(arguments)...));
}

void DevelopeButtonRegister::AddLabel(const std::string& subPath, TextFunction text) const {
  Add<DevLabel>(subPath, std::move(text));
}

void DevelopeButtonRegister::AddDelegateButton(const std::string& subPath, engine::Action action) const {
  Add<DevButtonDelegate>(subPath, std::move(action));
}

void DevelopeButtonRegister::AddDelegateButton(const TextFunction& caption, engine::Action action) const {
  Add<DevButtonDelegate>(caption(), std::move(action), caption);
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(const std::string& subPath, TextFunction label,
                                                        engine::Action action) const {
  // The suffix gives the label a name of its own beside the button: a/b makes a/blabel and a/b in
  // the same folder. Without an action the label stands alone.
  AddLabel(subPath + "label", std::move(label));
  if (action) AddDelegateButton(subPath, std::move(action));
}

void DevelopeButtonRegister::AddInput(const std::string& subPath, DevInput::Action action) const {
  Add<DevInput>(subPath, std::move(action));
}

void DevBase_Main::Init() {
  AddLabel("总游戏时长", [] { return "总游戏时长:" + KelvoExtensions::_ToDayHourMin(Q_SDK::Tools::GameTotalTime()); });
  AddLabel("本次游戏时长",
           [] { return fmt::format("本次游戏时长:{}秒", static_cast<std::int64_t>(engine::RealTime())); });
  AddDelegateButton("打开LogViewer", [] {
    DevelopeManager::ShowLogViewer();
    DevelopeManager::Close();
  });
}

namespace QuorVia::Develope {
namespace {

struct Pages {
  std::vector<DevUtility::PageMaker> makers{[] { return std::make_unique<DevBase_Main>(); }};
};

}  // namespace

void DevUtility::AddPageMaker(PageMaker maker) { engine::Global<Pages>().makers.push_back(std::move(maker)); }

// Does no more than log; AddPage then leaves the type out of the list.
void DevUtility::RefuseComponent(const std::type_info& type) {
  platform::LogInfo("不应该 对Vrell的派生类 " + ShortTypeName(type) + " 进行new操作,跳过");
}

void DevUtility::CreateInherit(const std::function<void(DevelopeButtonRegister&)>& action) {
  std::vector<std::unique_ptr<DevelopeButtonRegister>> pages;
  for (const PageMaker& make : engine::Global<Pages>().makers) pages.push_back(make());
  // The index is a virtual method, so the pages must exist before they can be sorted. The sort is
  // stable, so pages of equal index keep the order in which their makers were added.
  std::ranges::stable_sort(pages, {}, &DevelopeButtonRegister::index);
  for (const auto& page : pages) engine::Call(action, *page);
}

platform::Bitmap DevUtility::CreateTexture(int width, int height, engine::Color color) {
  constexpr float kMost = 255;
  // Clamping first keeps a share outside 0 to 1 from spilling into the neighbouring byte. 0.5
  // gives 127.5, which rounds to 128.
  const auto byte = [](float share) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(share, 0.0F, 1.0F) * kMost));
  };
  // Alpha sits in the top byte, then red, green and blue, each multiplied by alpha. Blue 0.4 at
  // alpha 0.5 gives 0.2 * 255 = 51, so the pixel is 0x80000033.
  const std::uint32_t pixel =
      byte(color.a) << 24 | byte(color.r * color.a) << 16 | byte(color.g * color.a) << 8 | byte(color.b * color.a);
  return {width, height, pixel};
}

}  // namespace QuorVia::Develope
