/*
 * Runs ImGui on top of the game and turns its output into a DrawList of textured triangles. Step
 * calls the registered layers in order of their ids; their first widget opens the ImGui frame, and
 * EndFrame closes it and converts the draw commands. Post queues input for the next Step and
 * decides who gets an event from what the last Step left behind: the covered rectangles and
 * whether a text field is active. A frame of the main loop therefore posts its events, steps, and
 * then reads the draw list.
 */
#include "platform/gui.h"

#include <glib.h>
#include <imgui.h>

#include <array>
#include <cfloat>
#include <deque>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/fonts.h"
#include "platform/log.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr float kFontSize = 15;
// ImGui measures a font from its highest to its lowest point, which in Noto is half as much again as the em.
constexpr float kHeightPerEm = 1.44F;
// The atlas is drawn larger than it is shown, to stay sharp in an enlarged window.
constexpr float kAtlasScale = 2;
// In bytes, with the terminating zero, so a field edits at most 1023 bytes of UTF-8.
constexpr std::size_t kLongestInput = 1024;
constexpr ImGuiWindowFlags kBareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse;

// ImGui's key numbers are positions in this list.
constexpr std::pair<std::string_view, ImGuiKey> kKeys[] = {
    {"backspace", ImGuiKey_Backspace}, {"delete", ImGuiKey_Delete}, {"left", ImGuiKey_LeftArrow},
    {"right", ImGuiKey_RightArrow},    {"home", ImGuiKey_Home},     {"end", ImGuiKey_End},
    {"return", ImGuiKey_Enter},        {"escape", ImGuiKey_Escape}};

// Created on first use, so a GuiLayer with static storage can register whatever the order of
// initialisation. The map is sorted by id, which is the drawing order.
std::map<int, std::function<void(Gui&)>>& Layers() {
  static std::map<int, std::function<void(Gui&)>> layers;
  return layers;
}

ImVec2 ToImGui(Vec2 v) { return {v.x, v.y}; }
Vec2 FromImGui(ImVec2 v) { return {v.x, v.y}; }
ImU32 ToImGui(Color c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }

// Holds only the characters that have been asked for: all of Chinese would take a second and tens of megabytes.
class Atlas {
 public:
  // ASCII is left out because Refresh adds it anyway, and characters beyond 0xFFFF are skipped.
  // Only a character not seen before makes the atlas stale. As the atlas is rebuilt at the start
  // of a frame, such a character appears one frame after it is first asked for.
  void Want(const std::string& valid_text) {
    for (const char* at = valid_text.c_str(); *at; at = g_utf8_next_char(at)) {
      const gunichar character = g_utf8_get_char(at);
      if (character > '~' && character <= 0xFFFF) stale_ |= characters_.insert(static_cast<ImWchar>(character)).second;
    }
  }

  void Refresh(ImFontAtlas& atlas) {
    if (!std::exchange(stale_, false)) return;
    std::vector<ImWchar> ranges = {' ', '~'};
    // ImGui reads ranges as pairs of first and last, ended by a zero, so a single character is
    // entered twice: ' ', '~', 0x4E2D, 0x4E2D, 0.
    for (const ImWchar character : characters_) ranges.insert(ranges.end(), 2, character);
    ranges.push_back(0);
    const std::unique_ptr<GMappedFile, decltype(&g_mapped_file_unref)> file(
        g_mapped_file_new(Fonts().FileOf(Fonts::CjkFamily("zh-cn")).c_str(), FALSE, nullptr), g_mapped_file_unref);
    ImFontConfig config;
    config.OversampleH = 1;
    config.SizePixels = kFontSize * kHeightPerEm * kAtlasScale;
    atlas.Clear();
    if (file) {
      // ImGui copies a font that it does not own, all 26 MB of it, so it owns this one just while it is added.
      atlas.AddFontFromMemoryTTF(g_mapped_file_get_contents(file.get()),
                                 static_cast<int>(g_mapped_file_get_length(file.get())), config.SizePixels, &config,
                                 ranges.data());
      atlas.ConfigData.back().FontDataOwnedByAtlas = false;
    } else {
      atlas.AddFontDefault(&config);
    }
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    // This call rasterises the glyphs, so the font file has to be mapped until here.
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    // Copies the coverage into all four bytes of the pixel: 0x80 becomes 0x80808080.
    for (std::uint32_t& pixel : bitmap.pixels) pixel = *coverage++ * 0x01010101U;
    // Drops the atlas's pointers into the mapped file, which is unmapped when this function
    // returns.
    atlas.ClearInputData();
    // A new Picture rather than a change to the old one, which others may still hold. The PNG is
    // encoded here, once, and the function only hands it out.
    picture = std::make_shared<Picture>(Picture{"GUI font", [png = bitmap.ToPng()] { return png; }});
  }

