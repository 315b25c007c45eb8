/*
 * Compiles the written templates and tests each by building it with the game's own loader.
 * CompileTemplates reads the files, expands the templates that have a bundle, stores the results
 * and builds them through CheckingLoader. That loader reports mistakes to the content and gathers
 * the links between nodes, from which the rooms of a case's scene are checked. Sprites and known
 * ids have to be in the content beforehand, because lookups go there.
 */
#include <algorithm>

#include "core/mission_name.h"
#include "destination.h"
#include "engine/scene/template_loader.h"
#include "scene_links.h"
#include "stages.h"
#include "template_expander.h"

namespace pack {
namespace {

using engine::Value;

// Lets the base loader do the work and records what it resolved. One loader serves one template,
// so its links never mix with another's.
class CheckingLoader final : public engine::TemplateLoader {
 public:
  CheckingLoader(Content& content, const engine::Types& types, std::string name, std::string bundle)
      : TemplateLoader(types), content_(content), name_(std::move(name)), bundle_(std::move(bundle)) {}

  void Fail(const Value& at, const std::string& reason) override {
    // A value without a position of its own is reported at the root of its template.
    content_.Refuse(at.where.empty() ? content_.templates.at(name_).root.where : at.where, reason);
  }

  engine::Node* ResolveNode(const Value& path) override {
    engine::Node* node = TemplateLoader::ResolveNode(path);
    if (node) links.references.push_back({Here(), node});
    return node;
  }

  void ResolveEvent(engine::Event& event, const Value& calls) override {
    // Calls are resolved one at a time, so that a new binding belongs to a known call. An
    // unchanged count means that the base loader bound nothing.
    for (const Value& call : Items(calls, false)) {
      const size_t before = event.bindings.size();
      TemplateLoader::ResolveEvent(event, call);
      if (event.bindings.size() == before) continue;
      const engine::Event::Binding& bound = event.bindings.back();
      // Splits "Open(3)" into "Open" and "3". Without a bracket the whole name is kept and the
      // argument is empty, as it is for "Close()".
      const size_t open = bound.name.find('(');
      std::string argument = open == std::string::npos ? "" : bound.name.substr(open + 1);
      if (!argument.empty()) argument.pop_back();
      links.calls.push_back({Here(), bound.target.get(), bound.name.substr(0, open), argument});
    }
  }

  void Mention(engine::IdKind kind, const Value& ids) override {
    for (const Value& id : Items(ids, false)) {
      if (id.text.empty()) continue;
      // The mention is recorded even if the id turns out to be unknown.
      content_.mentions.push_back({kind, id.text, name_, id.where});
      const auto known = content_.knownIds.find(kind);
      if (known != content_.knownIds.end() && !known->second.contains(id.text))
        Fail(id, "unknown id '" + id.text + "'");
    }
  }

  SceneLinks links;

 private:
  // The node whose fields are being read.
  const engine::Node* Here() {
    Value self = Value::Scalar(".");
    // Calls the base version directly: the override would call Here again without end.
    return TemplateLoader::ResolveNode(self);
  }

  // Whether `other` is sure to be open whenever this template is used.
  bool CanRelyOn(const std::string& other) const {
    if (other == bundle_ || other == kBuiltIn) return true;
    const bool shared = other == kSharedPictures || other == kSharedTemplates;
    // Built-in templates may rely on nothing but their own bundle. Others may use the shared
    // bundles, and the bundle whose name with kSharedTemplates appended is their own.
    return bundle_ != kBuiltIn && (shared || other + std::string(kSharedTemplates) == bundle_);
  }

  engine::SpritePtr FindSprite(const std::string& name) override {
    const auto found = content_.sprites.find(name);
    if (found == content_.sprites.end() || found->second.bundle.empty()) return nullptr;
    // A picture out of reach is still found, but noted as borrowed by this bundle. FindTemplate is
    // stricter and finds no template out of reach.
    if (!CanRelyOn(found->second.bundle)) content_.borrowedSprites[bundle_].insert(name);
    return std::make_shared<engine::Sprite>(found->second.sprite);
  }

  engine::TemplatePtr FindTemplate(const std::string& name) override {
    const auto found = content_.templates.find(name);
    if (found == content_.templates.end() || found->second.bundle.empty() || !CanRelyOn(found->second.bundle))
      return nullptr;
    // An empty template is enough to show that the name exists; its contents are built in its own
    // turn.
    return std::make_shared<engine::Template>();
  }

  Content& content_;
  std::string name_;
  std::string bundle_;
};

void ReadWritten(Content& content) {
  for (const std::filesystem::path& file : content.Files("", ".yaml")) {
    // Only files below a folder named "templates" or kBuiltIn are read, judged by the path under
    // the content root.
    const std::filesystem::path relative = file.lexically_relative(content.root);
    if (std::ranges::none_of(relative, [](const auto& name) { return name == "templates" || name == kBuiltIn; }))
      continue;
    const Destination to = DestinationOf(relative);
    std::optional<Value> trees = content.ReadYaml(file);
    if (!trees) continue;
    if (trees->IsList()) content.Refuse(*trees, "expected name: template");
    for (Value& tree : trees->items) {
      // The name is built first, because the tree is moved away in the next call.
      const std::string name = to.namePrefix + tree.key;
      content.AddTemplate(name, to.templates, std::move(tree));
    }
  }
}

// A case's scene, as the game opens it.
bool IsScene(const std::string& name, const std::string& bundle) {
  for (int number = 1; number <= kMissionCount; ++number) {
    // Name and bundle must belong to the same case number.
    if (name == ToString(MissionOfNumber(number)) && bundle == "mission" + std::to_string(number) + "prefabs")
      return true;
  }
  return false;
}

}  // namespace

void CompileTemplates(Content& content, const engine::Types& types) {
  ReadWritten(content);
  // Expanded aside, since templates use one another as they were written.
  std::map<std::string, Value> expanded;
  for (const auto& [name, entry] : content.templates) {
    // Templates without a bundle are not built themselves, but others can still use them.
    if (!entry.bundle.empty()) expanded[name] = TemplateExpander(content).Expand(name);
  }
  for (auto& [name, tree] : expanded) {
    Content::TemplateEntry& entry = content.templates.at(name);
    entry.root = std::move(tree);
    CheckingLoader loader(content, types, name, entry.bundle);
    // The links point into the built nodes, so the rooms must be checked while this tree is alive.
    const std::unique_ptr<engine::Node> built = loader.Build(name, entry.root);
    if (IsScene(name, entry.bundle)) CheckRooms(content, *built, entry.root, loader.links, types);
  }
}

}  // namespace pack
