/*
 * Reads one picture into sprites and problems: the library checks its variables, SubjectsOf lists
 * what it holds, and Compose writes each sprite out.
 */
#include "picture_source.h"

#include <set>

#include "composer.h"

namespace pack {

Kit::Kit(const std::vector<std::filesystem::path>& files) : library_(std::make_shared<PictureLibrary>(files)) {}

PictureFile Kit::Read(const std::filesystem::path& file) const {
  if (const Drawing* own = library_->FindKitFile(file)) return {{}, own->problems};
  Drawing drawing(file);
  library_->CheckVariables(drawing);
  PictureFile result{{}, drawing.problems};
  std::set<std::string> names;
  for (const Subject& subject : SubjectsOf(drawing)) {
    // The first subject to use a name keeps it; later ones are reported and not composed.
    if (subject.name.empty() || !names.insert(subject.name).second) {
      result.problems.push_back({drawing.LineOf(subject.element), "\"" + subject.name + "\" is not a new sprite name"});
    } else {
      result.sprites.push_back(Compose(subject, *library_, result.problems));
    }
  }
  return result;
}

}  // namespace pack
