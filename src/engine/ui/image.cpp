/*
 * Turns images and particles into coloured, textured polygons on a Mesh. Image::Draw narrows the
 * clip, fits the area, then picks one way to draw by effect, fill and slices. Shapes that may
 * stick out of the area, such as rings and bands, go through Patch, which trims them and works out
 * their picture coordinates. Particles::Draw keeps no state and computes each particle from its
 * index and the time. Both look for an enabled Material beside the graphic and stop early when the
 * clip is empty.
 */
#include "engine/ui/image.h"

#include <array>
#include <numbers>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/types.h"
#include "engine/ui/mesh.h"

namespace engine {
namespace {

using platform::Vertex;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kCircleSides = 48;
constexpr Rect kWholePicture{{0, 0}, {1, 1}};

// v runs downwards, so the top edge, max.y, maps to 0. The area must have a size, as it is divided
// by.
Vec2 UvAt(const Rect& area, Vec2 point) {
  return {(point.x - area.min.x) / area.Size().x, (area.max.y - point.y) / area.Size().y};
}

// Clockwise from the top.
Vec2 Heading(float turns) { return {std::sin(turns * kTurn), std::cos(turns * kTurn)}; }

// Draws the part of a convex polygon that lies in the image's area, with the picture where it would be anyway.
void Patch(Mesh& mesh, const Rect& area, std::vector<Vertex> corners) {
  // Trims the polygon at one side of the area. Depth is the distance inside the limit; an edge
  // whose depth changes sign gets a new corner where it crosses, so from depth 3 to -1 that lies
  // at t = 3 / 4.
  const auto cut = [&corners](float Vec2::*axis, float limit, float inward) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vertex &a = corners[i], &b = corners[(i + 1) % corners.size()];
      const float depthA = (a.position.*axis - limit) * inward, depthB = (b.position.*axis - limit) * inward;
      if (depthA >= 0) kept.push_back(a);
      if ((depthA < 0) == (depthB < 0)) continue;
      const float t = depthA / (depthA - depthB);
      kept.push_back({Lerp(a.position, b.position, t), {}, Lerp(a.color, b.color, t)});
    }
    // Replaced only after the loop, as a and b refer into corners.
    corners = std::move(kept);
  };
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    cut(axis, area.min.*axis, 1);
    cut(axis, area.max.*axis, -1);
  }
  for (Vertex& corner : corners) corner.uv = UvAt(area, corner.position);
  mesh.Polygon(corners);
}

struct Rim {
  float radius;
  Color color;
};

// Goes clockwise from the top for `turns` of a circle, in 48 pieces whatever the arc, so a quarter
// has steps of 1/192 turn. Different rim colours blend across the ring, which gives soft edges.
void Ring(Mesh& mesh, const Rect& area, Vec2 centre, Rim inner, Rim outer, float turns = 1) {
  for (int i = 0; i < kCircleSides; ++i) {
    const Vec2 a = Heading(turns * static_cast<float>(i) / kCircleSides);
    const Vec2 b = Heading(turns * static_cast<float>(i + 1) / kCircleSides);
    Patch(mesh, area,
          {{centre + a * inner.radius, {}, inner.color},
           {centre + a * outer.radius, {}, outer.color},
           {centre + b * outer.radius, {}, outer.color},
           {centre + b * inner.radius, {}, inner.color}});
  }
}

// The method names the side that stays: a width of 200 at amount 0.25 with Left loses 150 on the
// right. Radial matches none and keeps the whole area.
Rect Filled(Rect area, FillMethod method, float amount) {
  const Vec2 rest = area.Size() * (1 - std::clamp(amount, 0.0F, 1.0F));
  if (method == FillMethod::Left) area.max.x -= rest.x;
  if (method == FillMethod::Right) area.min.x += rest.x;
  if (method == FillMethod::Bottom) area.max.y -= rest.y;
  if (method == FillMethod::Top) area.min.y += rest.y;
  return area;
}

void DrawSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, const Rect& shown, Color color) {
  const Sprite::Borders& b = sprite.slice;
  // Borders shrink together when the area is too small for them.
  const float k = std::min(
      {1.0F, area.Size().x / std::max(b.left + b.right, 1.0F), area.Size().y / std::max(b.top + b.bottom, 1.0F)});
  // Borders of 30 and 30 in a width of 40 give k = 2/3, so each takes 20 and the middle column has
  // no width. The picture coordinates below use the full borders, so corners shrink rather than
  // get cut.
  const std::array xs{area.min.x, area.min.x + b.left * k, area.max.x - b.right * k, area.max.x};
  const std::array ys{area.max.y, area.max.y - b.top * k, area.min.y + b.bottom * k, area.min.y};
  const std::array us{0.0F, b.left / sprite.size.x, 1 - b.right / sprite.size.x, 1.0F};
  const std::array vs{0.0F, b.top / sprite.size.y, 1 - b.bottom / sprite.size.y, 1.0F};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
      // Coordinates follow the part of the cell that is shown, so a partial fill cuts the picture
      // instead of squeezing it.
      const Rect part = cell.Intersection(shown);
      if (part.Empty()) continue;
      const Vec2 uvMin{us[column], vs[row]}, uvSize = Vec2{us[column + 1], vs[row + 1]} - uvMin;
      mesh.Quad(part,
                {uvMin + uvSize * UvAt(cell, {part.min.x, part.max.y}),
                 uvMin + uvSize * UvAt(cell, {part.max.x, part.min.y})},
                color);
    }
  }
}

void DrawCircle(Mesh& mesh, const Rect& area, const Material& material, Color color) {
  constexpr float kSoftEdge = 10;
  const bool hole = material.effect == Effect::Spotlight;
  // The material gives centre and radius in world units, but the mesh is drawn in local ones.
  // Dividing by the x axis alone expects equal scale on both axes: radius 100 at scale 2 becomes
  // 50.
  const Vec2 centre = mesh.toWorld.Inverse()(material.GetVector("_Center"));
  const float radius = material.GetFloat(hole ? "_Silder" : "_Radius") / mesh.toWorld.xAxis.Length();
  const Rim edge{radius, color.WithAlpha(0)};
  if (hole) {
    const Rim dark{radius + kSoftEdge, color};
    Ring(mesh, area, centre, edge, dark);
    // The area's farthest corner is at most half its diagonal plus the centre's offset away, so
    // this ring is wide enough to fill the rest.
    Ring(mesh, area, centre, dark, {dark.radius + area.Size().Length() + (centre - area.Centre()).Length(), color});
  } else {
    const Rim lit{std::max(radius - kSoftEdge, 0.0F), color};
    Ring(mesh, area, centre, {0, color}, lit);
    Ring(mesh, area, centre, lit, edge);
  }
}

void DrawShine(Mesh& mesh, const Rect& area, float location, Color color) {
  const float halfWidth = area.Size().x * 0.14F, lean = area.Size().y * 0.25F;
  // At 0 the band is just off the left edge, at 1 just off the right. For x from 0 to 100 and a
  // height of 40, halfWidth is 14, lean is 10, and the middle runs from -24 to 124.
  const float middle = Lerp(area.min.x - halfWidth - lean, area.max.x + halfWidth + lean, location);
  for (const float side : {-halfWidth, halfWidth}) {
    Patch(mesh, area,
          {{{middle - lean, area.min.y}, {}, color},
           {{middle + lean, area.max.y}, {}, color},
           {{middle + lean + side, area.max.y}, {}, color.WithAlpha(0)},
           {{middle - lean + side, area.min.y}, {}, color.WithAlpha(0)}});
  }
}

