/*
 * Draws triangles, textures and layers through an SDL renderer. The constructor probes the
 * renderer once, and its answers settle how colours blend and whether frames go straight to the
 * screen or through a canvas texture. A frame runs from BeginFrame through the draws to Present,
 * which copies the canvas, if there is one, to the screen. A detour into a layer starts with
 * DrawInto(layer) and ends with DrawInto(nullptr), after which CopyLayer can lay the result over
 * the frame.
 */
#include "platform/drawing/sdl_surface.h"

#include <SDL.h>
#include <cmath>
#include <string_view>

#include "platform/log.h"

namespace platform {
namespace {

// The methods below cast a Texture to this type unchecked, so a surface must be given only
// textures of its own kind. SDL frees a renderer's textures along with it, so these have to go
// first.
struct SdlTexture final : Surface::Texture {
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle{nullptr, SDL_DestroyTexture};
};

// Premultiplied colours are added whole to what is left of the pixel below: half-covering red
// (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5). The target's own alpha is left as it was.
SDL_BlendMode BlendMode(bool premultiplied, bool additive) {
  if (!premultiplied) return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  const SDL_BlendFactor below = additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Clamping to a byte comes after the multiplication, so a red of 2 at alpha 0.5 still gives 255.
// White at alpha 0.5 becomes 128 in all four channels when premultiplied, and 255, 255, 255, 128
// when not.
SDL_Color ToBytes(Color color, bool premultiplied) {
  const auto byte = [](float value) {
    return static_cast<Uint8>(std::lround((value > 0 ? std::min(value, 1.0F) : 0) * 255));
  };
  const float factor = premultiplied ? std::clamp(color.a, 0.0F, 1.0F) : 1;
  return {byte(color.r * factor), byte(color.g * factor), byte(color.b * factor), byte(color.a)};
}

// True for SDL's own software renderer and for an OpenGL driver that does its work on the
// processor. When the driver cannot be asked, the answer is false.
bool RastersOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  const std::string_view name = info.name;
  if (!name.starts_with("opengl")) return false;
  // The renderer's context is the current one.
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRendererName = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = get_string ? get_string(kRendererName) : nullptr;
  const std::string_view rasteriser = text ? reinterpret_cast<const char*>(text) : "";
  for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
    if (rasteriser.find(software) != std::string_view::npos) return true;
  }
  return false;
}

// Tried rather than assumed: two frames in colours that no one can tell from black, and the second must still be there.
bool BufferOutlivesPresent(SDL_Renderer* renderer) {
  for (const Uint8 blue : {1, 2}) {
    SDL_SetRenderDrawColor(renderer, 0, 0, blue, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  // With two buffers that swap, the first frame's 1 would turn up here instead of the second's 2.
  // The mask below leaves the alpha out of the comparison.
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  const bool read = SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0;
  return read && (pixel & 0xFFFFFF) == 2;
}

}  // namespace

// The initialisers run in the order the members are declared, and `buffer_kept_` reads
// `software_`, so that order must stay. SDL refuses a blend mode that the renderer lacks, which is
// how `premultiplied_` is found.
SdlSurface::SdlSurface(SDL_Renderer* renderer)
    : renderer_(renderer),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer, BlendMode(true, false)) == 0),
      software_(RastersOnTheProcessor(renderer)),
      buffer_kept_(software_ && BufferOutlivesPresent(renderer)) {}

void SdlSurface::BeginFrame(int width, int height) {
  // A canvas that was forgotten or could not be made is tried again at the next frame; until then
  // the draws go to the screen.
  if (!software_ && (!canvas_ || width != canvas_width_ || height != canvas_height_)) {
    canvas_ = MakeLayer(width, height);
    canvas_width_ = width;
    canvas_height_ = height;
  }
  DrawInto(nullptr);
}

void SdlSurface::Present() {
  if (canvas_) {
    // The canvas cannot be copied while it is itself the target.
    SDL_SetRenderTarget(renderer_, nullptr);
    CopyLayer(*canvas_);
  }
  SDL_RenderPresent(renderer_);
}

void SdlSurface::ForgetCanvas() { canvas_.reset(); }

std::unique_ptr<Surface::Texture> SdlSurface::Upload(Bitmap bitmap) {
  auto texture = std::make_unique<SdlTexture>();
  texture->handle.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  // Without the premultiplied blend, the pixels must be straight to match the modes that BlendMode
  // picks and the colours from ToBytes.
  if (!premultiplied_) bitmap.pixels = bitmap.StraightPixels();
  if (SDL_UpdateTexture(texture->handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    LogError(std::string("Cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
  return texture;
}

void SdlSurface::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, const Rect& clip,
                               bool additive) {
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const auto& [position, uv, color] : vertices) {
    // SDL refuses the whole call when one coordinate strays outside the texture.
    const SDL_FPoint inside{std::clamp(uv.x, 0.0F, 1.0F), std::clamp(uv.y, 0.0F, 1.0F)};
    converted.push_back({{position.x, position.y}, ToBytes(color, premultiplied_), inside});
  }
  SDL_Texture* handle = texture ? static_cast<const SdlTexture*>(texture)->handle.get() : nullptr;
  const SDL_BlendMode mode = BlendMode(premultiplied_, additive);
  // SDL takes the blend mode from the texture when there is one, and otherwise from the renderer.
  handle ? SDL_SetTextureBlendMode(handle, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
  const SDL_Rect pixels{static_cast<int>(clip.min.x), static_cast<int>(clip.min.y), static_cast<int>(clip.Size().x),
                        static_cast<int>(clip.Size().y)};
  SDL_RenderSetClipRect(renderer_, &pixels);
  // With no index list, each three vertices in a row make a triangle.
  SDL_RenderGeometry(renderer_, handle, converted.data(), static_cast<int>(converted.size()), nullptr, 0);
}

void SdlSurface::Clear() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
}

// Null when the renderer cannot make a texture to draw into, so callers have to check.
std::unique_ptr<Surface::Texture> SdlSurface::MakeLayer(int width, int height) {
  auto layer = std::make_unique<SdlTexture>();
  layer->handle.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!layer->handle) return nullptr;
  // Copied onto pixels of its own size, it must come out exactly as it went in.
  SDL_SetTextureScaleMode(layer->handle.get(), SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(layer->handle.get(), SDL_BLENDMODE_NONE);
  return layer;
}

void SdlSurface::DrawInto(Texture* layer) {
  // Back from a layer, draws go on into the canvas, where there is one.
  Texture* target = layer ? layer : canvas_.get();
  SDL_SetRenderTarget(renderer_, target ? static_cast<SdlTexture*>(target)->handle.get() : nullptr);
  // Only a layer is cleared on entry. The canvas keeps its picture, so a frame under way survives
  // a detour into a layer.
  if (layer) Clear();
}

void SdlSurface::CopyLayer(const Texture& layer) {
  // The clip left by the last DrawTriangles would otherwise cut the copy, which is meant to fill
  // the whole target.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, static_cast<const SdlTexture&>(layer).handle.get(), nullptr, nullptr);
}

}  // namespace platform