  std::shared_ptr<const Picture> picture;

 private:
  std::set<ImWchar> characters_;
  bool stale_ = true;
};

}  // namespace

// The ImGui side of a Gui, with its own context, atlas and textures. A frame runs from the first
// BeginFrame to EndFrame.
struct Gui::State {
  // ImGui is woken by the first widget of a frame, so a game that shows none never pays for it.
  void BeginFrame() {
    // OnScreen calls this for each widget; all calls but the first of a frame return here.
    if (std::exchange(in_frame, true)) return;
    if (!context) CreateContext();
    // ImGui's current context is global, and another Gui may have set its own.
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    // Has to come before NewFrame, which needs a built atlas and locks it against changes until
    // the frame ends.
    atlas.Refresh(*io.Fonts);
    // ImGui requires time to advance between frames, so a step of 0 becomes a tiny one.
    io.DeltaTime = std::max(seconds, FLT_EPSILON);
    Feed(io);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("screen", nullptr, kBareWindow);
    // Counting restarts with each frame, so widgets drawn in the same order get the same ids
    // again.
    widgets = 0;
  }

  void CreateContext() {
    context.reset(ImGui::CreateContext());
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from writing its settings file into the working folder.
    io.IniFilename = nullptr;
    io.DisplaySize = ToImGui(list.screenSize);
    // Undoes kAtlasScale: glyphs are drawn 15 * 1.44 * 2 = 43.2 pixels high and shown at 21.6.
    io.FontGlobalScale = 1 / kAtlasScale;
    // Lets ImGui split long lists so that 16-bit indices suffice. Append has to add VtxOffset
    // because of it.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Feed fills KeysDown by the same positions.
    for (int i = 0; i < std::ssize(kKeys); ++i) io.KeyMap[kKeys[i].second] = i;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = 4;
    style.Colors[ImGuiCol_Button].w = style.Colors[ImGuiCol_FrameBg].w = 0.8F;
  }

  // ImGui sees states and not events, so each press and each release gets a frame of its own.
  void Feed(ImGuiIO& io) {
    // A key counts as down for a single frame, so a release needs no handling beyond ending the
    // batch.
    std::ranges::fill(io.KeysDown, false);
    // Stops after the first press or release, which is still popped, and leaves the rest for later
    // frames. A click whose press and release arrive together is thus seen as down in one frame
    // and up in the next. Moves, text and wheel turns before it are taken in the same frame.
    for (bool changed = false; !changed && !input.empty(); input.pop_front()) {
      const InputEvent& event = input.front();
      changed = event.kind == Kind::PointerDown || event.kind == Kind::PointerUp || event.kind == Kind::KeyDown ||
                event.kind == Kind::KeyUp;
      if (event.kind == Kind::Text) {
        io.AddInputCharactersUTF8(event.text.c_str());
      } else if (event.kind == Kind::KeyDown) {
        for (int i = 0; i < std::ssize(kKeys); ++i) io.KeysDown[i] = kKeys[i].first == event.text;
      } else if (event.kind == Kind::Wheel) {
        io.MouseWheel += event.wheel.y;
      } else if (event.kind != Kind::KeyUp && event.kind != Kind::Composition) {
        io.MousePos = ToImGui(event.position);
        // A move changes only the position, so that a drag keeps the button down.
        if (changed) io.MouseDown[0] = event.kind == Kind::PointerDown;
      }
    }
  }

