#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pack {

inline constexpr int kCaseCount = 10;
inline constexpr std::string_view kBuiltIn = "resources";
inline constexpr std::string_view kSharedPictures = "commtex";
inline constexpr std::string_view kSharedTemplates = "prefabs";
inline constexpr std::string_view kSounds = "sounds";

// Where the pictures and templates of a source file go; docs/templates.md has the table.
struct Destination {
  std::string pictures;
  std::string templates;   // empty for parts
  std::string namePrefix;  // built-in resources are named by their folder too
};

// `file` is relative to the content's root.
Destination DestinationOf(const std::filesystem::path& file);

std::string MissionPictures(int caseNumber);
std::string MissionTemplates(int caseNumber);

}  // namespace pack
