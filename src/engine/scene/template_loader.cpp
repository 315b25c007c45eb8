#include "engine/scene/template_loader.h"

#include <array>
#include <cctype>

#include "engine/state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool IsComponentKey(const std::string& key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

bool HandlesPointer(const Node& node) {
  return node.Get<ClickHandler>() || node.Get<PressHandler>() || node.Get<DragHandler>() || node.Get<HoverHandler>();
}

void CollectNamed(const Node& under, const std::string& name, std::vector<Node*>& found) {
  for (Node* child : under.Children()) {
    if (child->name == name) found.push_back(child);
    CollectNamed(*child, name, found);
  }
}

Value ScalarAt(std::string text, const Value& at) {
  Value value = Value::Scalar(std::move(text));
  value.where = at.where;
  return value;
}

bool Suits(TypeInfo::Argument kind, const std::optional<std::string>& argument) {
  switch (kind) {
    case TypeInfo::Argument::None:
      return argument.value_or("").empty();
    case TypeInfo::Argument::Int:
      return argument && ParseInteger(*argument);
    case TypeInfo::Argument::Bool:
      return argument == "true" || argument == "false";
    case TypeInfo::Argument::Text:
      break;
  }
  return argument.has_value();
}

}  // namespace

std::unique_ptr<Node> TemplateLoader::Build(const std::string& name, const Value& root) {
  // Every node and component first, so that a field can name any of them.
  std::vector<Made> made;
  std::unique_ptr<Node> tree = MakeNode(name, root, made);
  for (const auto& [node, data] : made) ReadNode(*node, *data);
  return tree;
}

void TemplateLoader::Put(Node& node, std::unique_ptr<Component> component) {
  component->node_ = &node;
  node.components_.push_back(std::move(component));
}

std::unique_ptr<Node> TemplateLoader::MakeNode(const std::string& name, const Value& data, std::vector<Made>& made) {
  auto node = std::make_unique<Node>();
  node->name = name;
  if (!data.IsMap()) {
    if (data.IsList() || !data.text.empty()) Fail(data, "node '" + name + "' must be a map");
    return node;
  }
  made.push_back({node.get(), &data});

  const bool writesImage = data.Find("sprite") || data.Find("color") || data.Find("hit");
  if (writesImage && !data.Find("Image")) Put(*node, std::make_unique<Image>());
  for (const Value& entry : data.items) {
    if (!IsComponentKey(entry.key)) continue;
    if (const TypeInfo* type = types_.Find(entry.key)) {
      Put(*node, type->create());
    } else {
      Fail(entry, "unknown component '" + entry.key + "'");
    }
  }
  if (data.Find("click") && !node->Get<Button>()) Put(*node, std::make_unique<Button>());
  if (HandlesPointer(*node) && !node->Get<Graphic>()) {
    Put(*node, std::make_unique<Image>());
    node->Get<Image>()->color.a = 0;
  }

  if (const Value* children = data.Find("children")) {
    if (children->IsList()) Fail(*children, "children must be a map of name: node");
    for (const Value& child : children->items) {
      node->children_.emplace_back(MakeNode(child.key, child, made))->parent_ = node.get();
    }
  }
  return node;
}

void TemplateLoader::ReadNode(Node& node, const Value& data) {
  current_ = &node;
  for (const auto& component : node.components_) {
    const TypeInfo* type = types_.Of(*component);
    if (const Value* fields = data.Find(type->name)) type->Read(component.get(), *fields, *this);
  }
  for (const Value& entry : data.items) {
    if (IsComponentKey(entry.key) || entry.key == "children") continue;
    if (entry.key == "sprite" || entry.key == "color" || entry.key == "hit") {
      types_.Find("Image")->FindField(entry.key)->read(static_cast<Component*>(node.Get<Image>()), entry, *this);
    } else if (entry.key == "click") {
      ResolveEvent(node.Get<Button>()->onClick, entry);
    } else {
      ReadShape(node, entry);
    }
  }
  ApplyImageDefaults(node, data);
}

Vec2 TemplateLoader::ReadPoint(const Value& value) {
  Vec2 point;
  if (value.IsScalar() && IsComponentKey(value.text)) {
    Align align{};
    ReadField(align, value, *this);
    return AlignPoint(align);
  }
  ReadField(point, value, *this);
  return point;
}

