#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/bundles/assets.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class FillMethod { Left, Right, Bottom, Top, Radial };  // where the fill starts; radial is clockwise from the top
std::span<const std::string_view> EnumNames(FillMethod);

// A sprite, or a plain colour without one. A sprite with slice borders is drawn nine-sliced.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  SpritePtr sprite;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Left;
  bool preserveAspect = false;
  bool additive = false;

  void SetNativeSize();
  void Draw(Mesh& mesh) override;
};

enum class Effect { None, Spotlight, Lens, Shine, Haze, Clip };
std::span<const std::string_view> EnumNames(Effect);

// Changes how the graphic on the same node is drawn. Positions are world units.
//   Spotlight  the image's colour with a round hole at "_Center" of radius "_Silder"
//   Lens       only the part of the image inside the circle at "_Center" of radius "_Radius"
//   Shine      a band of light that crosses the image as "_Location" goes from 0 to 1
//   Haze       ripples of "_DistortionPower" units, moved by "_DistortionScrollX" and "_DistortionScrollY" (1 = a
//   period) Clip       only what lies between "_MinX", "_MinY", "_MaxX" and "_MaxY"
class Material : public Component {
 public:
  static void Describe(Type<Material>& type);

  Effect effect = Effect::None;

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0}); }
  Vec2 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vec2 value) { values_[std::string(name)] = value; }

 private:
  std::map<std::string, Vec2, std::less<>> values_;
};

// Rain, snow or dust: copies of a sprite that drift through the rectangle for ever.
class Particles : public Graphic {
 public:
  static void Describe(Type<Particles>& type);

  SpritePtr sprite;
  int count = 60;
  Vec2 size{4, 4};
  Vec2 velocity{0, -60};  // of the nearest; far ones are slower, smaller and fainter
  float sway = 0;
  bool alongVelocity = false;  // turned like a streak of rain

  void Draw(Mesh& mesh) override;
};

}  // namespace engine
