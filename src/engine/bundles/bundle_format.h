#pragma once

#include <string_view>

#include "engine/bundles/assets.h"

// A bundle is a zip archive: an index, and one entry for each asset in its kind's folder. The index is a JSON object
// from sprite name to [width, height, left, top, right, bottom, opaque].
namespace engine::bundle_format {

inline constexpr std::string_view kIndex = "index";
// In the data folder.
inline constexpr std::string_view kResourcesFile = "resources";

template <class T>
inline constexpr std::string_view kFolder;
template <>
inline constexpr std::string_view kFolder<Sprite> = "sprites/";
template <>
inline constexpr std::string_view kFolder<TextAsset> = "texts/";
template <>
inline constexpr std::string_view kFolder<Template> = "templates/";
template <>
inline constexpr std::string_view kFolder<Sound> = "sounds/";
// The entry holds the family's name.
template <>
inline constexpr std::string_view kFolder<Font> = "fonts/";

}  // namespace engine::bundle_format
