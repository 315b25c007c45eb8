#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/scene/types.h"

namespace engine {

// Builds a template's tree outside the scene, so nothing in it runs. The game and the packer differ only in where
// assets come from and where failures go.
class TemplateLoader : public FieldReader {
 public:
  explicit TemplateLoader(const Types& types) : types_(types) {}

  std::unique_ptr<Node> Build(const std::string& name, const Value& root);
  static std::unique_ptr<Node> Copy(const Node& source, const Types& types);
  // Puts a built tree into the scene and starts its life cycle.
  static Node* Attach(std::unique_ptr<Node> tree, Node* parent);

  Node* ResolveNode(const Value& path) override;
  SpritePtr ResolveSprite(const Value& name) override;
  TemplatePtr ResolveTemplate(const Value& name) override;
  void ResolveEvent(Event& event, const Value& calls) override;
  std::vector<Value> Items(const Value& list, bool ofNodes) override;

 protected:
  virtual SpritePtr FindSprite(const std::string& name) = 0;
  virtual TemplatePtr FindTemplate(const std::string& name) = 0;

 private:
  struct Made {
    Node* node;
    const Value* data;
  };

  std::unique_ptr<Node> MakeNode(const std::string& name, const Value& data, std::vector<Made>& made);
  static std::unique_ptr<Node> CopyTree(const Node& source, const Types& types, RefMap& refs);
  static void Put(Node& node, std::unique_ptr<Component> component);
  void ReadNode(Node& node, const Value& data);
  void ReadShape(Node& node, const Value& entry);
  Vec2 ReadPoint(const Value& value);
  void ApplyImageDefaults(Node& node, const Value& data);
  Node* Locate(const std::string& name, const Value& at);
  void Bind(Event& event, const Value& call);

  const Types& types_;
  Node* current_ = nullptr;
};

}  // namespace engine
