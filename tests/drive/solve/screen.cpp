/*
 * Answers questions about the targets taken by the last Look and turns the answers into taps and
 * drags. Targets run back to front, so searches go in reverse or keep the last match to get the
 * frontmost. The pointers they return lead into targets_ and hold only until the next Look, which
 * is also needed before the effect of a touch can be seen.
 */
#include "drive/solve/screen.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace solve {

using engine::Node;
using engine::Vec2;

// A node counts as within itself; a null node or ancestor gives false.
bool IsWithin(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->Parent();
  return node != nullptr;
}

bool Calls(const Target& target, std::string_view call) {
  const auto* button = target.node ? target.node->Get<engine::Button>() : nullptr;
  return button && std::ranges::count(button->onClick.bindings, call, &engine::Event::Binding::name) > 0;
}

std::string Screen::Describe() const {
  std::string paths;
  for (const Target& target : targets_) paths += (paths.empty() ? "" : ", ") + target.path;
  return paths.empty() ? "nothing to tap" : paths;
}

// The node's own target wins at once, even over its children in front; failing that, the last
// target under it is taken. A null node finds nothing.
const Target* Screen::Find(const Node* within) const {
  const Target* found = nullptr;
  for (const Target& target : targets_) {
    if (within && target.node == within) return &target;
    if (IsWithin(target.node, within)) found = &target;
  }
  return found;
}

const Target* Screen::FindPath(std::string_view path) const {
  const auto named = [path](const Target& target) {
    const std::string_view whole = target.path;
    // The match must begin at a path step: "Shed/Safe" fits "Yard/Shed/Safe" but not
    // "Yard/OldShed/Safe". Testing for equal sizes first keeps the index from wrapping below zero.
    return whole.ends_with(path) && (whole.size() == path.size() || whole[whole.size() - path.size() - 1] == '/');
  };
  const auto found = std::ranges::find_if(std::views::reverse(targets_), named);
  return found == std::views::reverse(targets_).end() ? nullptr : &*found;
}

const Target* Screen::Find(std::string_view call, const engine::Component* within) const {
  for (const Target& target : std::views::reverse(targets_)) {
    if (Calls(target, call) && (!within || IsWithin(target.node, within->node()))) return &target;
  }
  return nullptr;
}

bool Screen::Tap(const Target* target) {
  if (target) driver.Tap(target->position);
  return target != nullptr;
}

bool Screen::Reach(const Node* node) {
  if (Tap(node)) return true;
  const auto* list = node ? node->GetInParent<engine::ScrollView>() : nullptr;
  // The drag needs a list that can itself be touched.
  if (!list || !Find(list->node())) return false;
  const engine::Rect view = list->node()->WorldRect();
  // Pulls half the distance, at most 0.4 of the view, so both ends of the drag stay inside it. In
  // a view 500 wide, an item 1000 to the right gives a pull of 200, from 100 right of the centre
  // to 100 left.
  const Vec2 away = node->WorldRect().Centre() - view.Centre(), most = view.Size() * 0.4F;
  const Vec2 pull{std::clamp(away.x / 2, -most.x, most.x), std::clamp(away.y / 2, -most.y, most.y)};
  driver.Drag(view.Centre() + pull / 2, view.Centre() - pull / 2);
  // Lets the list come to rest. True here means that it was dragged, not that the node was tapped,
  // so callers try again on a later move.
  return Wait(2);
}

bool Screen::Leave(const engine::Component* window) {
  for (const Target& target : std::views::reverse(targets_)) {
    // Goes by the node's name, which also finds close buttons whose call is named differently.
    if (target.path.ends_with("/Btn_Close") && IsWithin(target.node, window->node())) return Tap(&target);
  }
  return Tap("Btn_Close", window) || Tap(window->node());
}

// Always true, so it can end a chain of || as a move.
bool Screen::Wait(double seconds) {
  driver.Wait(seconds);
  return true;
}

}  // namespace solve