void DrawHaze(Mesh& mesh, const Rect& area, const Material& material, Color color) {
  constexpr int kCells = 16;
  constexpr float kWaves = 3;
  const float power = material.GetFloat("_DistortionPower");
  const Vec2 scroll{material.GetFloat("_DistortionScrollX"), material.GetFloat("_DistortionScrollY")};
  // Neighbouring cells compute a shared corner from the same column and row, so no gaps open
  // between them. Only the position ripples while uv stays, which is what distorts the picture.
  const auto corner = [&](int column, int row) {
    const Vec2 uv = Vec2{static_cast<float>(column), static_cast<float>(row)} / kCells;
    // The rim stays put, so the image keeps its outline.
    const float reach = power * std::sin(uv.x * kTurn / 2) * std::sin(uv.y * kTurn / 2);
    const Vec2 ripple{std::sin((uv.y * kWaves + scroll.y) * kTurn), std::sin((uv.x * kWaves + scroll.x) * kTurn)};
    return Vertex{area.min + area.Size() * Vec2{uv.x, 1 - uv.y} + ripple * reach, uv, color};
  };
  for (int y = 0; y < kCells; ++y) {
    for (int x = 0; x < kCells; ++x)
      mesh.Polygon(std::array{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
  }
}

const Material* MaterialOf(const Graphic& graphic) {
  // Most graphics are alone on their node, and a search costs a cast.
  const Material* material = graphic.node()->Components().size() > 1 ? graphic.Get<Material>() : nullptr;
  return material && material->IsEnabled() ? material : nullptr;
}

// False when nothing is left to draw.
bool ApplyClip(Mesh& mesh, const Material* material) {
  if (!material || material->effect != Effect::Clip) return true;
  mesh.clip = mesh.clip.Intersection({{material->GetFloat("_MinX"), material->GetFloat("_MinY")},
                                      {material->GetFloat("_MaxX"), material->GetFloat("_MaxY")}});
  return !mesh.clip.Empty();
}

// From 0 to 1, the same for the same arguments.
float Scatter(int index, unsigned salt) {
  // Unsigned arithmetic wraps, so the products may overflow. Another salt gives the same index an
  // unrelated value.
  unsigned bits = static_cast<unsigned>(index) * 0x9E3779B1U + salt * 0x85EBCA77U;
  bits = (bits ^ (bits >> 15U)) * 0x2C1B3C6DU;
  bits = (bits ^ (bits >> 12U)) * 0x297A2D39U;
  return static_cast<float>((bits ^ (bits >> 15U)) & 0xFFFFU) / 0xFFFF;
}

}  // namespace

std::span<const std::string_view> EnumNames(FillMethod) {
  static constexpr auto kNames = std::to_array<std::string_view>({"Left", "Right", "Bottom", "Top", "Radial"});
  return kNames;
}

std::span<const std::string_view> EnumNames(Effect) {
  static constexpr auto kNames =
      std::to_array<std::string_view>({"None", "Spotlight", "Lens", "Shine", "Haze", "Clip"});
  return kNames;
}

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>();
  type.Field("sprite", &Image::sprite);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("preserveAspect", &Image::preserveAspect);
  type.Field("additive", &Image::additive);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  node()->anchorMin = node()->anchorMax = (node()->anchorMin + node()->anchorMax) / 2;
  node()->size = sprite->size;
}

void Image::Draw(Mesh& mesh) {
  const Material* material = MaterialOf(*this);
  Rect area = mesh.rect;
  if (area.Empty() || fillAmount <= 0 || !ApplyClip(mesh, material)) return;
  if (sprite && preserveAspect) {
    // A 100 x 50 sprite in 200 x 200 gives min(2, 4) = 2 and is drawn 200 x 100 in the middle.
    const float fit = std::min(area.Size().x / sprite->size.x, area.Size().y / sprite->size.y);
    area = Rect::Around(area.Centre(), sprite->size * fit);
  }
  const bool sliced = sprite && sprite->slice.left + sprite->slice.top + sprite->slice.right + sprite->slice.bottom > 0;
  // Only a plain, fully filled rectangle qualifies: a sprite not marked opaque, a material,
  // additive blending or a partial fill rules it out. The colour's alpha is not tested here but
  // passed on.
  if ((!sprite || sprite->opaque) && !material && !additive && fillAmount >= 1) mesh.Cover(area, color);
  mesh.Begin(sprite.get(), sliced ? sprite->size : area.Size(), additive);

  const Effect effect = material ? material->effect : Effect::None;
  const Rect shown = Filled(area, fillMethod, fillAmount);
  // The order decides what wins: Spotlight, Lens and Haze ignore fill and slices, and a partial
  // radial fill ignores slices.
  if (effect == Effect::Spotlight || effect == Effect::Lens) {
    DrawCircle(mesh, area, *material, color);
  } else if (effect == Effect::Haze) {
    DrawHaze(mesh, area, *material, color);
  } else if (fillMethod == FillMethod::Radial && fillAmount < 1) {
    Ring(mesh, area, area.Centre(), {0, color}, {area.Size().Length(), color}, fillAmount);
  } else if (sliced) {
    DrawSliced(mesh, *sprite, area, shown, color);
  } else if (fillAmount < 1) {
    mesh.Quad(shown, {UvAt(area, {shown.min.x, shown.max.y}), UvAt(area, {shown.max.x, shown.min.y})}, color);
  } else {
    mesh.Quad(area, kWholePicture, color);
  }

  // The shine is a second, additive pass over the image. At 0 and 1 the band is out of sight, so
  // it is left out.
  const float location = effect == Effect::Shine ? material->GetFloat("_Location") : 0;
  if (location > 0 && location < 1) {
    mesh.Begin(sprite.get(), area.Size(), true);
    DrawShine(mesh, area, location, color);
  }
}

