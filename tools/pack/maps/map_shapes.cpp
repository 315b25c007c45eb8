/*
 * Turns a shape's name and the numbers of cells and notes into a plan of where cards, pins,
 * strings and notes lie, with y growing upwards. PlanMap looks the name up in a table of
 * functions, and the one it finds sets the cells, guess and strings by fixed numbers. Notes come
 * last, one at a time, since each goes where the finished layout and the earlier notes leave the
 * most room. The layout functions check nothing themselves and count on PlanMap's limit of one to
 * six cells.
 */
#include "maps/map_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

// The furthest that a card's middle can be from the board's.
constexpr float kSide = 254;
constexpr float kTop = 180;

// The i-th of `count` values spread evenly from `from` to `to`.
float Spread(int i, int count, float from, float to) {
  // Both ends are included: three values from 0 to 1 are 0, 0.5 and 1. A single value has no step,
  // so it lands in the middle.
  return platform::Lerp(from, to, count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5F);
}

// Clockwise from the top.
Vec2 OnEllipse(float turns, Vec2 radii) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  return Vec2{std::sin(angle), std::cos(angle)} * radii;
}

void Tie(MapPlan& plan, const std::vector<Vec2>& path) {
  for (std::size_t i = 1; i < path.size(); ++i) plan.strings.emplace_back(path[i - 1], path[i]);
}

// Returns a copy, because a reference could dangle once the next pin makes the vector grow.
Vec2 Pin(MapPlan& plan, Vec2 at) { return plan.pins.emplace_back(at); }

// One string through every cell in turn, ending at the guess.
void Thread(MapPlan& plan) {
  Tie(plan, plan.cells);
  Tie(plan, {plan.cells.back(), plan.guess});
}

void Gather(MapPlan& plan, Vec2 to) {
  for (const Vec2 cell : plan.cells) Tie(plan, {cell, to});
}

// A zigzag, or a snake in two rows when that is too long.
MapPlan Chain(int count) {
  const int links = count + 1;
  // The guess is counted as the last link. Four cells make five links: three above from left to
  // right, then two below from right to left, so the string turns at the right-hand end.
  const int upper = (links + 1) / 2;
  MapPlan plan;
  for (int i = 0; i < links; ++i) {
    if (links <= 4) {
      plan.cells.push_back({Spread(i, links, -246, 246), i % 2 == 0 ? 96.0F : -96.0F});
    } else if (i < upper) {
      plan.cells.push_back({Spread(i, upper, -250, 250), i % 2 == 0 ? 124.0F : 96.0F});
    } else {
      plan.cells.push_back({Spread(i - upper, links - upper, 210, -190), i % 2 == 0 ? -100.0F : -124.0F});
    }
  }
  plan.guess = plan.cells.back();
  plan.cells.pop_back();
  Thread(plan);
  return plan;
}

// Two or three roads that join.
MapPlan Fork(int count) {
  MapPlan plan;
  plan.guess = {250, 0};
  const Vec2 junction = Pin(plan, {116, 0});
  // One cell makes one road, two or four make two, and three, five or six make three. Five are
  // shared out as 2, 1, 2.
  const int roads = count % 2 == 0 && count <= 4 ? 2 : std::min(count, 3);
  const float reach = roads == 2 ? 150 : 176;
  for (int road = 0; road < roads; ++road) {
    const float y = Spread(road, roads, reach, -reach);
    const bool two_cells = count >= 2 * roads || (count == 5 && road != 1);
    std::vector<Vec2> path{{-180, y}};
    if (two_cells) path = {{-246, y}, {-66, y}};
    plan.cells.insert(plan.cells.end(), path.begin(), path.end());
    // Keeps the string level up to the pin before it slants to the junction. A road at height 0 is
    // level anyway.
    if (!two_cells && y != 0) path.push_back(Pin(plan, {-10, y}));
    path.push_back(junction);
    Tie(plan, path);
  }
  Tie(plan, {junction, plan.guess});
  return plan;
}

MapPlan Funnel(int count) {
  MapPlan plan;
  plan.guess = {0, -kTop};
  const int upper = count <= 3 ? count : count - 2;
  const float reach = upper == 4 ? kSide : count == 2 ? 160 : 222;
  for (int i = 0; i < upper; ++i) plan.cells.push_back({Spread(i, upper, -reach, reach), count <= 3 ? 140 : kTop});
  if (count > 3) plan.cells.insert(plan.cells.end(), {{-128, 14}, {128, 14}});
  const Vec2 neck = Pin(plan, {0, -66});
  Gather(plan, neck);
  Tie(plan, {neck, plan.guess});
  return plan;
}

