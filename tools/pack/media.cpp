/*
 * Turns the drawings and sound recipes under the content root into cached files, and records them
 * in Content. The slow work, reading, drawing and rendering, runs in parallel and is skipped when
 * the cache already holds the result. Pictures are recorded afterwards on one thread in file
 * order, whereas sounds are recorded by the workers under a lock. Portrait templates come last, as
 * they depend on which sprites exist.
 */
#include <fmt/format.h>

#include <mutex>
#include <sstream>

#include "cache.h"
#include "destination.h"
#include "pictures/picture_source.h"
#include "platform/files.h"
#include "sounds/sound_recipe.h"
#include "stages.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Raise the number when a stage makes something else of the same source.
constexpr std::string_view kPictureCache = "pictures-1";
constexpr std::string_view kSoundCache = "sounds-1";
constexpr platform::WriteOptions kUnflushed{.flush = false};
// Faces are numbered from 2, because the sprite named after the role itself is the first.
constexpr int kMostFaces = 12;

struct Drawn {
  std::string name;
  Content::SpriteEntry entry;
  std::string error;
};

// Beside the raster lies a note of its place, written last, so a note means that both are whole.
Drawn Draw(const SpriteSource& source) {
  Drawn drawn;
  // The key holds what the raster is made from. The slice is left out and applied below, so
  // changing it needs no new raster.
  drawn.entry.file =
      CacheFile(kPictureCache, fmt::format("{} {} {} {}", source.scale, source.crop, source.placeOnly, source.svg));
  const std::string notePath = drawn.entry.file.string() + ".place";
  std::optional<std::string> note = platform::ReadFile(notePath);
  if (!note || !platform::FileExists(drawn.entry.file)) {
    const Raster raster = Rasterise(source);
    // A JPEG starts with these two bytes and has no transparency, so the flag is read back below
    // as the sprite's opacity. It is written as 1 or 0, which a stream can read into a bool.
    const bool jpeg = raster.bytes.starts_with("\xFF\xD8");
    note =
        fmt::format("{} {} {} {} {:d}", raster.place.x, raster.place.y, raster.place.width, raster.place.height, jpeg);
    drawn.error = raster.error;
    if (drawn.error.empty()) drawn.error = platform::ReplaceFile(drawn.entry.file, raster.bytes, kUnflushed).error;
    if (drawn.error.empty()) drawn.error = platform::ReplaceFile(notePath, *note, kUnflushed).error;
  }
  Box box;
  engine::Sprite& sprite = drawn.entry.sprite;
  std::istringstream(*note) >> box.x >> box.y >> box.width >> box.height >> sprite.opaque;
  sprite.size = {box.width, box.height};
  sprite.slice = {source.slice[0], source.slice[1], source.slice[2], source.slice[3]};
  // Moves from a page measured down from its top left to one measured up from its middle. On a
  // page of 100 by 80, a box at 10, 20 of size 30 by 40 gets its bottom left at -40, -20.
  const engine::Vec2 bottomLeft{box.x - source.pageWidth / 2, source.pageHeight / 2 - box.y - box.height};
  drawn.entry.place = {bottomLeft, bottomLeft + sprite.size};
  return drawn;
}

void AddPortrait(Content& content, const std::string& role) {
  std::string yaml = fmt::format("sprite: {}\nRoleFace: {{}}\nchildren:\n", role);
  for (int face = 2; face <= kMostFaces; ++face) {
    // Numbers may have gaps: a face that is not drawn is left out of the template.
    if (!content.sprites.contains(fmt::format("{}_face{}", role, face))) continue;
    yaml += fmt::format("  face{1}: {{art: {0}_face{1}, active: false}}\n", role, face);
  }
  yaml += fmt::format("  nictation: {{art: {}_blink, color: white 0}}\n", role);
  if (auto tree = content.ParseYaml(yaml, "the portrait of " + role)) {
    content.AddTemplate(role, std::string(kSharedTemplates), *std::move(tree));
  }
}

}  // namespace

void CompilePictures(Content& content) {
  const Kit kit(FindKitFiles(content.root));
  const std::vector<fs::path> files = content.Files("", ".svg");
  std::vector<PictureFile> read(files.size());
  // Each task writes only its own slot, so no lock is needed and the results keep the order of the
  // files.
  InParallel(files.size(), [&](std::size_t i) { read[i] = kit.Read(files[i]); });

  std::vector<std::pair<const fs::path*, const SpriteSource*>> sources;
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (const PictureProblem& problem : read[i].problems) {
      content.Refuse(fmt::format("{}:{}", content.Shown(files[i]), problem.line), problem.reason);
    }
    // These pointers reach into `files` and `read`, so neither may change size from here on.
    for (const SpriteSource& source : read[i].sprites) sources.emplace_back(&files[i], &source);
  }
  std::vector<Drawn> drawn(sources.size());
  InParallel(sources.size(), [&](std::size_t i) { drawn[i] = Draw(*sources[i].second); });

  for (std::size_t i = 0; i < sources.size(); ++i) {
    const auto [file, source] = sources[i];
    const Destination to = DestinationOf(file->lexically_relative(content.root));
    Content::SpriteEntry& entry = drawn[i].entry;
    entry.sprite.name = to.namePrefix + source->name;
    entry.where = fmt::format("{}:{}", content.Shown(*file), source->line);
    if (!source->placeOnly) entry.bundle = to.pictures;
    if (!drawn[i].error.empty()) content.Refuse(entry.where, drawn[i].error);
    // The first sprite of a name stays, and a later one is refused with the place of the first.
    const auto [earlier, added] = content.sprites.emplace(entry.sprite.name, entry);
    if (!added) content.Refuse(entry.where, "'" + earlier->first + "' is already drawn at " + earlier->second.where);
  }
  // Waits until all sprites are in, since a role's blink and faces may come from other files.
  for (const auto& [name, entry] : content.sprites) {
    if (name.starts_with("Role") && content.sprites.contains(name + "_blink")) AddPortrait(content, name);
  }
}

void CompileSounds(Content& content) {
  std::vector<fs::path> recipes = content.Files("", ".abc");
  for (fs::path& recipe : content.Files("", ".sox")) recipes.push_back(std::move(recipe));
  std::mutex mutex;
  InParallel(recipes.size(), [&](std::size_t i) {
    const fs::path& recipe = recipes[i];
    // The folder's name is part of the key, so the same recipe text in two folders is cached
    // apart.
    const std::string kind = recipe.parent_path().filename();
    const fs::path file = CacheFile(kSoundCache, kind + platform::ReadFile(recipe).value_or(""));
    std::string error;
    if (!platform::FileExists(file)) {
      const RenderedSound sound = RenderSound(recipe);
      error = sound.error.empty() ? platform::ReplaceFile(file, sound.ogg, kUnflushed).error : sound.error;
    }
    // Rendering is done by now, so the lock is held only for the shared maps and refusals.
    const std::scoped_lock lock(mutex);
    // Folder and extension do not count: bell.abc and bell.sox clash.
    if (!content.sounds.emplace(recipe.stem(), file).second) error = "another sound has the same name";
    if (!error.empty()) content.Refuse(content.Shown(recipe), error);
    content.knownIds[engine::IdKind::Sound].insert(recipe.stem());
  });
}

}  // namespace pack
