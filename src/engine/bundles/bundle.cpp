/*
 * Opens zip archives of named assets and hands out the parsed assets. Open and FromBytes both end
 * in OpenArchive, which parses the index and, while an engine runs, notes the new bundle in a
 * per-run global through weak pointers. Load turns a name into an entry path by asset type, looks
 * in the bundle's cache, and otherwise parses the entry with the ReadAsset of that type. FindAsset
 * searches the noted bundles in the order they were opened, then falls back to the resources
 * bundle, which LoadResource opens on first use.
 */
#include "engine/bundles/bundle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "engine/bundles/bundle_format.h"
#include "engine/runtime.h"
#include "engine/scene/template.h"
#include "engine/state.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/painter.h"
#include "platform/zip.h"

namespace engine {

struct Bundle::Contents {
  std::string name;
  std::shared_ptr<const platform::ZipReader> archive;
  Value index;
  // By entry. One object per asset, since painters and the mixer know an asset by its address.
  std::map<std::string, std::shared_ptr<const void>, std::less<>> loaded;
};

namespace {

// The lists hold weak pointers, so being listed here does not keep a bundle or its parsed assets
// in memory.
struct OpenBundles {
  std::vector<std::weak_ptr<Bundle>> bundles;
  std::vector<std::weak_ptr<Bundle::Contents>> contents;
  // Empty until a resource is first asked for. A null pointer inside means that opening failed, so
  // it is neither tried nor logged again.
  std::optional<std::shared_ptr<Bundle>> resources;
};

std::shared_ptr<Bundle> OpenArchive(std::unique_ptr<platform::ZipReader> archive, const std::string& path,
                                    std::string error) {
  const std::optional<std::string> indexText = archive ? archive->Read(bundle_format::kIndex, &error) : std::nullopt;
  std::optional<Value> index = indexText ? Value::FromJson(*indexText) : std::nullopt;
  if (!index) {
    // `error` comes from opening or reading the archive. Parsing the index sets none, so an empty
    // one is reported as a damaged index.
    platform::LogError("Bundle '" + path + "' cannot be read: " + (error.empty() ? "its index is damaged" : error));
    return nullptr;
  }
  auto contents = std::make_shared<Bundle::Contents>();
  // "Linux/ui" gives "ui". Without a slash rfind gives npos, npos + 1 wraps to 0, and the whole
  // path is the name.
  contents->name = path.substr(path.rfind('/') + 1);
  contents->archive = std::move(archive);
  contents->index = *std::move(index);
  auto bundle = std::make_shared<Bundle>(contents);
  // Global throws when no engine runs. A bundle opened without one still serves Load, but
  // FindAsset does not search it.
  if (IsRunning()) {
    Global<OpenBundles>().bundles.push_back(bundle);
    Global<OpenBundles>().contents.push_back(contents);
  }
  return bundle;
}

void ReportDamage(const std::string& bundle, const std::string& entry) {
  platform::LogError("Bundle '" + bundle + "': '" + entry + "' is damaged");
}

// The reader shares the archive, not `contents`, so it works on after the bundle is gone without
// holding the bundle's parsed assets. A failed read gives "".
std::function<std::string()> LazyBytes(const Bundle::Contents& contents, const std::string& entry) {
  return [archive = contents.archive, entry] { return archive->Read(entry).value_or(""); };
}

// Each gives nothing when the asset is damaged.
template <class T>
std::optional<T> ReadAsset(const Bundle::Contents& contents, const std::string& name, const std::string& entry);

// All numbers come from the index, found by the plain name without its folder: [64, 32, 8, 8, 8,
// 8, 1] is a 64 by 32 sprite with 8 at each edge, opaque. A missing row, a wrong count or a number
// that is not finite makes the sprite damaged. The picture's bytes are not read here, so damage to
// them does not show in Load.
template <>
std::optional<Sprite> ReadAsset(const Bundle::Contents& contents, const std::string& name, const std::string& entry) {
  std::array<float, 7> numbers{};
  const Value* listed = contents.index.Find(name);
  if (!listed || listed->items.size() != numbers.size()) return std::nullopt;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string& text = listed->items[i].text;
    const bool read = std::from_chars(text.data(), text.data() + text.size(), numbers[i]).ec == std::errc();
    if (!read || !std::isfinite(numbers[i])) return std::nullopt;
  }
  const auto [width, height, left, top, right, bottom, opaque] = numbers;
  return Sprite{name,
                {width, height},
                {left, top, right, bottom},
                opaque != 0,
                std::make_shared<platform::Picture>(platform::Picture{name, LazyBytes(contents, entry)})};
}

// Reads nothing yet, so this never reports damage; a sound that cannot be read gives "" when its
// bytes are asked for.
template <>
std::optional<Sound> ReadAsset(const Bundle::Contents& contents, const std::string& name, const std::string& entry) {
  return Sound{name, LazyBytes(contents, entry)};
}

template <>
std::optional<TextAsset> ReadAsset(const Bundle::Contents& contents, const std::string& name,
                                   const std::string& entry) {
  std::optional<std::string> text = contents.archive->Read(entry);
  if (!text) return std::nullopt;
  return TextAsset{name, *std::move(text)};
}

template <>
std::optional<Font> ReadAsset(const Bundle::Contents& contents, const std::string& name, const std::string& entry) {
  std::optional<std::string> family = contents.archive->Read(entry);
  // An empty family name counts as damage, while an empty TextAsset is accepted.
  if (!family || family->empty()) return std::nullopt;
  return Font{name, *std::move(family)};
}

template <>
std::optional<Template> ReadAsset(const Bundle::Contents& contents, const std::string& name, const std::string& entry) {
  std::optional<Value> root = Value::FromJson(contents.archive->Read(entry).value_or(""));
  if (!root) return std::nullopt;
  return Template{name, *std::move(root)};
}

}  // namespace