  // Called by every Step, also when no widget was drawn. The lists are emptied first, so such a
  // frame shows nothing.
  void EndFrame() {
    list.vertices.clear();
    list.requests.clear();
    typing = false;
    if (!std::exchange(in_frame, false)) {
      // With no widgets there is nothing to receive the input. Letting go of the button as well
      // keeps a press from lasting until widgets return.
      input.clear();
      if (context) ImGui::GetIO().MouseDown[0] = false;
      return;
    }
    ImGui::End();
    ImGui::Render();
    typing = ImGui::GetIO().WantTextInput;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* commands : std::span(data.CmdLists, data.CmdListsCount)) {
      for (const ImDrawCmd& command : commands->CmdBuffer) Append(*commands, command);
    }
  }

  // ImGui knows a texture by a number: 0 is the font atlas, and n the n-th of `textures`.
  ImTextureID TextureId(const Bitmap& texture) {
    // The size is part of the key because the same pixels may form a 2 by 8 or a 4 by 4 texture.
    // The whole content serves as key, so two textures whose hashes collide still get separate
    // entries.
    std::string key = std::to_string(texture.width) + "x" + std::to_string(texture.height) + ":";
    key.append(reinterpret_cast<const char*>(texture.pixels.data()), texture.pixels.size() * sizeof(std::uint32_t));
    // Named after its pixels: a painter may keep pictures by name, also from another GUI.
    const std::string name = "GUI texture " + std::to_string(std::hash<std::string>{}(key));
    // The key is moved away here, so the name has to be made from it beforehand. The number is one
    // more than the position in `textures`: the first gets 1 and lies at 0.
    auto [entry, made] = texture_ids.try_emplace(std::move(key), textures.size() + 1);
    // Only a new texture is encoded as PNG; drawing it again costs the lookup.
    if (made) textures.push_back(std::make_shared<Picture>(Picture{name, [png = texture.ToPng()] { return png; }}));
    return reinterpret_cast<ImTextureID>(entry->second);  // NOLINT(performance-no-int-to-ptr)
  }

  std::shared_ptr<const Picture> PictureOf(ImTextureID id) const {
    const auto number = reinterpret_cast<std::size_t>(id);
    return number == 0 || number > textures.size() ? atlas.picture : textures[number - 1];
  }

  // Writes the indexed vertices out one by one, since a request refers to a plain run of them. A
  // rectangle of 4 vertices and 6 indices becomes 6 vertices, and ElemCount is that 6. The request
  // is added first, while the size of the list still tells where its vertices will start.
  void Append(const ImDrawList& commands, const ImDrawCmd& command) {
    const ImVec4& clip = command.ClipRect;
    list.requests.push_back({.clip = {{clip.x, clip.y}, {clip.z, clip.w}},
                             .picture = PictureOf(command.TextureId),
                             .firstVertex = static_cast<int>(list.vertices.size()),
                             .vertexCount = static_cast<int>(command.ElemCount)});
    for (const ImDrawIdx index : std::span(commands.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
      const ImDrawVert& vertex = commands.VtxBuffer.Data[command.VtxOffset + index];
      const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
      list.vertices.push_back({FromImGui(vertex.pos), FromImGui(vertex.uv), {color.x, color.y, color.z, color.w}});
    }
  }

  // From the caller's coordinates to the screen. It also begins the frame, so widgets have to call
  // it, directly or through Place, before any other ImGui function. The innermost origin suffices,
  // as it is already a screen position with the scrolling taken into account.
  Rect OnScreen(const Rect& rect) {
    BeginFrame();
    const Vec2 origin = origins.empty() ? Vec2{} : origins.back();
    return {rect.min + origin, rect.max + origin};
  }

  // Puts ImGui's cursor on a widget that keeps the pointer from the game, and gives it a name of its own.
  std::string Place(const Rect& rect) {
    const Rect placed = OnScreen(rect);
    // Inside a scroll view the view's own frame already covers the pointer, and the contents may
    // extend beyond what is visible.
    if (origins.empty()) solid.push_back(placed);
    ImGui::SetCursorScreenPos(ToImGui(placed.min));
    // ImGui derives the id only from "###" and what follows it, so a button may change its caption
    // from "Play###3" to "Pause###3" while it is held. The number depends on the order of the
    // calls: a widget added earlier in the frame shifts those after it.
    return "###" + std::to_string(++widgets);
  }

  // Text on its way to ImGui passes through here, since the atlas learns of characters beyond
  // ASCII in no other way.
  std::string Readable(const std::string& text) {
    std::string plain = PlainText(text);
    atlas.Want(plain);
    return plain;
  }

  std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context{nullptr, ImGui::DestroyContext};
  Atlas atlas;
  std::map<std::string, std::size_t> texture_ids;  // by size and pixels; kept, since the GUI's textures are few
  std::vector<std::shared_ptr<const Picture>> textures;
  DrawList list;
  std::deque<InputEvent> input;
  std::vector<Vec2> origins;  // of the open scroll views' contents
  std::vector<Rect> solid;    // what the last frame covered
  float seconds = 0;
  int widgets = 0;
  bool in_frame = false;
  bool typing = false;
  // Whether the last press landed on the GUI; it stays so until the release.
  bool holds_pointer = false;
};

