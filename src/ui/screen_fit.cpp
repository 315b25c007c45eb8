/*
 * Works out how the 1136 by 640 design fits the screen and remembers the result for the whole UI.
 * ScreenAdapt reads the screen size, stores the fit, applies it to a canvas if its node has one,
 * and decides whether the screen counts as a pad. The static queries only read that stored result.
 */
#include "ui/screen_fit.h"

#include "core/log.h"
#include "core/text.h"
#include "platform/host.h"
#include "platform/log.h"

namespace {

// The long side divided by the short one: 1024 by 768 gives 1.33 and is a pad, while the design's
// own 1.775 is not.
constexpr float kWidestPad = 1.7F;
constexpr float kNotchAspect = 0.5F;

struct Adapted {
  ScreenFit fit;
  bool isPad = false;
};

// Until ScreenAdapt has run, the queries answer from the defaults: aspect 1, scale 1, the design's
// size, and no pad.
Adapted& Last() { return engine::Global<Adapted>(); }

}  // namespace

ScreenFit ScreenFit::For(engine::Vec2 pixels) {
  ScreenFit fit;
  fit.aspect = pixels.x / pixels.y;
  fit.narrow = fit.aspect < kDesignSize.x / kDesignSize.y;
  if (fit.narrow) return fit;
  // The factor by which the screen, fitted by height, is wider than the design. At 1280 by 640 it
  // is 1280 / 1136, about 1.127, so the size becomes 1280 by about 721 and fills the width.
  const float cover = pixels.x / (pixels.y / kDesignSize.y * kDesignSize.x);
  fit.scale = {cover, cover};
  fit.size = kDesignSize * cover;
  return fit;
}

void ScreenFit::Apply(engine::Canvas& canvas) const {
  canvas.match = narrow ? 0 : 1;
  canvas.Fit();
}

bool ScreenAdaptCtrl::IsPad() { return Last().isPad; }
bool ScreenAdaptCtrl::IsNotch() { return ScreenAspect() <= kNotchAspect; }
float ScreenAdaptCtrl::ScreenAspect() { return Last().fit.aspect; }
engine::Vec2 ScreenAdaptCtrl::FullScreenScale() { return Last().fit.scale; }
engine::Vec2 ScreenAdaptCtrl::FullScreenSize() { return Last().fit.size; }

void ScreenAdaptCtrl::ScreenAdapt() {
  // The model is only logged; IsPad depends on the screen's proportions alone.
  const std::string model = text::ToLower(platform::CurrentHost().device.model);
  platform::LogInfo(model);
  if (model.starts_with("ipad")) platform::LogInfo("Screen adapt IPad");

  const engine::Vec2 pixels = engine::ScreenSize();
  Last().fit = ScreenFit::For(pixels);
  if (auto* canvas = Get<engine::Canvas>()) Last().fit.Apply(*canvas);
  // Dividing the longer side by the shorter gives the same answer in portrait and landscape.
  Last().isPad = std::max(pixels.x, pixels.y) / std::min(pixels.x, pixels.y) <= kWidestPad;
  Log::i(std::string("适配 is ipad ") + (IsPad() ? "True" : "False"));
}
