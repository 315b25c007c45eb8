#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/story.h"
#include "tables/translation.h"

namespace pack {

// The pieces between blanks or commas.
std::vector<std::string> Words(std::string_view text);
bool IsClueId(std::string_view word);
bool IsGuessId(std::string_view word);
bool IsRoleId(std::string_view word);

// Gives the role id for what a script calls someone, or throws WritingError.
using RoleFinder = std::function<std::string(const std::string& name)>;

// Fills the paragraph, whose id and origin are set, from a script that starts on the line after that origin.
void ReadScript(std::string_view script, const Translations& translations, const RoleFinder& find_role,
                ParagraphSource& paragraph, std::vector<StoryProblem>& problems);

}  // namespace pack
