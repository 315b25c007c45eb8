#pragma once

#include <filesystem>
#include <string>

#include "content.h"
#include "engine/scene/types.h"

namespace pack {

// Rasterises every SVG, and makes each person's portrait template.
void CompilePictures(Content& content);
void CompileSounds(Content& content);
// The files of content/settings/<name>, and those of `local` that it lacks, as built-in texts.
void ReadSettings(Content& content, const std::string& name);
// Reads the written templates, expands all, and builds each with the game's loader to check it.
void CompileTemplates(Content& content, const engine::Types& types);
// Leaves alone a bundle whose sources have not changed.
void WriteBundles(Content& content, const std::filesystem::path& out);
// What tells the packer that its output is up to date. It lies beside the output, so that installing leaves it out.
inline std::filesystem::path StampFolder(const std::filesystem::path& out) { return out.string() + ".stamps"; }

}  // namespace pack
