#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/devconsole/dev_items.h"
#include "engine/scene/component.h"

// A page of the developer console. Paths are '/'-separated and count from foldRoot. The page is gone after Init, so
// what it registers must not capture it.
class DevelopeButtonRegister {
 public:
  using TextFunction = QuorVia::Develope::TextFunction;

  virtual ~DevelopeButtonRegister() = default;
  virtual void Init() = 0;
  virtual std::string foldRoot() const = 0;
  // Lower ones come first.
  virtual int index() const = 0;

  std::string PathCombine(const std::string& subPath) const;
  // The folder and the name.
  static std::pair<std::string, std::string> SplitPath(const std::string& path);

  void AddLabel(const std::string& subPath, TextFunction text) const;
  void AddDelegateButton(const std::string& subPath, engine::Action action) const;
  // The caption gives the path now, and the button's words on every draw.
  void AddDelegateButton(const TextFunction& caption, engine::Action action) const;
  void AddDelegateButtonWithLabel(const std::string& subPath, TextFunction label, engine::Action action) const;
  void AddInput(const std::string& subPath, DevInput::Action action) const;

 private:
  template <class Item, class... Arguments>
  void Add(const std::string& subPath, Arguments... arguments) const;
};

// The play times and the way to the log viewer.
class DevBase_Main final : public DevelopeButtonRegister {
 public:
  void Init() override;
  std::string foldRoot() const override { return ""; }
  int index() const override { return -999; }
};

namespace QuorVia::Develope {

class DevUtility {
 public:
  using PageMaker = std::function<std::unique_ptr<DevelopeButtonRegister>()>;

  // Before the first frame. DevBase_Main is there from the start.
  template <std::derived_from<DevelopeButtonRegister> Page>
  static void AddPage() {
    if constexpr (CheckBase<Page, engine::Component>()) {
      RefuseComponent(typeid(Page));
    } else if constexpr (!std::is_abstract_v<Page>) {
      AddPageMaker([] { return std::make_unique<Page>(); });
    }
  }
  template <class Type, class Base>
  static constexpr bool CheckBase() {
    return std::is_base_of_v<Base, Type>;
  }
  // Makes one of each page and runs the action on them, by rising index.
  static void CreateInherit(const std::function<void(DevelopeButtonRegister&)>& action);
  // Every pixel of that colour.
  static platform::Bitmap CreateTexture(int width, int height, engine::Color color);

 private:
  static void AddPageMaker(PageMaker maker);
  // A component can only be made on a scene object.
  static void RefuseComponent(const std::type_info& type);
};

}  // namespace QuorVia::Develope