Gui::Gui(Vec2 screen_size) : state_(std::make_unique<State>()) { state_->list.screenSize = screen_size; }

Gui::~Gui() = default;

Vec2 Gui::ScreenSize() const { return state_->list.screenSize; }

void Gui::Box(const Rect& rect, Color color) {
  const Rect placed = state_->OnScreen(rect);
  if (state_->origins.empty()) state_->solid.push_back(placed);
  ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(placed.min), ToImGui(placed.max), ToImGui(color));
}

void Gui::Label(const Rect& rect, const std::string& text, const GuiTextStyle& style) {
  const Rect placed = state_->OnScreen(rect);
  // Text out of view is neither laid out nor added to the atlas, which helps long scrolled lists.
  if (!ImGui::IsRectVisible(ToImGui(placed.min), ToImGui(placed.max))) return;
  const std::string plain = state_->Readable(text);
  const float height = style.size * kHeightPerEm;
  const float width = placed.Size().x;
  // The room left around the wrapped text. For a 100 by 40 rectangle and text of 60 by 20 it is 40
  // by 20, so centring shifts by 20 and 10. It is negative for text that is too large, which then
  // sticks out evenly on both sides when centred and is cut by the clip.
  const Vec2 spare = placed.Size() - FromImGui(ImGui::GetFont()->CalcTextSizeA(height, FLT_MAX, width, plain.c_str()));
  Vec2 corner = placed.min;
  if (style.align == TextAlign::Centre) corner += spare / 2;
  if (style.align == TextAlign::Right) corner.x += spare.x;
  const ImVec4 clip{placed.min.x, placed.min.y, placed.max.x, placed.max.y};
  ImGui::GetWindowDrawList()->AddText(nullptr, height, ToImGui(corner), ToImGui(style.color), plain.c_str(), nullptr,
                                      width, &clip);
}

void Gui::Box(const Rect& rect, const Bitmap& texture) {
  const Rect placed = state_->OnScreen(rect);
  if (state_->origins.empty()) state_->solid.push_back(placed);
  ImGui::GetWindowDrawList()->AddImage(state_->TextureId(texture), ToImGui(placed.min), ToImGui(placed.max));
}

bool Gui::Button(const Rect& rect, const std::string& caption, const GuiButtonStyle& style) {
  const std::string id = state_->Place(rect);
  // The scale belongs to the window and not to the button, so it is set back to 1 before the
  // tooltip and the next widget.
  ImGui::SetWindowFontScale(style.size / kFontSize);
  if (style.held) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyle().Colors[ImGuiCol_ButtonActive]);
  const bool pressed = ImGui::Button((state_->Readable(caption) + id).c_str(), ToImGui(rect.Size()));
  if (style.held) ImGui::PopStyleColor();
  ImGui::SetWindowFontScale(1);
  // The tooltip goes through "%s" because SetTooltip takes a format, and a percent sign in the
  // text would be read as one.
  if (!style.tooltip.empty() && ImGui::IsItemHovered())
    ImGui::SetTooltip("%s", state_->Readable(style.tooltip).c_str());
  return pressed;
}

Vec2 Gui::Drag(const Rect& rect) {
  const std::string id = state_->Place(rect);
  // ImGui does not accept a button without a size. Place has run by then, so the numbers of the
  // later widgets do not depend on this.
  if (rect.Empty()) return {};
  ImGui::InvisibleButton(id.c_str(), ToImGui(rect.Size()));
  // The item stays active from the press to the release, even when the pointer leaves the
  // rectangle.
  return ImGui::IsItemActive() ? FromImGui(ImGui::GetIO().MouseDelta) : Vec2{};
}

bool Gui::TextField(const Rect& rect, std::string& text) {
  const std::string id = state_->Place(rect);
  // Called only to get the characters into the atlas. The field edits the text as it is, markup
  // included.
  state_->Readable(text);
  std::array<char, kLongestInput> buffer{};
  // copy adds no terminator; the zeroed buffer and the byte held back provide it. Longer text is
  // cut in the buffer, but `text` is written only after a change.
  text.copy(buffer.data(), buffer.size() - 1);
  ImGui::SetNextItemWidth(rect.Size().x);
  // Centres the line by padding above and below: a field 30 high with a font of 21.6 gets 4.2 on
  // each side.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {4, std::max((rect.Size().y - ImGui::GetFontSize()) / 2, 0.0F)});
  const bool changed = ImGui::InputText(id.c_str(), buffer.data(), buffer.size());
  ImGui::PopStyleVar();
  if (changed) text = buffer.data();
  return changed;
}

