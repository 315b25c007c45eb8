#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "engine/scene/component.h"
#include "missions/panel_base.h"
#include "missions/pop_base.h"
#include "missions/room_names.h"
#include "scene_links.h"

namespace pack {
namespace {

using engine::Node;

// The rooms' classes that do nothing of their own when the player is done: a room of one of these needs a way out.
constexpr std::array<std::string_view, 11> kPlainRooms{"PanelBase",   "PanelOpenChatBase", "M2PanleBase", "M3PanleBase",
                                                       "M4PanleBase", "M5PanelBase",       "M6PanelBase", "M7PanelBase",
                                                       "M8PanelBase", "M9PanelBase",       "M10PanelBase"};

bool Opens(const SceneLinks::Call& call) {
  return call.handler == "Btn_Open" || call.handler == "Open" || call.handler == "SetActiveTrue" ||
         (call.handler == "SetActive" && call.argument == "true");
}

bool Leaves(const SceneLinks::Call& call) {
  return call.handler.find("Close") != std::string::npos || call.handler.find("Back") != std::string::npos ||
         call.handler.starts_with("OpenPanelByName");
}

const Node* NodeOf(const engine::Object* target) {
  if (const auto* node = dynamic_cast<const Node*>(target)) return node;
  if (const auto* component = dynamic_cast<const engine::Component*>(target)) return component->node();
  return nullptr;
}

class RoomCheck {
 public:
  RoomCheck(Content& content, const Node& scene, const engine::Value& source, const SceneLinks& links,
            const engine::Types& types)
      : content_(content), scene_(scene), source_(source), links_(links), types_(types) {
    int order = 0;
    for (const Node* child : scene.Children()) order_[child] = order++;
  }

  void Run() {
    for (const Node* screen : scene_.Children()) {
      const bool room = screen->Get<PanelBase>() != nullptr;
      if (!room && !screen->Get<PopBase>()) continue;
      if (screen->name != rooms::kMainPanel && !IsOpened(*screen)) {
        Refuse(*screen, fmt::format("nothing opens {0}: call {0}.Btn_Open from a door, or take it out", screen->name));
      }
      if (room && screen->name != rooms::kMainPanel && IsPlain(*screen) && !CanBeLeft(*screen)) {
        Refuse(*screen,
               fmt::format("the player cannot leave {}: give it a Back, or a way to another room", screen->name));
      }
    }
    for (const SceneLinks::Call& call : links_.calls) {
      const Node* from = ScreenOf(call.from);
      const Node* to = NodeOf(call.target);
      // Only a door stacks a room over the one that it is in; `Open` may just wake a room beneath.
      const bool enters = call.handler == "Btn_Open" || (call.handler == "SetActive" && call.argument == "true");
      // A close-up moves to a layer of its own, so only rooms need an order.
      const bool between_rooms =
          from && to && to->Parent() == &scene_ && from->Get<PanelBase>() && to->Get<PanelBase>();
      if (!between_rooms || from == to || !enters) continue;
      if (order_.at(to) < order_.at(from)) {
        Refuse(*to, fmt::format("{} is listed before {}, which opens it, and would open behind it: move it below",
                                to->name, from->name));
      }
    }
  }

 private:
  // The child of the scene's top node that holds `node`: a room, a close-up or an opening.
  const Node* ScreenOf(const Node* node) const {
    while (node && node->Parent() != &scene_) node = node->Parent();
    return node;
  }

  // Whether the room has none of a case's own classes, which may do anything in code.
  bool IsPlain(const Node& room) const {
    return std::ranges::all_of(room.Components(), [this](const auto& component) {
      const std::string& name = types_.Of(*component)->name;
      return engine_.Find(name) || std::ranges::count(kPlainRooms, name) > 0;
    });
  }

  bool IsOpened(const Node& screen) const {
    const auto opens = [&](const SceneLinks::Call& call) {
      return call.argument == screen.name || (NodeOf(call.target) == &screen && Opens(call));
    };
    // A class that holds it by a field may open it in code.
    const auto names = [&](const SceneLinks::Reference& reference) {
      return reference.to == &screen && ScreenOf(reference.from) != &screen;
    };
    return std::ranges::count(rooms::kOpenedByCode, screen.name) > 0 || std::ranges::any_of(links_.calls, opens) ||
           std::ranges::any_of(links_.references, names);
  }

  bool CanBeLeft(const Node& room) const {
    return std::ranges::any_of(links_.calls, [&](const SceneLinks::Call& call) {
      if (ScreenOf(call.from) != &room || !Leaves(call)) return false;
      const Node* to = NodeOf(call.target);
      return to == &room || to == &scene_;
    });
  }

  void Refuse(const Node& screen, const std::string& reason) {
    const engine::Value* children = source_.Find("children");
    const engine::Value* written = children ? children->Find(screen.name) : nullptr;
    content_.Refuse(written ? written->where : source_.where, reason);
  }

  Content& content_;
  const Node& scene_;
  const engine::Value& source_;
  const SceneLinks& links_;
  const engine::Types& types_;
  const engine::Types engine_;
  std::map<const Node*, int> order_;
};

}  // namespace

void CheckRooms(Content& content, const Node& scene, const engine::Value& source, const SceneLinks& links,
                const engine::Types& types) {
  RoomCheck(content, scene, source, links, types).Run();
}

}  // namespace pack
