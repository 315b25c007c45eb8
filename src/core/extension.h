#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

// Localised texts and alpha switches. Every fade first completes the element's running tweens, without their callbacks.
class Extension {
 public:
  // A missing id shows the id itself.
  static void SetText(engine::Text* text, const std::string& id);
  static void SetText(engine::Text* text, int id);
  // For TextID, whose number written out is the id.
  template <class Id>
  requires std::is_enum_v<Id>
  static void SetText(engine::Text* text, Id id) { SetText(text, std::to_string(static_cast<int>(id))); }

  // Over one second.
  static engine::Tween Show(engine::Graphic* graphic);
  static engine::Tween Hide(engine::Graphic* graphic);
  static engine::Tween Show(engine::Graphic* graphic, bool hit);
  static engine::Tween Hide(engine::Graphic* graphic, bool hit);
  // At once.
  static void Visiable(engine::Graphic* graphic);
  static void InVisiable(engine::Graphic* graphic);
  static void Visiable(engine::Graphic* graphic, bool hit);
  static void InVisiable(engine::Graphic* graphic, bool hit);

  // Flickers through letters and digits and settles on a tick.
  static engine::Tween PasswordRight(engine::Text* text);
};

class ExtendClass {
 public:
  static bool IsNull(std::string_view text) { return text.empty(); }

  // Channels from 0 to 255, not clamped.
  static void SetColor(engine::Graphic* graphic, int r, int g, int b, int a = 255);
  static void SetAlpha(engine::Graphic* graphic, float value);

  // Every node has a rectangle.
  static engine::Node* GetRectTransform(engine::Node* node) { return node; }
  static void SetUIPositionAn(engine::Graphic* graphic, engine::Vec2 position);
  static engine::Vec2 GetUIPositionAn(const engine::Graphic* graphic);
  static void SwapUIPositionAn(engine::Graphic* first, engine::Graphic* second);

  // Null when there is no such child or component.
  template <class T>
  static T* GetComponent(const engine::Node* node, std::string_view path) {
    const engine::Node* child = node->Find(path);
    return child ? child->Get<T>() : nullptr;
  }
};
