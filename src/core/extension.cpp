#include "core/extension.h"

#include "core/hooks.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "sdk/tools.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kScrambleSeconds = 0.5F;
constexpr float kFullChannel = 255;

// A template may leave out an element; using one is an error like any other missing reference.
template <class T>
T& Require(T* element) {
  if (!element) engine::ThrowMissingObject(typeid(T));
  return *element;
}

engine::Tween FadeTo(engine::Graphic* graphic, float alpha) {
  engine::tween::Complete(&Require(graphic));
  return engine::tween::Fade(graphic, alpha, kFadeSeconds);
}

void SnapTo(engine::Graphic* graphic, float alpha) {
  engine::tween::Complete(&Require(graphic));
  graphic->color.a = alpha;
}

bool HasRectangle(const engine::Graphic* graphic) {
  if (!graphic) platform::LogError("Not have RectTransform");
  return graphic != nullptr;
}

}  // namespace

void Extension::SetText(engine::Text* text, const std::string& id) {
  Require(text).SetText(CoreHooks::Get().textById(id));
}

void Extension::SetText(engine::Text* text, int id) { Require(text).SetText(CoreHooks::Get().textByNumber(id)); }

engine::Tween Extension::Show(engine::Graphic* graphic) { return FadeTo(graphic, 1); }
engine::Tween Extension::Hide(engine::Graphic* graphic) { return FadeTo(graphic, 0); }

engine::Tween Extension::Show(engine::Graphic* graphic, bool hit) {
  Require(graphic).hit = hit;
  return Show(graphic);
}

engine::Tween Extension::Hide(engine::Graphic* graphic, bool hit) {
  Require(graphic).hit = hit;
  return Hide(graphic);
}

void Extension::Visiable(engine::Graphic* graphic) { SnapTo(graphic, 1); }
void Extension::InVisiable(engine::Graphic* graphic) { SnapTo(graphic, 0); }

void Extension::Visiable(engine::Graphic* graphic, bool hit) {
  Visiable(graphic);
  graphic->hit = hit;
}

void Extension::InVisiable(engine::Graphic* graphic, bool hit) {
  InVisiable(graphic);
  graphic->hit = hit;
}

engine::Tween Extension::PasswordRight(engine::Text* text) {
  static constexpr std::string_view kScramble = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  engine::tween::Complete(&Require(text));
  return engine::tween::Float(text, 0, 1, kScrambleSeconds, [text](float progress) {
    const auto pick = static_cast<size_t>(engine::RandomInt(0, std::ssize(kScramble)));
    text->SetText(progress < 1 ? std::string(1, kScramble[pick]) : "✓");
  });
}

void ExtendClass::SetColor(engine::Graphic* graphic, int r, int g, int b, int a) {
  Require(graphic).color = Q_SDK::Tools::GetColor255(r, g, b, a);
}

void ExtendClass::SetAlpha(engine::Graphic* graphic, float value) { Require(graphic).color.a = value / kFullChannel; }

void ExtendClass::SetUIPositionAn(engine::Graphic* graphic, engine::Vec2 position) {
  if (HasRectangle(graphic)) graphic->node()->position = position;
}

engine::Vec2 ExtendClass::GetUIPositionAn(const engine::Graphic* graphic) {
  return HasRectangle(graphic) ? graphic->node()->position : engine::Vec2();
}

void ExtendClass::SwapUIPositionAn(engine::Graphic* first, engine::Graphic* second) {
  if (!first || !second) return platform::LogError("Swap Error!  Not have RectTransform");
  std::swap(first->node()->position, second->node()->position);
}