void TemplateLoader::ReadShape(Node& node, const Value& entry) {
  const auto readFour = [&] {
    std::array<float, 4> numbers{};
    if (entry.IsList() && entry.items.size() != numbers.size()) Fail(entry, entry.key + ": expected four numbers");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      ReadField(numbers[i], entry.items.size() == numbers.size() ? entry.items[i] : entry, *this);
    }
    return numbers;
  };
  const auto stretch = [&](Vec2 min, Vec2 max) {
    node.anchorMin = min;
    node.anchorMax = max;
  };

  const std::string& key = entry.key;
  if (key == "at") {
    ReadField(node.position, entry, *this);
  } else if (key == "size" && entry.text == "fill") {
    stretch({0, 0}, {1, 1});
  } else if (key == "size") {
    ReadField(node.size, entry, *this);
  } else if (key == "inset") {
    const auto [left, top, right, bottom] = readFour();
    stretch({0, 0}, {1, 1});
    node.size = {-left - right, -top - bottom};
    node.position = Vec2{left - right, bottom - top} / 2;
  } else if (key == "anchor" && entry.items.size() > 2) {
    const auto [x0, y0, x1, y1] = readFour();
    stretch({x0, y0}, {x1, y1});
  } else if (key == "anchor") {
    node.anchorMin = node.anchorMax = ReadPoint(entry);
  } else if (key == "pivot") {
    node.pivot = ReadPoint(entry);
  } else if (key == "scale") {
    ReadField(node.scale, entry, *this);
  } else if (key == "rotation") {
    ReadField(node.rotation, entry, *this);
  } else if (key == "active") {
    ReadField(node.active_, entry, *this);
  } else if (key == "tag") {
    ReadField(node.tag, entry, *this);
  } else {
    Fail(entry, "unknown node key '" + key + "'");
  }
}

void TemplateLoader::ApplyImageDefaults(Node& node, const Value& data) {
  auto* graphic = node.Get<Graphic>();
  if (!graphic) return;
  const auto* image = node.Get<Image>();
  const Value* fields = data.Find(types_.Of(*graphic)->name);
  if (!data.Find("hit") && !(fields && fields->Find("hit"))) {
    graphic->hit = HandlesPointer(node) || (image && (!image->sprite || image->sprite->opaque));
  }
  if (image && image->sprite && !data.Find("size") && node.anchorMin == node.anchorMax) node.size = image->sprite->size;
}

Node* TemplateLoader::Locate(const std::string& name, const Value& at) {
  if (name == "." || name == "..") return current_->Find(name);
  for (Node* scope = current_; scope; scope = scope->parent_) {
    if (Node* child = scope->Find(name)) return child;
    std::vector<Node*> found;
    CollectNamed(*scope, name, found);
    if (found.size() > 1) Fail(at, "'" + name + "' could be " + found[0]->Path() + " or " + found[1]->Path());
    if (!found.empty()) return found.front();
    if (!scope->parent_ && scope->name == name) return scope;
  }
  return nullptr;
}

Node* TemplateLoader::ResolveNode(const Value& path) {
  if (path.IsScalar() && path.text.empty()) return nullptr;
  const std::size_t slash = path.text.find('/');
  Node* node = path.IsScalar() ? Locate(path.text.substr(0, slash), path) : nullptr;
  if (node && slash != std::string::npos) node = node->Find(path.text.substr(slash + 1));
  if (!node) Fail(path, "unknown node '" + path.text + "', seen from " + current_->Path());
  return node;
}

SpritePtr TemplateLoader::ResolveSprite(const Value& name) {
  if (name.IsScalar() && name.text.empty()) return nullptr;
  SpritePtr sprite = FindSprite(name.text);
  if (!sprite) Fail(name, "unknown sprite '" + name.text + "'");
  return sprite;
}

TemplatePtr TemplateLoader::ResolveTemplate(const Value& name) {
  if (name.IsScalar() && name.text.empty()) return nullptr;
  TemplatePtr found = FindTemplate(name.text);
  if (!found) Fail(name, "unknown template '" + name.text + "'");
  return found;
}

