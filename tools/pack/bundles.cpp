/*
 * Sorts what the earlier stages left in Content into archives and writes each as a bundle file.
 * ReadSettings has to run first, because it fills in texts that WriteBundles packs. WriteBundles
 * has Gather build one Archive per bundle, lets AddFonts complete "font", then calls Write for all
 * of them in parallel. An archive holds its texts in memory but only the paths of cached files, so
 * an unchanged bundle is recognised by its stamp without reading them.
 */
#include <fmt/format.h>

#include "cache.h"
#include "core/text.h"
#include "destination.h"
#include "engine/bundles/bundle.h"
#include "engine/bundles/bundle_format.h"
#include "platform/crypto.h"
#include "platform/drawing/fonts.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "stages.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
namespace format = engine::bundle_format;
using engine::Value;

constexpr std::string_view kPlatformFolder = "Linux";
constexpr std::string_view kPlatformBundle = "linux";
// Read before the chosen settings, whichever those are, so that a choice need only hold the texts
// that differ.
constexpr std::string_view kDefaultSettings = "local";

struct Archive {
  Value index = Value::Map();
  std::vector<platform::ZipEntry> texts;
  // Read only if the bundle has to be written. A cached file's name stands for its bytes.
  std::vector<std::pair<std::string, fs::path>> cached;
};

template <class T>
std::string EntryName(const std::string& asset) {
  return std::string(format::kFolder<T>) + asset;
}

// The index lists seven numbers by position: width, height, the left, top, right and bottom
// slices, then 1 for opaque or 0. An opaque 64 by 32 sprite without slices gives 64, 32, 0, 0, 0,
// 0, 1. A reader depends on this order.
void AddSprite(Archive& archive, const Content::SpriteEntry& entry) {
  const engine::Sprite& s = entry.sprite;
  Value& numbers = archive.index.Set(s.name, Value::List());
  for (const float number :
       {s.size.x, s.size.y, s.slice.left, s.slice.top, s.slice.right, s.slice.bottom, s.opaque ? 1.0F : 0.0F}) {
    numbers.items.push_back(Value::Scalar(fmt::format("{}", number)));
  }
  archive.cached.emplace_back(EntryName<engine::Sprite>(s.name), entry.file);
}

// Every bundle that the game asks for exists, even when it is empty.
Value Manifest() {
  // Each key is a bundle and its list names the bundles it depends on. For case 3,
  // "mission3prefabs" lists "mission3" and "font".
  Value manifest = Value::Map();
  for (const char* name : {"gamedatas", "commtex", "prefabs", "sounds", "others", "font"})
    manifest.Set(name, Value::List());
  for (int number = 1; number <= kCaseCount; ++number) {
    manifest.Set(MissionPictures(number), Value::List());
    // The fonts come with a case's templates, which is when the SDK stops waiting for them.
    manifest.Set(MissionTemplates(number),
                 Value::List({Value::Scalar(MissionPictures(number)), Value::Scalar("font")}));
  }
  return manifest;
}

std::map<std::string, Archive> Gather(const Content& content) {
  std::map<std::string, Archive> archives;
  const Value manifest = Manifest();
  // Looking a key up creates its archive, which is how a bundle with no content still gets
  // written. The built-in and platform bundles are not in the manifest, so they are added by hand.
  for (const Value& bundle : manifest.items) archives[bundle.key];
  archives[std::string(kBuiltIn)];
  archives[std::string(kPlatformBundle)].texts.push_back(
      {EntryName<engine::TextAsset>(std::string(engine::BundleManifest::kAssetName)), manifest.ToJson()});

  for (const auto& [name, entry] : content.sprites) {
    if (!entry.bundle.empty()) AddSprite(archives[entry.bundle], entry);
  }
  for (const auto& [bundle, names] : content.borrowedSprites) {
    // Throws if a borrowed name has no sprite, so whoever fills borrowedSprites must use names
    // that exist.
    for (const std::string& name : names) AddSprite(archives[bundle], content.sprites.at(name));
  }
  for (const auto& [name, file] : content.sounds) {
    archives[std::string(kSounds)].cached.emplace_back(EntryName<engine::Sound>(name), file);
  }
  for (const auto& [name, entry] : content.templates) {
    if (!entry.bundle.empty())
      archives[entry.bundle].texts.push_back({EntryName<engine::Template>(name), entry.root.ToJson()});
  }
  for (const auto& [bundle, texts] : content.texts) {
    for (const auto& [name, text] : texts) archives[bundle].texts.push_back({EntryName<engine::TextAsset>(name), text});
  }
  return archives;
}

