/*
 * Runs the packing stages in order over one Content, prints what they refused and turns it into
 * the exit status. A fingerprint of the inputs, saved only after a run without problems, lets the
 * next run return at once if nothing has changed.
 */
#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <set>

#include "app/component_types.h"
#include "engine/bundles/bundle_format.h"
#include "platform/files.h"
#include "stages.h"
#include "tables/tables.h"

namespace {

namespace fs = std::filesystem;

// Changes whenever a source, the choice of settings or the packer itself does.
std::string Fingerprint(const pack::Content& content, const std::string& settings) {
  // Lists every file that is not hidden by path, size and modification time, which is much quicker
  // than reading them all.
  std::vector<fs::path> files = content.Files("", "");
  files.emplace_back(platform::ExecutablePath());
  std::string print = settings;
  for (const fs::path& file : files) {
    print += fmt::format("\n{} {} {}", file.string(), fs::file_size(file),
                         fs::last_write_time(file).time_since_epoch().count());
  }
  return print;
}

int Pack(const fs::path& root, const fs::path& out, const std::string& settings) {
  pack::Content content;
  // Throws if the folder does not exist; main reports that.
  content.root = fs::canonical(root);
  const fs::path stamp = pack::StampFolder(out) / "sources";
  const std::string fingerprint = Fingerprint(content, settings);
  // The built-in bundle must exist as well, so that clearing the output folder leads to a new run.
  if (platform::ReadFile(stamp) == fingerprint && fs::exists(out / engine::bundle_format::kResourcesFile)) return 0;
  // Dropped before any work, so a run that fails or is broken off cannot pass for a finished one.
  platform::RemovePath(stamp);

  engine::Types types;
  RegisterComponentTypes(types);
  pack::CompilePictures(content);
  pack::CompileSounds(content);
  pack::ReadSettings(content, settings);
  pack::CompileTables(content);
  pack::CompileTemplates(content, types);
  pack::CheckCases(content);
  // Also after a problem: the run fails, but a writer can still look at everything else.
  pack::WriteBundles(content, out);

  // Stages may refuse the same thing more than once. Each text is printed once, in the order
  // found, and the total counts distinct texts.
  std::set<std::string> told;
  for (const std::string& problem : content.problems) {
    if (told.insert(problem).second) fmt::print(stderr, "{}\n", problem);
  }
  if (!told.empty()) {
    fmt::print(stderr, "casebook-pack: {} problem(s)\n", told.size());
    return 1;
  }
  platform::ReplaceFile(stamp, fingerprint, {.flush = false});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The defaults double as the list of known options.
  std::map<std::string, std::string> options{{"--content", ""}, {"--out", ""}, {"--settings", "local"}};
  // The program's name plus pairs of option and value make an odd count, so argv[i + 1] below
  // always exists.
  bool understood = argc % 2 == 1;
  for (int i = 1; understood && i < argc; i += 2) {
    understood = options.contains(argv[i]);
    options[argv[i]] = argv[i + 1];
  }
  if (!understood || options["--content"].empty() || options["--out"].empty()) {
    std::fputs("usage: casebook-pack --content FOLDER --out FOLDER [--settings NAME]\n", stderr);
    return 2;
  }
  try {
    // The output folder need not exist yet, which weakly_canonical allows and canonical would not.
    return Pack(options["--content"], fs::weakly_canonical(options["--out"]), options["--settings"]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "casebook-pack: {}\n", error.what());
    return 1;
  }
}
