/*
 * Lists the content's files and turns YAML into engine values that remember where they came from.
 * ReadYaml loads a file and passes its text to ParseYaml, where Convert builds the tree
 * recursively. What is wrong goes through Refuse onto Content's list instead of stopping the run,
 * so one run can report many problems.
 */
#include "content.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "platform/files.h"

namespace pack {
namespace {

using engine::Value;

std::string Where(const std::string& origin, const YAML::Mark& mark) {
  return origin + ":" + std::to_string(std::max(mark.line, 0) + 1);
}

Value Convert(const YAML::Node& node, const std::string& origin, Content& content) {
  // A null node becomes an empty scalar, and the loop below finds no entries in a scalar.
  Value value = node.IsMap() ? Value::Map() : node.IsSequence() ? Value::List() : Value::Scalar(node.Scalar());
  value.where = Where(origin, node.Mark());
  for (const auto& entry : node) {
    if (value.IsList()) {
      value.items.push_back(Convert(entry, origin, content));
      continue;
    }
    Value item = Convert(entry.second, origin, content);
    item.key = entry.first.Scalar();
    // Replaces the value's position by the key's, since a nested value may start on a later line.
    item.where = Where(origin, entry.first.Mark());
    // Looked up before the item is added, so it can only match an earlier key. The repeated item
    // is still kept in the tree.
    if (value.Find(item.key)) content.Refuse(item, "'" + item.key + "' is given twice");
    value.items.push_back(std::move(item));
  }
  return value;
}

}  // namespace

void Content::AddTemplate(const std::string& name, std::string bundle, Value tree) {
  // Copied first, because the tree has been moved from by the time Refuse needs its position. The
  // first definition of a name stays.
  const std::string where = tree.where;
  const auto [entry, added] = templates.emplace(name, TemplateEntry{std::move(bundle), std::move(tree)});
  if (!added) Refuse(where, "template '" + name + "' is already defined at " + entry->second.root.where);
}

std::vector<std::filesystem::path> Content::Files(const std::filesystem::path& folder, const std::string& extension,
                                                  bool recursive) const {
  std::vector<std::filesystem::path> files;
  for (const platform::FolderEntry& entry : platform::ListFolder(root / folder)) {
    const std::filesystem::path path = folder / entry.name;
    // Skips hidden files and whole hidden folders.
    if (entry.name.starts_with('.')) continue;
    if (!entry.is_folder && (extension.empty() || path.extension() == extension)) files.push_back(root / path);
    // The recursive call gets the path relative to the root, because it puts the root in front
    // again.
    if (entry.is_folder && recursive) std::ranges::move(Files(path, extension), std::back_inserter(files));
  }
  return files;
}

std::string Content::Shown(const std::filesystem::path& file) const {
  // Relative to the root's parent, so the root's own name stays in front: with the root
  // /game/content, a file reads content/cases/a.yaml.
  return file.lexically_relative(root.parent_path());
}

std::optional<Value> Content::ReadYaml(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::string> text = platform::ReadFile(root / file, &error);
  if (!text) Refuse(Shown(root / file), error);
  return text ? ParseYaml(*text, Shown(root / file)) : std::nullopt;
}

std::optional<Value> Content::ParseYaml(const std::string& yaml, const std::string& origin) {
  try {
    return Convert(YAML::Load(yaml), origin, *this);
  } catch (const YAML::Exception& error) {
    Refuse(Where(origin, error.mark), error.msg);
    return std::nullopt;
  }
}

}  // namespace pack
