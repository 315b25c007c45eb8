/*
 * Sizes and places nodes by their children, their text or their parent. Each Apply works from the
 * rectangles as they are at the call, so whatever it measures must have its size by then. The list
 * and the grid resize their own node first if `fit` is on, then read its rectangle again to place
 * the children.
 */
#include "engine/ui/layout.h"

#include "engine/scene/types.h"

namespace engine {
namespace {

// Inactive and doomed children take no room and leave no gap.
std::vector<Node*> ActiveChildren(const Node& node) {
  std::vector<Node*> children = node.Children();
  std::erase_if(children, [](const Node* child) { return !child->ActiveSelf() || child->IsDoomed(); });
  return children;
}

// Whatever the anchors.
void Resize(Node& node, float Vec2::*axis, float length) {
  const Rect parent = node.Parent() ? node.Parent()->LocalRect() : SceneRoot()->LocalRect();
  // `size` is what comes on top of the stretch between the anchors: in a parent 400 wide, a length
  // of 300 gives 300 with equal anchors, but -100 with anchors at 0 and 1.
  node.size.*axis = length - parent.Size().*axis * (node.anchorMax.*axis - node.anchorMin.*axis);
}

Rect Padded(const Node& node, Vec2 padding) {
  const Rect rect = node.LocalRect();
  return {rect.min + padding, rect.max - padding};
}

// Subtracting the rectangle's own minimum puts its corner on the point, wherever the node's origin
// lies in it.
void Place(Node& child, Vec2 bottomLeft) { child.SetLocalPosition(bottomLeft - child.LocalRect().min); }

}  // namespace

void ListLayout::Describe(Type<ListLayout>& type) {
  type.Field("horizontal", &ListLayout::horizontal);
  type.Field("spacing", &ListLayout::spacing);
  type.Field("padding", &ListLayout::padding);
  type.Field("align", &ListLayout::align);
  type.Field("fit", &ListLayout::fit);
}

void ListLayout::Apply() {
  const auto axis = horizontal ? &Vec2::x : &Vec2::y;
  const std::vector<Node*> children = ActiveChildren(*node());
  // Starts one spacing short because each child adds one: three children of 10 with a spacing of 5
  // make 40.
  float length = children.empty() ? 0 : -spacing;
  for (const Node* child : children) length += child->LocalRect().Size().*axis + spacing;
  if (fit) Resize(*node(), axis, length + 2 * padding.*axis);

  const Rect area = Padded(*node(), padding);
  const Vec2 point = AlignPoint(align);
  const float start = area.min.*axis + (area.Size().*axis - length) * point.*axis;
  float used = 0;
  for (Node* child : children) {
    const Vec2 size = child->LocalRect().Size();
    Vec2 corner = area.min + (area.Size() - size) * point;
    // Replaces the corner along the list; across it each child stays aligned by its own size. y
    // points up, so a column is filled from its far end: those three children get offsets 30, 15
    // and 0.
    corner.*axis = start + (horizontal ? used : length - used - size.y);
    Place(*child, corner);
    used += size.*axis + spacing;
  }
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Field("cell", &GridLayout::cell);
  type.Field("spacing", &GridLayout::spacing);
  type.Field("padding", &GridLayout::padding);
  type.Field("columns", &GridLayout::columns);
  type.Field("align", &GridLayout::align);
  type.Field("fit", &GridLayout::fit);
}

void GridLayout::Apply() {
  const std::vector<Node*> children = ActiveChildren(*node());
  const int count = static_cast<int>(children.size());
  const Vec2 pitch = cell + spacing;
  // n cells have n - 1 gaps, so one spacing is added: a width of 320 with cells of 100 and gaps of
  // 10 gives 330 / 110, or 3 columns. The 0.01 keeps rounding from losing the last one.
  const float room = (Padded(*node(), padding).Size().x + spacing.x + 0.01F) / std::max(pitch.x, 1.0F);
  const int across = std::max(columns > 0 ? columns : static_cast<int>(room), 1);
  const auto span = [&](int x, int y) { return pitch * Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  // Rows round up: 7 children, 3 across, take 3 rows. Without children the block is minus one
  // spacing, hence the lower bound of 0 below.
  const Vec2 block = span(std::min(across, count), (count + across - 1) / across) - spacing;
  if (fit) Resize(*node(), &Vec2::y, std::max(block.y, 0.0F) + 2 * padding.y);

  const Rect area = Padded(*node(), padding);
  const Vec2 first = area.min + (area.Size() - block) * AlignPoint(align) + Vec2{0, block.y - cell.y};
  for (int i = 0; i < count; ++i) {
    Node& child = *children[i];
    // With equal anchors the parent's size adds nothing, so the child is exactly one cell large.
    child.anchorMax = child.anchorMin;
    child.size = cell;
    Place(child, first + span(i % across, -(i / across)));
  }
}

void TextFitter::Describe(Type<TextFitter>& type) {
  type.Field("text", &TextFitter::text);
  type.Field("width", &TextFitter::width);
  type.Field("height", &TextFitter::height);
  type.Field("padding", &TextFitter::padding);
}

void TextFitter::Apply() {
  Text* words = text ? text.get() : Get<Text>();
  if (!words) return;
  if (width) Resize(*node(), &Vec2::x, words->PreferredWidth() + padding.x);
  if (height) Resize(*node(), &Vec2::y, words->PreferredHeight() + padding.y);
}

void AspectFitter::Describe(Type<AspectFitter>& type) {
  type.Field("aspectRatio", &AspectFitter::aspectRatio);
  type.Field("cover", &AspectFitter::cover);
}

void AspectFitter::Apply() {
  if (!node()->Parent() || aspectRatio <= 0) return;
  const Vec2 room = node()->Parent()->LocalRect().Size();
  // In a room of 1000 by 500 a ratio of 1.6 gives 800 by 500 to fit and 1000 by 625 to cover.
  const float width = cover ? std::max(room.x, room.y * aspectRatio) : std::min(room.x, room.y * aspectRatio);
  Resize(*node(), &Vec2::x, width);
  Resize(*node(), &Vec2::y, width / aspectRatio);
}

}  // namespace engine