Bundle::Bundle(std::shared_ptr<Contents> contents) : contents_(std::move(contents)) {}

std::shared_ptr<Bundle> Bundle::Open(const std::string& path) {
  std::string error;
  auto archive = platform::ZipReader::OpenFile(path, &error);
  return OpenArchive(std::move(archive), path, error);
}

std::shared_ptr<Bundle> Bundle::FromBytes(const std::string& name, std::string bytes) {
  std::string error;
  auto archive = platform::ZipReader::OpenMemory(std::move(bytes), &error);
  return OpenArchive(std::move(archive), name, error);
}

// Only the index is read, which takes less than a frame; a worker would just make the timing differ between runs.
void Bundle::OpenAsync(std::string path, std::function<void(std::shared_ptr<Bundle>)> done) {
  // The lambda owns copies of both arguments because it runs after this call has returned. It
  // needs a running engine, and `done` gets null when opening fails.
  After(Frames{1}, [path = std::move(path), done = std::move(done)] { Call(done, Open(path)); });
}

const std::string& Bundle::Name() const { return contents_->name; }

template <class T>
std::shared_ptr<const T> Bundle::Load(std::string_view name) const {
  // The folder in the key keeps kinds apart: "sprites/coin" and "sounds/coin" are two cache
  // entries. The cast below relies on this, since the cache has forgotten each asset's type.
  const std::string entry = std::string(bundle_format::kFolder<T>).append(name);
  if (const auto found = contents_->loaded.find(entry); found != contents_->loaded.end()) {
    return std::static_pointer_cast<const T>(found->second);
  }
  // Asked before reading, so that an absent asset stays silent and only one that is there but
  // unreadable is logged. A failure is not cached: the next Load tries, and logs, again.
  if (!contents_->archive->Contains(entry)) return nullptr;
  std::optional<T> asset = ReadAsset<T>(*contents_, std::string(name), entry);
  if (!asset) {
    ReportDamage(contents_->name, entry);
    return nullptr;
  }
  auto shared = std::make_shared<const T>(*std::move(asset));
  // Tables are large and read once.
  if (!std::is_same_v<T, TextAsset>) contents_->loaded.emplace(entry, shared);
  return shared;
}

std::function<std::string()> Bundle::TextReader(std::string_view name) const {
  const std::string entry = std::string(bundle_format::kFolder<TextAsset>).append(name);
  // The null becomes an empty std::function, so callers must test the result before calling it.
  return contents_->archive->Contains(entry) ? LazyBytes(*contents_, entry) : nullptr;
}

