/*
 * Defines the interfaces and the concrete items of the console. Each item is an IDevGUIRenderer
 * drawn into a cell that its panel chooses; IDevGUIContainer adds the holding of items, and
 * IDevGUILinkerCommand tells which panels a button connects. These interfaces don't derive from
 * each other, so code that has one reaches another by dynamic_cast. Containers share ownership of
 * their items and a DevButtonNext shares that of the panel it opens, so the tree is kept alive
 * from its root.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "platform/gui.h"

// What the developer console's panels are made of.
namespace QuorVia::Develope {

using TextFunction = std::function<std::string()>;

// The GUI in the console's reference units, which are equally large across and down.
struct DevCanvas {
  // A reference, so a canvas must not be kept beyond the GUI it was made from.
  platform::Gui& gui;
  float scale;

  // Both corners scale from the origin, so gaps grow along with cells: at scale 2, (210, 60) to
  // (410, 110) becomes (420, 120) to (820, 220).
  engine::Rect ToScreen(const engine::Rect& rect) const { return {rect.min * scale, rect.max * scale}; }
};

class IDevGUIRenderer {
 public:
  explicit IDevGUIRenderer(std::string name) : NameID(std::move(name)) {}
  virtual ~IDevGUIRenderer() = default;
  virtual void OnGUI(const DevCanvas& canvas, const engine::Rect& rect) = 0;

  // The caption, and the name by which paths find it.
  std::string NameID;
};
using DevItem = std::shared_ptr<IDevGUIRenderer>;

// Holding items does not make a container drawable; one that is to be shown must implement
// IDevGUIRenderer too.
class IDevGUIContainer {
 public:
  virtual ~IDevGUIContainer() = default;
  // In DevPannel this is the live list, so copy it before running anything that may add items
  // while you loop.
  virtual const std::vector<DevItem>& GetContents() const = 0;
  virtual void AddContent(DevItem item) = 0;
  // The result is not owned; DevPannel gives null when no item bears the name.
  virtual IDevGUIRenderer* FindChild(std::string_view name) const = 0;
};

class IDevGUILayoutButton {
 public:
  virtual ~IDevGUILayoutButton() = default;
  virtual void OnClick() = 0;
};

// The defaults do nothing and give null, so a button overrides just the direction it serves, and a
// null NextPannel reads as having no lower panel.
class IDevGUILinkerCommand {
 public:
  virtual ~IDevGUILinkerCommand() = default;
  virtual void Back() {}
  virtual void Next() {}
  virtual IDevGUIContainer* PrevPannel() const { return nullptr; }
  virtual IDevGUIContainer* NextPannel() const { return nullptr; }
};

// Its items in columns of fifteen.
class DevPannel final : public IDevGUIContainer, public IDevGUIRenderer {
 public:
  using IDevGUIRenderer::IDevGUIRenderer;

  engine::Rect GetRect(int index) const;

  const std::vector<DevItem>& GetContents() const override { return contents_; }
  void AddContent(DevItem item) override;
  IDevGUIRenderer* FindChild(std::string_view name) const override;
  void OnGUI(const DevCanvas& canvas, const engine::Rect& rect) override;

  // The grid, in reference units.
  int btnWidth = 200;
  int btnHeight = 50;
  // GetRect divides by this, so it must stay above 0.
  int perColumnShowCount = 15;
  int btnSpacing = 10;

 private:
  // In order of adding, which is also the order of drawing. It holds no null and no item twice.
  std::vector<DevItem> contents_;
  // Kept in the panel and handed to the scroll view on each draw, so panels do not share a
  // position.
  engine::Vec2 scrollPos_;
};

// Drawing and clicking are one step: OnClick runs inside OnGUI, so an action may change panels or
// add items while the panel is still being drawn.
class BaseDevButton : public IDevGUILayoutButton, public IDevGUIRenderer {
 public:
  using IDevGUIRenderer::IDevGUIRenderer;
  void OnGUI(const DevCanvas& canvas, const engine::Rect& rect) override;
};

// Without a panel to return to, it hides the console.
class DevButtonBack final : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonBack(std::string name, IDevGUIContainer* previous) : BaseDevButton(std::move(name)), previous_(previous) {}

  void OnClick() override { Back(); }
  void Back() override;
  IDevGUIContainer* PrevPannel() const override { return previous_; }

 private:
  // Not owned, so the panel must outlive this button. An owning pointer back to the parent would
  // form a cycle that is never freed.
  IDevGUIContainer* previous_;
};

class DevButtonNext final : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonNext(std::string name, std::shared_ptr<IDevGUIContainer> next)
      : BaseDevButton(std::move(name)), next_(std::move(next)) {}

  void OnClick() override { Next(); }
  void Next() override;
  IDevGUIContainer* NextPannel() const override { return next_.get(); }

 private:
  // The owning link down the tree; removing the last such button would free the panel and what
  // hangs below it.
  std::shared_ptr<IDevGUIContainer> next_;
};

// With `getName`, its caption is the last piece of that path.
class DevButtonDelegate final : public BaseDevButton {
 public:
  DevButtonDelegate(std::string name, engine::Action onClick, TextFunction getName = {})
      : BaseDevButton(std::move(name)), onClick_(std::move(onClick)), getName_(std::move(getName)) {}

  void OnClick() override { engine::Call(onClick_); }
  void OnGUI(const DevCanvas& canvas, const engine::Rect& rect) override;

 private:
  engine::Action onClick_;
  // Called on every draw when set, so whatever it captures must live as long as the button.
  TextFunction getName_;
};

class DevLabel final : public IDevGUIRenderer {
 public:
  DevLabel(std::string name, TextFunction getName) : IDevGUIRenderer(std::move(name)), getName_(std::move(getName)) {}

  // Asked anew on each draw, so the words follow a changing value, while NameID stays as the name
  // that paths use.
  std::string Text() const { return getName_ ? getName_() : NameID; }
  void OnGUI(const DevCanvas& canvas, const engine::Rect& rect) override;

 private:
  TextFunction getName_;
};

struct DevBoxStyle {
  platform::Bitmap normalBackground;  // stretched over the box
};

// Made on the console's first draw.
struct DevDrawStyle {
  static void InitStylesIfNeed();
  static const platform::GuiTextStyle& labelStyle();
  static const DevBoxStyle& labelBackgroundStyle();
};

}  // namespace QuorVia::Develope

// One line of text; the action hears of every change.
class DevInput final : public QuorVia::Develope::IDevGUIRenderer {
 public:
  using Action = std::function<void(const std::string&)>;

  DevInput(std::string name, Action onInputComplete)
      : IDevGUIRenderer(std::move(name)), onInputComplete_(std::move(onInputComplete)) {}

  void OnGUI(const QuorVia::Develope::DevCanvas& canvas, const engine::Rect& rect) override;

 private:
  Action onInputComplete_;
  // Lives in the item, so the text lasts from one draw to the next.
  std::string m_Input;
};