std::vector<Value> TemplateLoader::Items(const Value& list, bool ofNodes) {
  std::vector<Value> items = list.IsList() ? list.items : std::vector{list};
  if (list.IsScalar() && list.text.empty()) items.clear();
  if (!ofNodes) return items;

  std::vector<Value> paths;
  for (const Value& item : items) {
    if (!item.text.ends_with('*')) {
      paths.push_back(item);
      continue;
    }
    const std::size_t slash = item.text.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : item.text.substr(0, slash);
    const std::string pattern = item.text.substr(slash + 1);
    const Node* parent = ResolveNode(ScalarAt(folder, item));
    if (!parent) continue;
    const std::size_t before = paths.size();
    for (const Node* child : parent->Children()) {
      if (child->name.starts_with(pattern.substr(0, pattern.size() - 1))) {
        paths.push_back(ScalarAt(folder + "/" + child->name, item));
      }
    }
    if (paths.size() == before) Fail(item, "no node matches '" + item.text + "'");
  }
  return paths;
}

void TemplateLoader::ResolveEvent(Event& event, const Value& calls) {
  for (const Value& call : Items(calls, false)) Bind(event, call);
}

void TemplateLoader::Bind(Event& event, const Value& call) {
  std::string name = call.text;
  std::optional<std::string> argument;
  if (const std::size_t open = name.find('('); open != std::string::npos && name.ends_with(')')) {
    argument = name.substr(open + 1, name.size() - open - 2);
    name.resize(open);
  }
  const std::size_t dot = name.rfind('.');
  const bool hasPath = dot != std::string::npos;
  Node* node = hasPath && dot > 0 ? ResolveNode(ScalarAt(name.substr(0, dot), call)) : current_;
  if (!node) return;
  name.erase(0, dot + 1);
  const std::string written = call.text.substr(dot + 1);

  if (name == "SetActive" && Suits(TypeInfo::Argument::Bool, argument)) {
    const bool active = argument == "true";
    event.bindings.push_back(
        {node, [active](Object& target) { static_cast<Node&>(target).SetActive(active); }, written});
    return;
  }
  for (; node; node = hasPath ? nullptr : node->parent_) {
    for (const auto& component : node->components_) {
      const TypeInfo::Handler* handler = types_.Of(*component)->FindHandler(name);
      if (!handler) continue;
      if (!Suits(handler->argument, argument)) return Fail(call, "wrong argument in '" + call.text + "'");
      event.bindings.push_back({component.get(),
                                [handler, given = argument.value_or("")](Object& target) {
                                  handler->call(static_cast<Component&>(target), given);
                                },
                                written});
      return;
    }
  }
  Fail(call, "unknown handler '" + call.text + "', seen from " + current_->Path());
}

std::unique_ptr<Node> TemplateLoader::CopyTree(const Node& source, const Types& types, RefMap& refs) {
  auto node = std::make_unique<Node>();
  refs[&source] = node.get();
  node->name = source.name;
  node->tag = source.tag;
  node->position = source.position;
  node->size = source.size;
  node->anchorMin = source.anchorMin;
  node->anchorMax = source.anchorMax;
  node->pivot = source.pivot;
  node->scale = source.scale;
  node->rotation = source.rotation;
  node->active_ = source.active_;
  for (const auto& component : source.components_) {
    const TypeInfo* type = types.Of(*component);
    if (!type) continue;
    Put(*node, type->create());
    node->components_.back()->enabled_ = component->enabled_;
    refs[component.get()] = node->components_.back().get();
  }
  for (const auto& child : source.children_) {
    node->children_.emplace_back(CopyTree(*child, types, refs))->parent_ = node.get();
  }
  return node;
}

std::unique_ptr<Node> TemplateLoader::Copy(const Node& source, const Types& types) {
  RefMap refs;
  std::unique_ptr<Node> tree = CopyTree(source, types, refs);
  for (const Component* from : source.GetAllInChildren<Component>(true)) {
    if (const TypeInfo* type = types.Of(*from)) type->Copy(static_cast<Component*>(refs.at(from)), from, refs);
  }
  return tree;
}

Node* TemplateLoader::Attach(std::unique_ptr<Node> tree, Node* parent) {
  if (!parent) parent = SceneRoot();
  tree->parent_ = parent;
  Node* node = parent->children_.emplace_back(std::move(tree)).get();
  for (Component* component : node->GetAllInChildren<Component>(true)) Shielded([&] { component->OnConstructed(); });
  Current().scene.TreeChanged();
  Current().scene.Reconcile(*node);
  return node;
}

}  // namespace engine
