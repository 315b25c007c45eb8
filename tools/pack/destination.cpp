/*
 * Chooses the bundles and the name prefix for a source file from the folders in its path alone.
 */
#include "destination.h"

#include <algorithm>
#include <vector>

#include "engine/scene/fields.h"

namespace pack {

std::string MissionPictures(int caseNumber) { return "mission" + std::to_string(caseNumber); }
// For case 3 this is "mission3prefabs".
std::string MissionTemplates(int caseNumber) { return MissionPictures(caseNumber).append(kSharedTemplates); }

Destination DestinationOf(const std::filesystem::path& file) {
  const std::filesystem::path parent = file.parent_path();
  const std::vector<std::string> folders(parent.begin(), parent.end());
  const auto under = [&](std::string_view name) { return std::ranges::find(folders, name) != folders.end(); };

  Destination to{std::string(kSharedPictures), std::string(kSharedTemplates), {}};
  if (under(kBuiltIn)) {
    to.pictures = to.templates = kBuiltIn;
    // Folders below "resources" go into the name: common/resources/ui/x.svg gets the prefix "ui/".
    for (auto folder = std::ranges::find(folders, kBuiltIn) + 1; folder != folders.end(); ++folder) {
      to.namePrefix += *folder + "/";
    }
  } else if (!folders.empty() && folders[0].starts_with("case") && !under("common") && !under("people")) {
    // A folder case3 leads to "mission3". A case's files under common or people do not get here
    // and stay in the shared bundles.
    const auto number = static_cast<int>(engine::ParseInteger(folders[0].substr(4)).value_or(0));
    to = {MissionPictures(number), MissionTemplates(number), {}};
  }
  // Comes last so that it overrides every choice above; the pictures keep their bundle.
  if (under("parts")) to.templates = to.namePrefix = "";
  return to;
}

}  // namespace pack
