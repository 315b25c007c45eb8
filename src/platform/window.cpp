#include "platform/window.h"

#include <SDL.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "platform/drawing/compositor.h"
#include "platform/drawing/sdl_surface.h"
#include "platform/files.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;
using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using RendererHandle = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

constexpr int kSmallestShare = 2;  // the window shrinks to half the screen's size
// Then what is ready is shown, and the rest as it comes: the frames never wait for a decoder.
constexpr Uint64 kLongestHoldMilliseconds = 500;

std::string KeyName(SDL_Keycode key) {
  if (key == SDLK_KP_ENTER) return "return";
  if (key == SDLK_AC_BACK) return "escape";
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
bool HasRealDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// In steps of a half, so that the window is not a postage stamp on a large desktop.
Vec2 StartingSize(Vec2 screen_size) {
  constexpr float kMostOfDesktop = 0.8F;
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen_size;
  const ScreenFit fit(screen_size, {static_cast<float>(desktop.w), static_cast<float>(desktop.h)});
  return screen_size * std::max(std::floor(fit.scale * kMostOfDesktop * 2) / 2, std::min(fit.scale, 1.0F));
}

void SetIcon(SDL_Window* window, const std::string& path) {
  const auto icon = DecodePicture(ReadFile(path).value_or(""));
  if (!icon) return;
  const Bitmap& bitmap = icon->bitmap;
  std::vector<std::uint32_t> pixels = bitmap.StraightPixels();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.width, bitmap.height, 32,
                                                            bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");  // a player may think for long without a touch
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the mouse
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~Video() { SDL_Quit(); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  bool started = false;
};

class SdlWindow final : public Window {
 public:
  SdlWindow(std::unique_ptr<Video> video, WindowHandle window, RendererHandle renderer, Vec2 screen_size)
      : video_(std::move(video)),
        window_(std::move(window)),
        renderer_(std::move(renderer)),
        screen_size_(screen_size) {
    SDL_StopTextInput();
    // Ends the main loop's sleep, so that a frame held for its pictures is shown as soon as they are ready.
    compositor_.SetWakeUp([event = ready_event_, pending = &wake_pending_] {
      // One in the queue is enough, however much is made before the loop looks.
      if (pending->exchange(true)) return;
      SDL_Event ready{.type = event};
      SDL_PushEvent(&ready);
    });
  }

  bool Paint(const DrawList& list) override {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // A new room keeps the last frame up while its pictures are decoded, rather than showing them one by one.
    const Uint64 now = SDL_GetTicks64();
    const bool ready = compositor_.Ready(list, size);
    if (!ready && !incomplete_) {
      if (!held_since_) held_since_ = now;
      if (now - *held_since_ < kLongestHoldMilliseconds) return false;
    }
    held_since_.reset();
    incomplete_ = !ready;
    surface_.BeginFrame(width, height);
    compositor_.Draw(list, size, false);
    surface_.Present();
    painted_ = true;
    return true;
  }

  WindowNews Wait(double seconds) override {
    WindowNews news;
    wake_pending_ = false;
    SDL_Event event;
    for (bool more = SDL_WaitEventTimeout(&event, static_cast<int>(seconds * 1000)); more;
         more = SDL_PollEvent(&event)) {
      Handle(event, news);
    }
    news.background = unfocused_ || minimised_;
    news.needs_painting |= (held_since_ || incomplete_) && !news.background;
    return news;
  }

  void KeepPace(double seconds_left) override {
    // A display at 60 Hz leaves next to nothing of the frame; sleeping on top of that would miss the next refresh.
    constexpr double kSlackSeconds = 0.004;
    if (std::exchange(painted_, false) && seconds_left < kSlackSeconds) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds_left));
  }

  void SetTyping(bool typing) override {
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!typing) return SDL_StopTextInput();
    // The field that has the focus was just clicked, so the input method's candidates belong near the pointer.
    SDL_Rect place{.w = 1, .h = 24};
    SDL_GetMouseState(&place.x, &place.y);
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
  }

 private:
  void Handle(const SDL_Event& event, WindowNews& news) {
    switch (event.type) {
      case SDL_QUIT:
        news.closed = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event, news);
        break;
      case SDL_RENDER_TARGETS_RESET:  // the layer and the canvas are lost with them
      case SDL_RENDER_DEVICE_RESET:
        compositor_.ForgetTextures();
        surface_.ForgetCanvas();
        news.needs_painting = true;
        break;
      case SDL_MOUSEMOTION:
        AddPointer(Kind::PointerMove, event.motion.x, event.motion.y, news);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        AddPointer(event.button.state ? Kind::PointerDown : Kind::PointerUp, event.button.x, event.button.y, news);
        break;
      case SDL_MOUSEWHEEL:
        news.input.push_back({Kind::Wheel, pointer_, {event.wheel.preciseX, event.wheel.preciseY}});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key repeats only for a text field.
        if (event.key.repeat && !SDL_IsTextInputActive()) break;
        news.input.push_back(
            {event.key.state ? Kind::KeyDown : Kind::KeyUp, pointer_, {}, KeyName(event.key.keysym.sym)});
        break;
      case SDL_TEXTINPUT:
        news.input.push_back({Kind::Text, pointer_, {}, event.text.text});
        break;
      case SDL_TEXTEDITING:
        news.input.push_back({Kind::Composition, pointer_, {}, event.edit.text});
        break;
      default:
        break;
    }
  }

  void HandleWindowEvent(int what, WindowNews& news) {
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) unfocused_ = true;
    if (what == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED) unfocused_ = minimised_ = false;
    if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) minimised_ = false;
    if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // A new size may come with a new buffer, even when it ends where it began.
      compositor_.ForgetFrame();
      news.needs_painting = true;
    }
  }

  // The pointer comes in the window's points, which on a dense display are not its pixels.
  void AddPointer(Kind kind, int x, int y, WindowNews& news) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const ScreenFit fit(screen_size_, {static_cast<float>(width), static_cast<float>(height)});
    pointer_ = fit.ToScreen({static_cast<float>(x), static_cast<float>(y)});
    // Hovering over a window in the background would only pile up until it returns.
    if (kind != Kind::PointerMove || !unfocused_) news.input.push_back({kind, pointer_});
  }

  std::unique_ptr<Video> video_;
  WindowHandle window_;
  RendererHandle renderer_;
  std::atomic<bool> wake_pending_ = false;
  SdlSurface surface_{renderer_.get()};
  Compositor compositor_{surface_};
  Vec2 screen_size_;
  Vec2 pointer_;
  bool unfocused_ = false;
  bool minimised_ = false;
  bool painted_ = false;
  std::optional<Uint64> held_since_;
  bool incomplete_ = false;  // shown after too long a hold, with pictures still to come
  const Uint32 ready_event_ = SDL_RegisterEvents(1);
};

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Vec2 screen_size, const std::string& icon_path,
                                     std::string* error) {
  auto video = std::make_unique<Video>();
  if (!video->started || !HasRealDisplay()) {
    Fail(error, "there is no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
    return nullptr;
  }
  const Vec2 size = StartingSize(screen_size);
  WindowHandle window(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                       static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
      SDL_DestroyWindow);
  RendererHandle renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr,
                          SDL_DestroyRenderer);
  if (!renderer) {
    Fail(error, SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window.get(), static_cast<int>(screen_size.x) / kSmallestShare,
                           static_cast<int>(screen_size.y) / kSmallestShare);
  SetIcon(window.get(), icon_path);
  SDL_ShowWindow(window.get());
  return std::make_unique<SdlWindow>(std::move(video), std::move(window), std::move(renderer), screen_size);
}

}  // namespace platform
