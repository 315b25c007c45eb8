#include "engine/scene/template.h"

#include "engine/bundles/bundle.h"
#include "engine/scene/template_loader.h"
#include "engine/state.h"
#include "platform/log.h"

namespace engine {
namespace {

class GameLoader final : public TemplateLoader {
 public:
  explicit GameLoader(const std::string& name) : TemplateLoader(Current().options.types), name_(name) {}

  void Fail(const Value&, const std::string& reason) override {
    platform::LogError("Template '" + name_ + "': " + reason);
  }
  void Mention(IdKind, const Value&) override {}

 private:
  SpritePtr FindSprite(const std::string& name) override { return FindAsset<Sprite>(name); }
  TemplatePtr FindTemplate(const std::string& name) override { return FindAsset<Template>(name); }

  const std::string& name_;
};

Node* NothingToInstantiate() {
  platform::LogError("Instantiate was given nothing to copy");
  return nullptr;
}

}  // namespace

Node* Instantiate(const TemplatePtr& source, Node* parent) {
  if (!source) return NothingToInstantiate();
  // A built-in template's name is a path, and a node's cannot be.
  const std::string name = source->name.substr(source->name.rfind('/') + 1);
  return TemplateLoader::Attach(GameLoader(source->name).Build(name, source->root), parent);
}

Node* Instantiate(const Node* source, Node* parent) {
  if (!source) return NothingToInstantiate();
  return TemplateLoader::Attach(TemplateLoader::Copy(*source, Current().options.types), parent);
}

}  // namespace engine