void Material::Describe(Type<Material>& type) { type.Field("effect", &Material::effect); }

// An unknown name gives a zero vector and adds no entry.
Vec2 Material::GetVector(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? Vec2{} : found->second;
}

void Particles::Describe(Type<Particles>& type) {
  type.Base<Graphic>();
  type.Field("sprite", &Particles::sprite);
  type.Field("count", &Particles::count);
  type.Field("size", &Particles::size);
  type.Field("velocity", &Particles::velocity);
  type.Field("sway", &Particles::sway);
  type.Field("alongVelocity", &Particles::alongVelocity);
}

// A particle's place is a function of the time alone, so there is nothing to step or to store.
void Particles::Draw(Mesh& mesh) {
  mesh.clip = mesh.clip.Intersection(mesh.toWorld.Bounds(mesh.rect));
  if (mesh.clip.Empty() || !ApplyClip(mesh, MaterialOf(*this))) return;
  // One particle size more on each side gives particles room to jump from edge to edge outside the
  // clipped rectangle.
  const Rect field = Rect::Around(mesh.rect.Centre(), mesh.rect.Size() + size * 2);
  const Vec2 down = alongVelocity && velocity.Length() > 0 ? velocity / velocity.Length() : Vec2{0, -1};
  const double time = Time();
  // Keeps the fraction of a turn: start 0.9 at 0.25 a second is 1.4 after 2 seconds, so 0.4; floor
  // also turns -0.3 into 0.7. The time stays double to keep its precision in a long run.
  const auto wrapped = [time](float start, float turnsPerSecond) {
    const double turns = start + time * turnsPerSecond;
    return static_cast<float>(turns - std::floor(turns));
  };

  mesh.Begin(sprite.get(), size);
  for (int i = 0; i < count; ++i) {
    // Serves as depth: a lower value makes the particle smaller, slower and fainter. Each use of
    // Scatter here has its own salt, so place and sway do not follow from depth.
    const float nearness = Lerp(0.45F, 1, Scatter(i, 1));
    const Vec2 share{wrapped(Scatter(i, 2), velocity.x * nearness / field.Size().x),
                     wrapped(Scatter(i, 3), velocity.y * nearness / field.Size().y)};
    const Vec2 centre =
        field.min + field.Size() * share + Vec2{sway * Heading(wrapped(Scatter(i, 4), nearness / 4)).x, 0};
    // Half extents. For down = (0, -1), across points right, and the picture's top edge trails
    // behind the travel.
    const Vec2 along = down * (size.y * nearness / 2), across = Vec2{-down.y, down.x} * (size.x * nearness / 2);
    const Color faded = color.WithAlpha(color.a * nearness);
    mesh.Polygon(std::to_array<Vertex>({{centre - along - across, {0, 0}, faded},
                                        {centre - along + across, {1, 0}, faded},
                                        {centre + along + across, {1, 1}, faded},
                                        {centre + along - across, {0, 1}, faded}}));
  }
}

}  // namespace engine