template <class T>
std::vector<std::string> Bundle::Names() const {
  std::vector<std::string> names;
  for (const std::string& entry : contents_->archive->Names()) {
    // "texts/shop" is listed as "shop", which can go straight back into Load. The index has no
    // folder and drops out.
    if (entry.starts_with(bundle_format::kFolder<T>)) names.push_back(entry.substr(bundle_format::kFolder<T>.size()));
  }
  return names;
}

const std::string& DataFolder() { return Current().options.dataFolder; }

template <class T>
std::shared_ptr<const T> LoadResource(std::string_view path) {
  // IsRunning comes first because DataFolder throws without an engine.
  if (!IsRunning() || DataFolder().empty()) return nullptr;
  auto& resources = Global<OpenBundles>().resources;
  if (!resources) resources = Bundle::Open(DataFolder() + "/" + std::string(bundle_format::kResourcesFile));
  return *resources ? (*resources)->Load<T>(path) : nullptr;
}

template <class T>
std::shared_ptr<const T> FindAsset(std::string_view name) {
  for (const auto& weak : Global<OpenBundles>().bundles) {
    // The lock keeps the bundle alive while it loads. A bundle that is already gone is skipped.
    const std::shared_ptr<Bundle> bundle = weak.lock();
    if (auto asset = bundle ? bundle->Load<T>(name) : nullptr) return asset;
  }
  return LoadResource<T>(name);
}

void UnloadUnusedAssets() {
  OpenBundles& open = Global<OpenBundles>();
  const auto expired = [](const auto& weak) { return weak.expired(); };
  // Expired entries must go first: the loop below uses the result of lock() without a null test.
  std::erase_if(open.bundles, expired);
  std::erase_if(open.contents, expired);
  for (const auto& weak : open.contents) {
    // A count of 1 means that only the cache holds the asset; a sprite that one image still holds
    // counts 2 and stays. Dropping a held one would let the next Load make a second object for the
    // same asset.
    std::erase_if(weak.lock()->loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
}

std::optional<BundleManifest> BundleManifest::Read(const Bundle& platformBundle) {
  const TextAssetPtr text = platformBundle.Load<TextAsset>(kAssetName);
  const std::optional<Value> listed = text ? Value::FromJson(text->text) : std::nullopt;
  if (!listed || !listed->IsMap()) return std::nullopt;
  BundleManifest manifest;
  for (const Value& bundle : listed->items) {
    // {"ui": ["fonts"], "fonts": []} gives "ui" with one need and "fonts" with none. `needs`
    // points into the vector, so it is good only until the next emplace_back.
    auto& needs = manifest.bundles_.emplace_back(bundle.key, std::vector<std::string>()).second;
    for (const Value& need : bundle.items) needs.push_back(need.text);
  }
  return manifest;
}

std::vector<std::string> BundleManifest::AllBundles() const {
  std::vector<std::string> names;
  names.reserve(bundles_.size());
  for (const auto& bundle : bundles_) names.push_back(bundle.first);
  return names;
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
  std::vector<std::string> all{std::string(bundle)};
  // `all` is both the result and the queue of names still to expand, and it grows during the loop,
  // hence the index instead of iterators. If a needs b, and b needs c and a, it goes a; a, b; a,
  // b, c. The second a is refused, so circles come to an end, and the answer is b, c.
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (const auto& [name, needs] : bundles_) {
      if (name != all[i]) continue;
      for (const std::string& need : needs) {
        if (std::ranges::find(all, need) == all.end()) all.push_back(need);
      }
    }
  }
  // The bundle itself was put in only to start the search and to stop circles from listing it.
  all.erase(all.begin());
  return all;
}

// The templates are defined in this file, so other files can link only to the kinds instantiated
// here. A new kind also needs a kFolder and a ReadAsset.
#define ENGINE_ASSET_KIND(T)                                                 \
  template std::shared_ptr<const T> Bundle::Load<T>(std::string_view) const; \
  template std::vector<std::string> Bundle::Names<T>() const;                \
  template std::shared_ptr<const T> LoadResource<T>(std::string_view);       \
  template std::shared_ptr<const T> FindAsset<T>(std::string_view)
ENGINE_ASSET_KIND(Sprite);
ENGINE_ASSET_KIND(TextAsset);
ENGINE_ASSET_KIND(Template);
ENGINE_ASSET_KIND(Sound);
ENGINE_ASSET_KIND(Font);
#undef ENGINE_ASSET_KIND

}  // namespace engine
