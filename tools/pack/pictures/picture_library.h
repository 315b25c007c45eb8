#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string_view>

#include "picture_source.h"

namespace pack {

// One parsed SVG file.
struct Drawing {
  explicit Drawing(const std::filesystem::path& file);

  int LineOf(pugi::xml_node node) const { return LineAt(node.offset_debug()); }
  int LineAt(ptrdiff_t offset) const;
  bool IsPerson() const { return bool(root.attribute("data-person")); }
  bool IsSheet() const;

  std::filesystem::path path;
  std::string text;
  pugi::xml_document xml;
  pugi::xml_node root;  // Null when the file cannot be read.
  std::map<std::string, pugi::xml_node, std::less<>> ids;
  std::vector<pugi::xml_node> marked;  // The elements that name a sprite or a place, in drawing order.
  // Every word of its attributes and texts but the names of the variables that its styles set: what it may read.
  std::set<std::string, std::less<>> words;
  std::vector<PictureProblem> problems;
};

// What one sprite is drawn from.
struct Subject {
  enum class Kind { kPage, kSymbol, kCutOut, kPlace, kPerson };

  std::string name;
  Kind kind = Kind::kPage;
  const Drawing* drawing = nullptr;
  pugi::xml_node element;
  std::string view = {};  // For a person: the kit's part that draws this sprite,
  int face = 1;           // and the expression that it shows.
};

std::vector<Subject> SubjectsOf(const Drawing& drawing);

// Finds what a picture refers to outside its own file: the kit's parts, and other sprites.
class PictureLibrary {
 public:
  explicit PictureLibrary(const std::vector<std::filesystem::path>& kit_files);

  pugi::xml_node FindPart(std::string_view id) const;
  // A variable that a style sets and that neither the drawing nor the kit ever names is misspelt or forgotten.
  void CheckVariables(Drawing& drawing) const;
  const Drawing* FindKitFile(const std::filesystem::path& file) const;
  // Looks in the art folder that holds `from`, then in the common one.
  std::optional<Subject> FindSprite(std::string_view name, const Drawing& from) const;

 private:
  struct Folder {
    std::vector<std::unique_ptr<Drawing>> drawings;
    std::map<std::string, Subject, std::less<>> sprites;
  };

  const Folder& Index(const std::filesystem::path& folder) const;

  std::vector<std::unique_ptr<Drawing>> kit_;
  std::map<std::string, const Drawing*, std::less<>> owners_;
  mutable std::mutex mutex_;
  mutable std::map<std::filesystem::path, Folder> folders_;
};

}  // namespace pack