// Climbed from the bottom, left and right in turn.
MapPlan Ladder(int count) {
  MapPlan plan;
  plan.guess = {0, kTop - 4};
  const float pair_rise = count <= 4 ? 190 : 162;
  // How much higher the right-hand cell of a pair stands. Four cells have a rise of 190 and a step
  // of 95, so their heights are -180, -85, 10 and 105.
  const float step = count == 6 ? 36 : count <= 2 ? 150 : pair_rise / 2;
  for (int i = 0; i < count; ++i) {
    const int pair = i / 2;
    const bool left = i % 2 == 0;
    const float y = (count <= 3 ? -150 : -kTop) + static_cast<float>(pair) * pair_rise + (left ? 0 : step);
    plan.cells.push_back({left ? -206.0F : 206.0F, y});
    // The top rungs lie behind the guess.
    Tie(plan, {plan.cells.back(), y < 90 ? Pin(plan, {0, y}) : plan.guess});
  }
  // The first cell is always below 90, so there is a pin, and it is the lowest: this string is the
  // upright that joins the rungs.
  Tie(plan, {plan.pins.front(), plan.guess});
  return plan;
}

MapPlan Ring(int count) {
  MapPlan plan;
  const int stops = count + 1;
  plan.guess = {0, kTop};
  if (count == 6) {
    plan.cells = {{206, 136}, {kSide, -34}, {92, -kTop}, {-92, -kTop}, {-kSide, -34}, {-206, 136}};
  } else {
    // The guess holds the stop at the top, so three cells sit at 1/4, 1/2 and 3/4 of a turn.
    for (int i = 1; i <= count; ++i) plan.cells.push_back(OnEllipse(Spread(i, stops + 1, 0, 1), {246, kTop}));
  }
  // Round the rim, so that even two cells make a ring.
  const int pins_between = count <= 2 ? 2 : count == 3 ? 1 : 0;
  std::vector<Vec2> path{plan.guess};
  for (int i = 0; i < stops; ++i) {
    for (int pin = 1; pin <= pins_between; ++pin) {
      const float turns = (static_cast<float>(i) + Spread(pin, pins_between + 2, 0, 1)) / static_cast<float>(stops);
      path.push_back(Pin(plan, OnEllipse(turns, {270, 204})));
    }
    path.push_back(i < count ? plan.cells[i] : plan.guess);
  }
  Tie(plan, path);
  return plan;
}

MapPlan Star(int count) {
  MapPlan plan;
  // An odd count starts at the top, an even one before it: four cells at -1/8, 1/8, 3/8 and 5/8 of
  // a turn take the corners.
  const float first = count % 2 == 1 ? 0 : count == 2 ? -0.18F : -0.5F / static_cast<float>(count);
  const Vec2 radii = count % 2 == 1 ? Vec2{250, kTop} : Vec2{count == 4 ? 310 : kSide, count == 4 ? 220.0F : 204.0F};
  // The value left out of count + 1 is a whole turn on from the first cell, and would cover it.
  for (int i = 0; i < count; ++i) plan.cells.push_back(OnEllipse(first + Spread(i, count + 1, 0, 1), radii));
  if (count == 5) plan.cells[2].y = plan.cells[3].y = -172;
  Gather(plan, plan.guess);
  return plan;
}

// The guess is the crown, and the cells are its roots.
MapPlan Tree(int count) {
  MapPlan plan;
  plan.guess = {0, kTop - 4};
  const Vec2 bole = Pin(plan, {0, 58});
  Tie(plan, {plan.guess, bole});
  const float depth = count <= 3 ? -110 : -6;
  const std::array<Vec2, 2> roots{{{-172, depth}, {172, depth}}};
  if (count == 1) plan.cells = {{0, depth}};
  if (count >= 2) plan.cells = {roots[0], roots[1]};
  if (count == 3) plan.cells.insert(plan.cells.begin() + 1, {0, -170});
  // Must run before the tips are added, or they would be tied to the bole as well.
  Gather(plan, bole);
  for (int i = 0; i < count - 2 && count > 3; ++i) {
    const Vec2 tip = plan.cells.emplace_back(Vec2{Spread(i, count - 2, -kSide, kSide), -kTop});
    // Index 0 is the left root and 1 the right. The middle tip of five cells has no side and hangs
    // from the bole.
    Tie(plan, {tip, std::abs(tip.x) < 1 ? bole : roots[tip.x > 0]});
  }
  return plan;
}

// Two lines of thought part at the left and meet again in the guess.
MapPlan Diamond(int count) {
  MapPlan plan;
  plan.guess = {kSide, 0};
  // Two cells are both needed for the sides, so the start is then a bare pin; otherwise it is the
  // first cell.
  const Vec2 start = count == 2 ? Pin(plan, {-290, 0}) : plan.cells.emplace_back(Vec2{-kSide, 0});
  const auto side = [&](const std::vector<Vec2>& cells) {
    plan.cells.insert(plan.cells.end(), cells.begin(), cells.end());
    Tie(plan, {start, cells.front()});
    Tie(plan, cells);
    Tie(plan, {cells.back(), plan.guess});
  };
  const auto edge = [count](float y) {
    return count >= 5 ? std::vector<Vec2>{{-86, y}, {86, y}} : std::vector<Vec2>{{0, y}};
  };
  if (count == 1) Thread(plan);
  if (count >= 2) side(edge(174));
  if (count == 4 || count == 6) side({{0, 0}});
  if (count >= 2) side(edge(-174));
  return plan;
}