// content/common/fonts/NAME.txt names the family of the font NAME, which the bundle "font" carries.
void AddFonts(Content& content, Archive& archive) {
  // The bundle carries only the family's name. The installed font file is looked up just to refuse
  // a family that this machine lacks, and an unreadable .txt counts as an empty name.
  const platform::Fonts fonts;
  for (const fs::path& file : content.Files(fs::path("common") / "fonts", ".txt")) {
    const std::string family(text::Trim(platform::ReadFile(file).value_or("")));
    if (fonts.FileOf(family).empty()) {
      content.Refuse(content.Shown(file), "the font family '" + family + "' is not installed");
      continue;
    }
    archive.texts.push_back({EntryName<engine::Font>(file.stem()), family});
  }
}

// The stamp is a digest of the texts, the index and the cached files' paths. A changed picture
// gets another cache path, so it changes the stamp although its bytes are not read.
platform::Status Write(Archive archive, const fs::path& path, const fs::path& stampPath) {
  std::vector<platform::ZipEntry> entries = std::move(archive.texts);
  entries.push_back({std::string(format::kIndex), archive.index.ToJson()});
  std::string sources;
  for (const platform::ZipEntry& entry : entries) sources += entry.name + entry.bytes;
  for (const auto& [name, file] : archive.cached) sources += name + file.string();
  const std::string stamp = platform::ToHex(platform::Sha1(sources));
  if (platform::FileExists(path) && platform::ReadFile(stampPath) == stamp) return {};

  for (const auto& [name, file] : archive.cached) {
    std::string error;
    std::optional<std::string> bytes = platform::ReadFile(file, &error);
    // Returning before WriteZip leaves the bundle and stamp of the last run as they were.
    if (!bytes) return platform::Status::Failure(error);
    entries.push_back({name, *std::move(bytes), false});
  }
  const platform::Status written = platform::WriteZip(path, entries);
  // The stamp follows the bundle. Written first, it would make a bundle that then failed look up
  // to date in the next run.
  return written ? platform::ReplaceFile(stampPath, stamp, {.flush = false}) : written;
}

}  // namespace

void ReadSettings(Content& content, const std::string& name) {
  const auto addTexts = [&](const fs::path& folder, const std::string& extension) {
    for (const fs::path& file : content.Files(folder, extension)) {
      // The name is the path below the folder without its extension, so ui/help.json becomes
      // "ui/help". A help.txt beside it has the same name and wins, because .txt is read after
      // .json.
      const std::string asset = file.lexically_relative(content.root / folder).replace_extension();
      content.texts[std::string(kBuiltIn)][asset] = platform::ReadFile(file).value_or("");
    }
  };
  for (const char* extension : {".json", ".txt", ".html"}) addTexts(fs::path("common") / kBuiltIn, extension);
  addTexts(fs::path("settings") / kDefaultSettings, "");
  const fs::path chosen = fs::path("settings") / name;
  if (!platform::FolderExists(content.root / chosen))
    content.Refuse(content.Shown(content.root / chosen), "no such settings");
  // Assigning over the same keys is what lets the chosen settings replace both the common and the
  // default texts.
  addTexts(chosen, "");
}

void WriteBundles(Content& content, const fs::path& out) {
  std::map<std::string, Archive> gathered = Gather(content);
  AddFonts(content, gathered["font"]);
  // InParallel hands out indices, which a map cannot look up, so the archives move into a vector.
  std::vector<std::pair<std::string, Archive>> archives(std::move_iterator(gathered.begin()),
                                                        std::move_iterator(gathered.end()));
  std::vector<platform::Status> results(archives.size());
  InParallel(archives.size(), [&](std::size_t i) {
    auto& [name, archive] = archives[i];
    const fs::path path = name == kBuiltIn ? out / format::kResourcesFile : out / kPlatformFolder / name;
    // Each worker touches only its own archive and result, so no lock is needed. Refuse appends to
    // a shared list and therefore waits until all workers are done.
    results[i] = Write(std::move(archive), path, StampFolder(out) / name);
  });
  for (std::size_t i = 0; i < archives.size(); ++i) {
    if (!results[i]) content.Refuse("bundle " + archives[i].first, results[i].error);
  }
}

}  // namespace pack
