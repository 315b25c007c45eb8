#pragma once

#include "engine/scene/node.h"

namespace engine {

class Mesh;

// Something drawn in its node's rectangle. A disabled one is neither drawn nor hit.
class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  Color color;
  // Whether it takes the pointer, whatever its alpha.
  bool hit = false;

  virtual void Draw(Mesh& mesh) = 0;
};

// Fades a subtree, or makes it deaf.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;  // off: the buttons below ignore clicks
  bool blocksRaycasts = true;
};

// While enabled, cuts the drawing and the hits of its node and subtree to its rectangle.
class RectClip : public Component {};

// Sizes a node at the top of the scene to the screen, in units of the reference resolution.
class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  Vec2 referenceResolution{1136, 640};
  // 0 matches the width, 1 the height; below 0 whichever keeps the whole reference on screen.
  float match = -1;
  // Among the nodes at the top of the scene, higher is in front.
  int sortingOrder = 0;

  void Fit();
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
};

}  // namespace engine
