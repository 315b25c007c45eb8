#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/runtime.h"
#include "engine/ui/graphic.h"

namespace engine {
class Animation;
}

// Small chores on nodes, graphics, texts and lists.
class KelvoExtensions {
 public:
  using Node = engine::Node;

  // The first result of visit(node, parameter) that is neither null nor `fail`, level by level; else `fail`.
  template <class Visit, class Parameter, class Result>
  static Result BFSVisit(Node* root, Visit visit, const Parameter& parameter, Result fail) {
    return Walk(root, visit, parameter, fail, false);
  }
  // The same, each subtree before the next sibling.
  template <class Visit, class Parameter, class Result>
  static Result DFSVisit(Node* root, Visit visit, const Parameter& parameter, Result fail) {
    return Walk(root, visit, parameter, fail, true);
  }

  // Breadth first, the node itself included.
  static Node* FindChild_ByName(Node* node, std::string_view name);
  static Node* FindChild_ByTag(Node* node, std::string_view tag);
  // Depth first, the node itself included.
  static Node* FindChildSceneObjectByName(Node* node, std::string_view name);
  // Depth first among the descendants, or among the children only.
  static Node* GetChildByName(Node* node, std::string_view name, bool recursive = true, bool includeInactive = true);

  template <class T>
  static T* FindComponent(Node* node, std::string_view path, bool report = true) {
    const Node* child = node->Find(path);
    if (!child && report) ReportMissingChild(path);
    return ComponentOf<T>(child, report);
  }
  template <class T>
  static T* FindComponent_BFS(Node* node, std::string_view name) {
    return ComponentOf<T>(FindChild_ByName(node, name), true);
  }
  template <class T>
  static T* FindComponent_DFS(Node* node, std::string_view name) {
    const Node* child = FindChildSceneObjectByName(node, name);
    if (!child) ReportMissingDescendant(name, *node);
    return ComponentOf<T>(child, true);
  }
  template <class T>
  static T* GetComponentsInParent(const Node* node) {
    return node ? node->GetInParent<T>() : nullptr;
  }
  // Appends children before their parent.
  template <class T>
  static void GetChildren(const Node* node, bool includeInactive, std::vector<T*>& list) {
    if (!includeInactive && !node->ActiveSelf()) return;
    for (const Node* child : node->Children()) GetChildren(child, includeInactive, list);
    if (T* own = node->Get<T>()) list.push_back(own);
  }
  // The whole subtree either way: children first when `recursive`, else parents first.
  template <class T>
  static std::vector<T*> FindComponentsInChildren(const Node* node, bool recursive = true,
                                                  bool includeInactive = true) {
    if (!recursive) return node->GetAllInChildren<T>(includeInactive);
    std::vector<T*> list;
    GetChildren(node, includeInactive, list);
    return list;
  }

  static void SetPositionX(Node* node, float x) { node->SetWorldPosition({x, node->WorldPosition().y}); }
  static void SetPositionY(Node* node, float y) { node->SetWorldPosition({node->WorldPosition().x, y}); }
  static void SetLocalPositionX(Node* node, float x) { node->SetLocalPosition({x, node->LocalPosition().y}); }
  static void SetLocalPositionY(Node* node, float y) { node->SetLocalPosition({node->LocalPosition().x, y}); }
  // The scene is flat: z is always 0.
  static void SetPositionZ(Node* /*node*/, float /*z*/) {}
  static void SetLocalPositionZ(Node* /*node*/, float /*z*/) {}
  static engine::Vec2 GetPositionZ_Zero(const Node* node) { return node->WorldPosition(); }
  static void SetAnchoredPositionX(Node* node, float x) { node->position.x = x; }
  static void SetAnchoredPositionY(Node* node, float y) { node->position.y = y; }
  static void SetAnchoredPositionZero(Node* node) { node->position = {}; }
  static void InitTransformLocal(Node* node);
  // Position and scale, but not the rotation.
  static void Reset(Node* node);
  static void RemoveAllChild(Node* node, const Node* excluded = nullptr, bool immediate = false);
  static void PlayLastFrame(engine::Animation* animation);

  // These do nothing for a missing element.
  static void SetActive(const engine::Component* element, bool active);
  static Node* SetActiveTry(Node* node, bool active);
  template <std::derived_from<engine::Component> T>
  static T* SetActiveTry(T* element, bool active) {
    SetActive(element, active);
    return element;
  }

  // From 0 to 255, clamped.
  static void SetAlpha(engine::Graphic* graphic, float alpha);
  static void SetColor(engine::Graphic* graphic, float r, float g, float b, float a = 1);
  static void SetColor255(engine::Graphic* graphic, int r, int g, int b, int a = 255);
  static void SetColorHex(engine::Graphic* graphic, std::string_view color);
  // An HTML colour; transparent black when it cannot be read.
  static engine::Color ToColorHex(std::string_view color);
  // A pale one.
  static engine::Color SetRandomColor(engine::Graphic* graphic);

  // ToInt drops what follows a single '.'; ToLong gives the default for it.
  static int ToInt(std::string_view text, int defaultValue = 0);
  static std::int64_t ToLong(std::string_view text, std::int64_t defaultValue = 0);
  static float ToFloat(std::string_view text, float defaultValue = 0);
  static std::string GetLastSuffix(std::string_view text, std::string_view separator);
  static std::vector<std::string> Split_Regex(const std::string& text, const std::string& pattern);
  // The two largest units: "1天1时".
  static std::string _ToDayHourMin(std::int64_t seconds);
  // "62:05"
  static std::string _ToMinSecond(std::int64_t seconds);

  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
  }
  // From the first to the second of exactly two bounds, both included.
  static std::int64_t ToRandomValue(const std::vector<std::int64_t>& bounds);
  static std::int64_t ToRandomValue(const std::vector<std::string>& bounds);
  template <class T>
  static void RandomSortList(std::vector<T>& list) {
    for (T& item : list) std::swap(item, list[static_cast<size_t>(engine::RandomInt(0, std::ssize(list)))]);
  }
  // A copy through JSON. Defined in core/clone.h, which is heavy.
  template <class T>
  static std::optional<T> CloneObj(const T& object);

 private:
  template <class Visit, class Parameter, class Result>
  static Result Walk(Node* root, Visit visit, const Parameter& parameter, Result fail, bool depthFirst) {
    for (std::deque<Node*> pending{root}; !pending.empty();) {
      Node* node = pending.front();
      pending.pop_front();
      const Result result = visit(node, parameter);
      bool found = result != fail;
      if constexpr (std::is_pointer_v<Result>) found = found && result;
      if (found) return result;
      const std::vector<Node*> children = node->Children();
      pending.insert(depthFirst ? pending.begin() : pending.end(), children.begin(), children.end());
    }
    return fail;
  }

  template <class T>
  static T* ComponentOf(const Node* node, bool report) {
    T* component = node ? node->Get<T>() : nullptr;
    if (node && !component && report) ReportMissingComponent(typeid(T));
    return component;
  }

  static void ReportMissingChild(std::string_view path);
  static void ReportMissingDescendant(std::string_view name, const Node& start);
  static void ReportMissingComponent(const std::type_info& type);
};
