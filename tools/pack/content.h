#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/value.h"

namespace pack {

struct Story;

// Everything that the packer has read and made so far. Its stages run in this order:
// pictures and sounds, tables, generated templates, written templates, the cases' checks, bundles.
struct Content {
  struct SpriteEntry {
    std::string bundle;  // empty for a place that has no picture
    engine::Rect place;  // on its page, in canvas units from the page's centre
    engine::Sprite sprite;
    std::filesystem::path file;  // the raster, in the cache
    std::string where;
  };
  struct TemplateEntry {
    std::string bundle;  // empty for a part
    engine::Value root;  // as docs/templates.md describes it
  };
  // An id that a template's field names.
  struct Mention {
    engine::IdKind kind;
    std::string id;
    std::string templateName;
    std::string where;
  };

  std::filesystem::path root;

  std::map<std::string, SpriteEntry> sprites;
  std::map<std::string, std::filesystem::path> sounds;
  std::map<std::string, TemplateEntry> templates;
  // Sprites that a bundle carries a copy of, because its templates are used while their own bundle may be closed.
  std::map<std::string, std::set<std::string>> borrowedSprites;
  std::map<std::string, std::map<std::string, std::string>> texts;  // bundle -> asset name -> text
  // A mention of a kind that has an entry here must be among its ids.
  std::map<engine::IdKind, std::set<std::string>> knownIds;
  std::vector<Mention> mentions;
  std::shared_ptr<const Story> story;

  // "file:line: reason". Any one of them fails the run.
  std::vector<std::string> problems;

  void Refuse(const std::string& where, const std::string& reason) { problems.push_back(where + ": " + reason); }
  void Refuse(const engine::Value& at, const std::string& reason) { Refuse(at.where, reason); }
  void AddTemplate(const std::string& name, std::string bundle, engine::Value tree);

  // Sorted. `folder` is relative to the content's root; `extension` is like ".yaml", or empty for every file.
  std::vector<std::filesystem::path> Files(const std::filesystem::path& folder, const std::string& extension,
                                           bool recursive = true) const;
  // A file's path as a problem names it.
  std::string Shown(const std::filesystem::path& file) const;
  // Every value knows its file and line. A syntax error or a key given twice is refused.
  std::optional<engine::Value> ReadYaml(const std::filesystem::path& file);
  // For templates that a stage makes up: they are written as YAML text too.
  std::optional<engine::Value> ParseYaml(const std::string& yaml, const std::string& origin);
};

}  // namespace pack
