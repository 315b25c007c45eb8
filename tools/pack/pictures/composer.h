#pragma once

#include "picture_library.h"

namespace pack {

// Writes one sprite as plain SVG, with every part, variable and borrowed sprite worked out. What is wrong with it is
// added to `problems`, at the line of the subject's own file that led there.
SpriteSource Compose(const Subject& subject, const PictureLibrary& library, std::vector<PictureProblem>& problems);

}  // namespace pack
