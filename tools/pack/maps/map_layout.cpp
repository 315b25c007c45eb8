/*
 * Turns a map's description into a template. LayOutMap checks the shape, gets positions from
 * PlanMap, has Strings and Cards write them out as YAML, and passes the text through the same
 * parser as written templates before adding the result to Content.
 */
#include "maps/map_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content.h"
#include "maps/map_shapes.h"

namespace pack {
namespace {

// The middle of the board, from where the case file puts a map.
constexpr Vec2 kBoardCentre{16, -33};
// Pinned up by hand, so nothing hangs quite straight.
constexpr std::array kTilts{1.5F, -1.0F, 0.8F, -1.6F, 1.1F, -0.7F};

// Plans measure from the middle of the board, so {0, 0} comes out as "at: [16.0, -33.0]".
std::string At(Vec2 on_board) {
  const Vec2 at = on_board + kBoardCentre;
  return fmt::format("at: [{:.1f}, {:.1f}]", at.x, at.y);
}

std::string Strings(const MapPlan& plan) {
  std::string yaml;
  // Pins carry on the strings' count: two strings and a pin become String0, String1 and Pin2.
  int number = 0;
  for (const auto& [from, to] : plan.strings) {
    // Which end comes first does not matter to the picture. A span of (-30, 40) is 50 long at
    // 126.87 degrees, which folds to -53.13.
    const Vec2 span = to - from;
    // Within a quarter turn of level, which keeps the shadow underneath.
    const float degrees = std::remainder(std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>, 180.0F);
    yaml += fmt::format("  String{}: {{use: MapString, {}, size: [{:.1f}, 8], rotation: {:.2f}}}\n", number++,
                        At((from + to) / 2), span.Length(), degrees);
  }
  for (const Vec2 pin : plan.pins) yaml += fmt::format("  Pin{}: {{use: MapPin, {}}}\n", number++, At(pin));
  return yaml;
}

std::string Cards(const MapPlan& plan, const MapSource& source) {
  std::string yaml =
      fmt::format("  Guess: {{use: MapGuess, {}, ReasonNode: {{ID: \"{}\"}}}}\n", At(plan.guess), source.guess);
  // Reads source.notes by the plan's indices, so a plan must not hold more notes than the source
  // has.
  for (std::size_t i = 0; i < plan.notes.size(); ++i) {
    // Notes hang three times as crooked as cells. The six tilts repeat, so notes 0 and 6 both get
    // 4.5 degrees.
    yaml += fmt::format("  Note{}: {{use: MapNote, {}, rotation: {}, ReasonNodeLv2: {{ID: \"{}\"}}}}\n", i,
                        At(plan.notes[i]), 3 * kTilts[i % kTilts.size()], source.notes[i]);
  }
  for (std::size_t i = 0; i < plan.cells.size(); ++i) {
    const std::string& right = source.cells[i].rightReason;
    // The reason is written without its first character. An empty one is passed on as it is,
    // because substr(1) throws on an empty string.
    yaml += fmt::format(
        "  Cell{0}: {{use: MapCell, with: {{question: \"{1}\"}}, {2}, rotation: {3}, "
        "ReasonMapItem: {{m_Index: {0}, m_RightReasonID: \"{4}\"}}}}\n",
        i, source.cells[i].caption, At(plan.cells[i]), kTilts[i], right.empty() ? right : right.substr(1));
  }
  return yaml;
}

}  // namespace

void LayOutMap(Content& content, const MapSource& source) {
  const std::vector<std::string_view> shapes = MapShapeNames();
  // Checked ahead of PlanMap so that an unknown shape gets a list of the known ones, not a
  // complaint about room.
  if (std::ranges::count(shapes, source.shape) == 0) {
    return content.Refuse(
        source.where, fmt::format("no map has the shape '{}'; use one of: {}", source.shape, fmt::join(shapes, " ")));
  }
  const int cells = static_cast<int>(source.cells.size());
  const int notes = static_cast<int>(source.notes.size());
  const std::optional<MapPlan> plan = PlanMap(source.shape, cells, notes);
  if (!plan) {
    return content.Refuse(source.where,
                          fmt::format("a {} map has no room for {} cells and {} notes", source.shape, cells, notes));
  }
  // Strings and Cards indent their lines by two spaces to make them siblings of Chalk under
  // "children"; another indent would break the tree.
  const std::string yaml =
      fmt::format("GuessReasonMap: {{}}\nchildren:\n  Chalk: {{sprite: inq_map_{}, {}}}\n", source.shape, At({})) +
      Strings(*plan) + Cards(*plan, source);
  // ParseYaml has already refused text that it could not parse, so there is nothing to add here.
  if (std::optional<engine::Value> root = content.ParseYaml(yaml, source.where)) {
    // The guess names the template, so a second map with the same guess is refused by AddTemplate.
    content.AddTemplate(source.guess, "prefabs", std::move(*root));
  }
}

}  // namespace pack
