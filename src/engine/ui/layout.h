#pragma once

#include "engine/ui/text.h"

namespace engine {

// Layouts run at the end of every frame, children before parents. Call Apply to have the result sooner.
class Layout : public Component {
 public:
  virtual void Apply() = 0;
};

// Puts the active children in a row or a column, each at its own size.
class ListLayout : public Layout {
 public:
  static void Describe(Type<ListLayout>& type);

  bool horizontal = false;
  float spacing = 0;
  Vec2 padding;
  Align align = Align::Top;
  bool fit = false;  // grows or shrinks this node along the list

  void Apply() override;
};

// Puts the active children in rows of equal cells.
class GridLayout : public Layout {
 public:
  static void Describe(Type<GridLayout>& type);

  Vec2 cell{100, 100};
  Vec2 spacing;
  Vec2 padding;
  int columns = 0;  // 0 for as many as there is room for
  Align align = Align::TopLeft;
  bool fit = false;  // sets this node's height

  void Apply() override;
};

// Sizes the node to a text: its own, or the one named.
class TextFitter : public Layout {
 public:
  static void Describe(Type<TextFitter>& type);

  Ref<Text> text;
  bool width = false;
  bool height = true;
  Vec2 padding;  // added once

  void Apply() override;
};

// Keeps the node at a ratio of width to height, as large as fits in its parent or as small as covers it.
class AspectFitter : public Layout {
 public:
  static void Describe(Type<AspectFitter>& type);

  float aspectRatio = 1136.0F / 640;
  bool cover = false;

  void Apply() override;
};

}  // namespace engine