void Gui::BeginScrollView(const Rect& frame, Vec2& scroll, Vec2 content_size, float scrollbar_size) {
  const std::string id = state_->Place(frame);
  // The widgets are placed freely, so ImGui is told the size that sets how far the view can
  // scroll.
  ImGui::SetNextWindowContentSize(ToImGui(content_size));
  // The child lays out and draws its scrollbars as it begins.
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize,
                      scrollbar_size > 0 ? scrollbar_size : ImGui::GetStyle().ScrollbarSize);
  ImGui::BeginChild(id.c_str(), ToImGui(frame.Size()), false, ImGuiWindowFlags_HorizontalScrollbar);
  ImGui::PopStyleVar();
  // A position other than the one handed out last time is the caller's wish; otherwise the user's scrolling holds.
  ImGuiStorage& kept = *ImGui::GetStateStorage();
  const ImGuiID x = ImGui::GetID("x");
  const ImGuiID y = ImGui::GetID("y");
  // If (0, 50) was handed out and comes back unchanged, the wheel may have moved the view to (0,
  // 80), and that is what the caller gets. If (0, 0) comes in instead, the view is sent there. The
  // values are kept in the child window's storage, separately for each view, and start at zero.
  if (scroll == Vec2{kept.GetFloat(x), kept.GetFloat(y)}) {
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  } else {
    // ImGui applies this when the child next begins, so the contents follow one frame later.
    ImGui::SetScrollX(scroll.x);
    ImGui::SetScrollY(scroll.y);
  }
  kept.SetFloat(x, scroll.x);
  kept.SetFloat(y, scroll.y);
  // The cursor starts at the content's top left, already shifted by the scrolling. EndScrollView
  // removes this entry.
  state_->origins.push_back(FromImGui(ImGui::GetCursorScreenPos()));
}

void Gui::EndScrollView() {
  // Without an open view there is no child window to end, and ImGui insists on matching pairs.
  if (state_->origins.empty()) return;
  state_->origins.pop_back();
  ImGui::EndChild();
}

bool Gui::Post(const InputEvent& event) {
  State& state = *state_;
  // While the last frame showed nothing, no event is kept.
  if (!state.list.requests.empty()) state.input.push_back(event);
  const bool covered =
      std::ranges::any_of(state.solid, [&](const Rect& rect) { return rect.Contains(event.position); });
  switch (event.kind) {
    case Kind::PointerDown:
      // The press decides for the whole gesture: moves and the release follow it, even off the
      // rectangles. A drag that began in the game stays with the game when it crosses a widget.
      return state.holds_pointer = covered;
    case Kind::PointerMove:
      return state.holds_pointer;
    case Kind::PointerUp:
      return std::exchange(state.holds_pointer, false);
    case Kind::Wheel:
      return covered;
    default:
      // Keys, text and composition belong to the GUI only while a text field is active.
      return state.typing;
  }
}

void Gui::Step(float seconds) {
  state_->seconds = seconds;
  // Post reads these rectangles until the next Step, so they are cleared only just before the
  // layers fill them again.
  state_->solid.clear();
  // A layer may add or remove layers, itself too.
  for (auto next = Layers().begin(); next != Layers().end();) {
    // Copies both parts of the entry, so the function being run survives a layer that removes
    // itself.
    const auto [id, draw] = *next;
    try {
      draw(*this);
    } catch (const std::exception& error) {
      LogError(error.what());
    }
    while (!state_->origins.empty()) EndScrollView();
    // Looks for the next id afresh, since the iterator may have become invalid. This also works
    // when the entry for `id` is gone.
    next = Layers().upper_bound(id);
  }
  state_->EndFrame();
}

// The list is rewritten by the next Step.
const DrawList& Gui::GetDrawList() const { return state_->list; }

bool Gui::IsTyping() const { return state_->typing; }

// One more than the highest id in use, which puts a new layer on top: with 0 and 2 registered it
// gets 3.
GuiLayer::GuiLayer(std::function<void(Gui&)> draw) : id_(Layers().empty() ? 0 : Layers().rbegin()->first + 1) {
  Layers().emplace(id_, std::move(draw));
}

GuiLayer::~GuiLayer() { Layers().erase(id_); }

}  // namespace platform
