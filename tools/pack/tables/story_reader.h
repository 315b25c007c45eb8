#pragma once

#include <string>
#include <vector>

#include "content.h"
#include "tables/story.h"

namespace pack {

struct StoryFile {
  std::string name;  // As problems should show it.
  int case_number = 0;
  std::string yaml;
};

// common/text/*.yaml and caseNN/*.yaml under the content folder, in a fixed order.
std::vector<StoryFile> FindStoryFiles(const Content& content);

// Reads as much as it can; what is malformed or written twice is in the story's problems.
Story ReadStory(const std::vector<StoryFile>& files);

}  // namespace pack
