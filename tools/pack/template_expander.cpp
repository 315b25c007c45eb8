/*
 * Expands a template into a tree without the packer's own keys. Use copies a template, fills in
 * its arguments and calls ExpandNode, which repeats children and calls Use again for nested
 * templates. PlaceArt runs once over the finished tree, when parents are known and written
 * positions have been merged in. The names being expanded are kept in using_, which is how a
 * template that uses itself is found. Mistakes are reported to the content and the expansion goes
 * on.
 */
#include "template_expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/ui/text.h"

namespace pack {
namespace {

using engine::Value;
using engine::Vec2;

constexpr std::string_view kRepeatVariable = "i";

Value Pair(Vec2 pair) {
  return Value::List({Value::Scalar(fmt::format("{}", pair.x)), Value::Scalar(fmt::format("{}", pair.y))});
}

bool ReplaceVariable(std::string& text, const std::string& variable, const std::string& by) {
  bool replaced = false;
  for (std::size_t at = 0; (at = text.find(variable, at)) != std::string::npos;) {
    // Only a letter continues a name. A digit does not, so with 3 for i, "$i0" becomes "30".
    const std::size_t end = at + variable.size();
    // "$i" is not the start of "$icon".
    if (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) {
      at = end;
      continue;
    }
    text.replace(at, variable.size(), by);
    // Going on behind the inserted text keeps an argument that contains its own variable from
    // being replaced forever.
    at += by.size();
    replaced = true;
  }
  return replaced;
}

// True when the variable was there.
bool Substitute(Value& value, const Value& argument) {
  const std::string variable = "$" + argument.key;
  bool used = ReplaceVariable(value.key, variable, argument.text);
  // A value that is nothing but the variable takes over the whole argument, which may be a list or
  // a map, and keeps its own key. Inside a longer text only the argument's text is inserted.
  if (value.IsScalar() && value.text == variable) {
    std::string key = std::move(value.key);
    value = argument;
    value.key = std::move(key);
    return true;
  }
  used |= ReplaceVariable(value.text, variable, argument.text);
  for (Value& item : value.items) {
    // A child with its own repeat keeps its $i until Repeat handles it; otherwise the outer index
    // would be filled in first.
    const bool hasItsOwn = argument.key == kRepeatVariable && item.Find("repeat");
    if (!hasItsOwn) used |= Substitute(item, argument);
  }
  return used;
}

// Entries of the using node win. Maps under the same key are merged entry by entry, so one nested
// field can be changed alone; anything else is replaced whole.
void Merge(Value& into, const Value& over) {
  // A size given by the user takes the place of the template's inset.
  if (over.Find("size")) into.Take("inset");
  for (const Value& entry : over.items) {
    Value* existing = into.Find(entry.key);
    if (existing && existing->IsMap() && entry.IsMap()) {
      Merge(*existing, entry);
    } else {
      into.Set(entry.key, entry);
    }
  }
}

}  // namespace

Value TemplateExpander::Expand(const std::string& name) {
  // The arguments are null here, so a template expanded on its own gets just its defaults.
  Value tree = Use(Value::Scalar(name), nullptr);
  PlaceArt(tree, {});
  return tree;
}

Value TemplateExpander::Use(const Value& name, const Value* arguments) {
  const auto found = content_.templates.find(name.text);
  if (found == content_.templates.end() || std::ranges::count(using_, name.text) > 0) {
    const bool known = found != content_.templates.end();
    content_.Refuse(name, known ? "'" + name.text + "' uses itself" : "unknown template '" + name.text + "'");
    // An empty map lets the caller merge its own entries and go on.
    return Value::Map();
  }
  Value tree = found->second.root;
  // At the root of a template, "with" holds the defaults. With label A and icon B as defaults, a
  // caller's label C gives C and B.
  const Value defaults = tree.Take("with").value_or(Value::Map());
  Value all = defaults;
  for (const Value& argument : arguments ? arguments->items : std::vector<Value>()) all.Set(argument.key, argument);
  for (const Value& argument : all.items) {
    // A template that starts from another passes its arguments on.
    if (Substitute(tree, argument) || tree.Find("use") || defaults.Find(argument.key)) continue;
    // If the enclosing template starts from another, it has handed on all its arguments, and some
    // may not be meant for this one. They are not refused.
    if (using_.empty() || !content_.templates.at(using_.back()).root.Find("use")) {
      content_.Refuse(argument, "'" + name.text + "' has no $" + argument.key);
    }
  }
  if (tree.Find("use")) tree.Set("with", std::move(all));
  // The name must be on the stack while the nested nodes are expanded, since that is where a cycle
  // would show.
  using_.push_back(name.text);
  ExpandNode(tree);
  using_.pop_back();
  return tree;
}

// Handles the children first and then the node's own "use". Children that come from the used
// template are already expanded when Use returns.
void TemplateExpander::ExpandNode(Value& node) {
  if (Value* children = node.Find("children")) {
    std::vector<Value> expanded;
    for (Value& child : children->items) {
      // Copies are made before they are expanded, so $i can also stand in a child's "use" or in
      // its arguments.
      for (Value& copy : Repeat(std::move(child))) {
        ExpandNode(copy);
        expanded.push_back(std::move(copy));
      }
    }
    children->items = std::move(expanded);
  }
  const std::optional<Value> used = node.Take("use");
  if (!used) return;
  const std::optional<Value> arguments = node.Take("with");
  Value merged = Use(*used, arguments ? &*arguments : nullptr);
  Merge(merged, node);
  // The node keeps the name and source position of the place that uses the template.
  merged.key = node.key;
  merged.where = node.where;
  node = std::move(merged);
}

Vec2 TemplateExpander::ReadPair(const Value* value) {
  if (!value) return {};
  if (value->items.size() != 2) {
    content_.Refuse(*value, value->key + ": expected [x, y]");
    return {};
  }
  // Text that is not a number reads as 0.
  return {std::strtof(value->items[0].text.c_str(), nullptr), std::strtof(value->items[1].text.c_str(), nullptr)};
}

std::vector<Value> TemplateExpander::Repeat(Value node) {
  const std::optional<Value> repeat = node.Take("repeat");
  if (!repeat) return {std::move(node)};
  const auto number = [&](std::string_view key, int fallback) {
    const Value* value = repeat->Find(key);
    return value ? static_cast<int>(engine::ParseInteger(value->text).value_or(fallback)) : fallback;
  };
  // Without columns, all copies share one row. The lower limit of 1 keeps the division below from
  // dividing by zero.
  const int count = number("count", 0), columns = std::max(number("columns", count), 1);
  if (count <= 0) content_.Refuse(*repeat, "repeat needs a count");
  if (node.key.find("$i") == std::string::npos) content_.Refuse(node, "a repeated node needs $i in its name");

  std::vector<Value> copies;
  for (int i = 0; i < count; ++i) {
    Value& copy = copies.emplace_back(node);
    // Numbering starts at "from": with 1 and a count of 3 the copies get 1, 2 and 3.
    Value index = Value::Scalar(std::to_string(number("from", 0) + i));
    index.key = kRepeatVariable;
    index.where = node.where;
    Substitute(copy, index);
    if (!repeat->Find("step") && !repeat->Find("rowStep")) continue;
    // The grid counts from 0, whatever "from" says. With 2 columns, i = 3 is column 1 of row 1 and
    // moves by one step and one rowStep.
    const int column = i % columns, row = i / columns;
    copy.Set("at", Pair(ReadPair(copy.Find("at")) + ReadPair(repeat->Find("step")) * static_cast<float>(column) +
                        ReadPair(repeat->Find("rowStep")) * static_cast<float>(row)));
  }
  return copies;
}

// Places are in the coordinates of the whole picture, while "at" counts from the parent, so the
// parent's centre is subtracted. A node without art hands its children a default centre, not its
// parent's.
void TemplateExpander::PlaceArt(Value& node, Vec2 parentCentre) {
  Vec2 centre;
  if (const std::optional<Value> art = node.Take("art")) {
    const auto found = content_.sprites.find(art->text);
    if (found == content_.sprites.end()) {
      content_.Refuse(*art, "unknown sprite or place '" + art->text + "'");
    } else {
      const engine::Rect place = found->second.place;
      centre = place.Centre();
      Vec2 pivot{0.5F, 0.5F};
      if (const Value* given = node.Find("pivot")) {
        const auto names = EnumNames(engine::Align{});
        const auto named = std::ranges::find(names, given->text);
        // A name's index is used as the enum value, so the names must be in enum order. Anything
        // else is read as a pair.
        pivot = named == names.end() ? ReadPair(given) : AlignPoint(static_cast<engine::Align>(named - names.begin()));
      }
      // Hand-written values win. A place from (100, 50) with size (200, 100) has its middle at
      // (200, 100); under a parent centred on (150, 80) that gives (50, 20).
      if (!node.Find("at")) node.Set("at", Pair(place.min + place.Size() * pivot - parentCentre));
      if (!node.Find("size")) node.Set("size", Pair(place.Size()));
      // A place has no picture. The loader gives it an invisible one if it handles the pointer.
      if (!found->second.bundle.empty()) {
        node.Set("sprite", *art);
      } else if (node.Find("hit") && !node.Find("color") && !node.Find("sprite")) {
        node.Set("color", Value::Scalar("white 0"));
      }
    }
  }
  if (Value* children = node.Find("children")) {
    // Children are placed from the centre of this node's art, even if its own "at" was written by
    // hand.
    for (Value& child : children->items) PlaceArt(child, centre);
  }
}

}  // namespace pack