MapPlan Timeline(int count) {
  MapPlan plan;
  plan.guess = {kSide, 0};
  const float first = count <= 3 ? -210 : -kSide;
  // Six cells stand 78.4 apart, so neighbours on one side are 156.8 apart, just more than a card's
  // width of 148.
  const float last = count <= 3 ? 50 : count == 6 ? 138 : 96;
  for (int i = 0; i < count; ++i) {
    const float x = Spread(i, count, first, last);
    plan.cells.push_back({x, i % 2 == 0 ? 158.0F : -158.0F});
    Tie(plan, {plan.cells.back(), Pin(plan, {x, 0})});
  }
  Tie(plan, {plan.pins.front(), plan.guess});
  return plan;
}

// The first half of the cells is weighed against the second.
MapPlan Scales(int count) {
  MapPlan plan;
  plan.guess = {0, kTop - 4};
  constexpr float kOnPan = -120;
  for (const float x : {-176.0F, 176.0F}) {
    const int load = x < 0 ? (count + 1) / 2 : count / 2;
    const Vec2 hook = Pin(plan, {x, 164});
    std::vector<Vec2> cells;
    // An odd card hangs in the middle: on the pan when it is alone, above the other two when there
    // are three.
    if (load % 2 == 1) cells.push_back({x, load == 1 ? kOnPan : 44});
    if (load >= 2) {
      cells.push_back({x - 78, kOnPan});
      cells.push_back({x + 78, kOnPan});
    }
    for (const Vec2 cell : cells) Tie(plan, {cell, hook});
    plan.cells.insert(plan.cells.end(), cells.begin(), cells.end());
    Tie(plan, {hook, plan.guess});
  }
  return plan;
}

struct Shape {
  std::string_view name;
  MapPlan (*plan)(int count);
};

constexpr std::array<Shape, 10> kShapes{{{"chain", Chain},
                                         {"fork", Fork},
                                         {"funnel", Funnel},
                                         {"ladder", Ladder},
                                         {"ring", Ring},
                                         {"star", Star},
                                         {"tree", Tree},
                                         {"diamond", Diamond},
                                         {"timeline", Timeline},
                                         {"scales", Scales}}};

// Between a note at `at` and a box; below 0 when they overlap.
float Gap(Vec2 at, Vec2 centre, Vec2 size) {
  const Vec2 reach = (size + kMapNote) / 2;
  // Boxes that are apart on one axis do not overlap, so the larger axis counts. A note 150 to the
  // right of a card at the same height has a gap of 150 - 114 = 36.
  return std::max(std::abs(at.x - centre.x) - reach.x, std::abs(at.y - centre.y) - reach.y);
}

float RoomAt(const MapPlan& plan, Vec2 at) {
  const Vec2 edge = (kMapBoard - kMapNote) / 2;
  float room = std::min({edge.x - std::abs(at.x), edge.y - std::abs(at.y), Gap(at, plan.guess, kMapCard)});
  for (const Vec2 cell : plan.cells) room = std::min(room, Gap(at, cell, kMapCard));
  for (const Vec2 note : plan.notes) room = std::min(room, Gap(at, note, kMapNote));
  // A note may lie over a string, but only when there is nowhere else.
  constexpr int kSamples = 24;
  for (const auto& [from, to] : plan.strings) {
    for (int i = 0; i < kSamples; ++i) {
      // The floor of 1 keeps a spot on a string above 0 and so still eligible, while one on a card
      // is not.
      room = std::min(room, std::max(1.0F, Gap(at, platform::Lerp(from, to, Spread(i, kSamples, 0, 1)), {})));
    }
  }
  return room;
}

// In the emptiest part of the board.
bool AddNote(MapPlan& plan) {
  constexpr int kSteps = 61;
  const Vec2 edge = (kMapBoard - kMapNote) / 2;
  std::optional<Vec2> best;
  // Starting at 0 rules out spots that touch a card, another note or the edge.
  float most_room = 0;
  for (int row = 0; row < kSteps; ++row) {
    for (int column = 0; column < kSteps; ++column) {
      // The scan starts at the top right and only more room replaces the best, so ties go to the
      // top, then to the right.
      const Vec2 at{Spread(column, kSteps, edge.x, -edge.x), Spread(row, kSteps, edge.y, -edge.y)};
      if (const float room = RoomAt(plan, at); room > most_room) {
        most_room = room;
        best = at;
      }
    }
  }
  if (best) plan.notes.push_back(*best);
  return best.has_value();
}

}  // namespace

std::vector<std::string_view> MapShapeNames() {
  std::vector<std::string_view> names;
  names.reserve(kShapes.size());
  for (const Shape& shape : kShapes) names.push_back(shape.name);
  return names;
}

std::optional<MapPlan> PlanMap(std::string_view shape, int cells, int notes) {
  const auto known = std::ranges::find(kShapes, shape, &Shape::name);
  if (known == kShapes.end() || cells < 1 || cells > kMostMapCells) return std::nullopt;
  MapPlan plan = known->plan(cells);
  for (int i = 0; i < notes; ++i) {
    // A plan that lacks some of its notes is dropped whole.
    if (!AddNote(plan)) return std::nullopt;
  }
  return plan;
}

}  // namespace pack
