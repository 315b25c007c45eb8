/*
 * Parses SVG files, lists the sprites that they hold, and finds the parts and sprites that
 * pictures borrow from each other. A Drawing is filled in its constructor, and SubjectsOf then
 * derives its sprites from the root and the marked elements. The library loads the whole kit
 * before it checks the kit's variables; an art folder is loaded when a search first reaches it and
 * is then kept. Subjects and part owners point into Drawings, so those that the library keeps sit
 * behind unique_ptr and stay put while the lists grow.
 */
#include "picture_library.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr int kLastFace = 7;
// The late cases hide a portrait's own picture behind these faces, so each has to be a whole figure.
constexpr int kFirstWholeFace = 5;

constexpr std::string_view kVariable = "--";

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// "var(--hat-tone)" gives hat-tone, hat and tone: a name is read as $hat, {hat}, var(--hat) or var(--hat-tone).
void AddWords(std::string_view text, std::set<std::string, std::less<>>& words) {
  for (size_t at = 0; at < text.size();) {
    if (!IsWordCharacter(text[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    std::string_view word = text.substr(at, end - at);
    while (word.starts_with('-')) word.remove_prefix(1);
    // The whole name goes in first, then each piece between dashes. For a-b-c that is a-b-c, a, b
    // and c, but not b-c.
    words.emplace(word);
    for (size_t dash; (dash = word.find('-')) != word.npos; word.remove_prefix(dash + 1))
      words.emplace(word.substr(0, dash));
    words.emplace(word);
    at = end;
  }
}

// Calls `declared` with each "--name" that a style sets, and `rest` with everything else that it holds.
template <class Declared, class Rest>
void ReadStyle(std::string_view style, Declared declared, Rest rest) {
  // An end at style.size() makes the next start one larger, which stops the loop, so the last
  // entry needs no semicolon.
  for (size_t start = 0; start <= style.size();) {
    const size_t end = std::min(style.find(';', start), style.size());
    std::string_view entry = style.substr(start, end - start);
    while (!entry.empty() && std::isspace(static_cast<unsigned char>(entry.front()))) entry.remove_prefix(1);
    const size_t colon = entry.find(':');
    if (entry.starts_with(kVariable) && colon != entry.npos) {
      std::string_view name = entry.substr(kVariable.size(), colon - kVariable.size());
      while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
      declared(name);
      // The value still counts as read text: "--hat: var(--tone)" declares hat and passes on tone.
      rest(entry.substr(colon + 1));
    } else {
      rest(entry);
    }
    start = end + 1;
  }
}

// Walks the tree in document order, which fixes the order of `marked` and so of the sprites. The
// names that a style sets are dropped here: if setting a variable counted as naming it,
// CheckVariables could never find one that nothing reads.
void IndexElements(Drawing& drawing, pugi::xml_node node) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const auto add = [&](std::string_view text) { AddWords(text, drawing.words); };
    if (std::string_view(attribute.name()) == "style") {
      ReadStyle(
          attribute.value(), [](std::string_view) {}, add);
    } else {
      add(attribute.value());
    }
  }
  if (node.type() == pugi::node_pcdata) AddWords(node.value(), drawing.words);
  // The first element with an id keeps it; a later one only adds a problem.
  if (const std::string id = node.attribute("id").value(); !id.empty() && !drawing.ids.emplace(id, node).second) {
    drawing.problems.push_back({drawing.LineOf(node), "the id \"" + id + "\" is used twice"});
  }
  if (node.attribute("data-sprite") || node.attribute("data-place")) drawing.marked.push_back(node);
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element || child.type() == pugi::node_pcdata) IndexElements(drawing, child);
  }
}

bool IsSymbol(pugi::xml_node node) { return std::string_view(node.name()) == "symbol"; }

std::vector<fs::path> SvgFilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code missing;
  // With an error code, a folder that does not exist gives an empty list instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  }
  // The file system lists files in no set order, and where two files share a name or an id the
  // first one wins, so sorting keeps that choice the same on every run.
  std::ranges::sort(files);
  return files;
}

}  // namespace

std::vector<fs::path> FindKitFiles(const fs::path& content) {
  std::vector<fs::path> files = SvgFilesUnder(content);
  // Only the folder that directly holds the file is looked at, at whatever depth it lies.
  std::erase_if(files, [](const fs::path& file) { return file.parent_path().filename() != "kit"; });
  return files;
}

// The path is made canonical because FindKitFile compares paths for equality.
Drawing::Drawing(const fs::path& file) : path(fs::weakly_canonical(fs::absolute(file))) {
  std::ifstream stream(file, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(stream), {});
  // Stream iterators read the buffer directly and leave the stream's state alone, so this tests
  // whether the file was opened. An empty file gets past it and fails in the parser.
  if (!stream) {
    problems.push_back({1, "the file cannot be read"});
  } else if (const auto parsed = xml.load_buffer(text.data(), text.size()); !parsed) {
    problems.push_back({LineAt(parsed.offset), std::string("not well-formed XML: ") + parsed.description()});
  } else if (root = xml.child("svg"); !root) {
    problems.push_back({1, "the outermost element is not <svg>"});
  } else {
    IndexElements(*this, root);
  }
}

int Drawing::LineAt(ptrdiff_t offset) const {
  return 1 + int(std::count(text.begin(), text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text)), '\n'));
}

// One marked symbol is enough to make a sheet, whose page as a whole is then no sprite.
bool Drawing::IsSheet() const { return std::ranges::any_of(marked, IsSymbol); }

// The subjects hold a bare pointer to `drawing`, which has to outlive them. Names are not checked
// here, so they can be empty or repeated.
std::vector<Subject> SubjectsOf(const Drawing& drawing) {
  using enum Subject::Kind;
  if (!drawing.root) return {};
  std::vector<Subject> subjects;
  const std::string stem = drawing.path.stem().string();
  if (drawing.IsPerson()) {
    const auto add = [&](const std::string& suffix, const char* view, int face) {
      subjects.push_back({stem + suffix, kPerson, &drawing, drawing.root, view, face});
    };
    add("", "person-portrait", 1);
    add("Head", "person-head", 1);
    // For anna.svg the sprites are anna, annaHead, anna_face2 to anna_face7 and anna_blink. Faces
    // 2 to 4 use person-face, and 5 to 7 use person-whole-face.
    for (int face = 2; face <= kLastFace; ++face) {
      add("_face" + std::to_string(face), face < kFirstWholeFace ? "person-face" : "person-whole-face", face);
    }
    add("_blink", "person-blink", 0);
  } else if (!drawing.IsSheet()) {
    subjects.push_back({stem, kPage, &drawing, drawing.root});
  }
  // An element with both attributes gives two subjects, the sprite before the place.
  for (pugi::xml_node element : drawing.marked) {
    if (const auto name = element.attribute("data-sprite")) {
      subjects.push_back({name.value(), IsSymbol(element) ? kSymbol : kCutOut, &drawing, element});
    }
    if (const auto name = element.attribute("data-place"))
      subjects.push_back({name.value(), kPlace, &drawing, element});
  }
  return subjects;
}

PictureLibrary::PictureLibrary(const std::vector<fs::path>& kit_files) {
  for (const fs::path& file : kit_files) {
    Drawing& drawing = *kit_.emplace_back(std::make_unique<Drawing>(file));
    for (const auto& [id, element] : drawing.ids) {
      const auto [owner, added] = owners_.emplace(id, &drawing);
      if (added) continue;
      drawing.problems.push_back({drawing.LineOf(element), "the kit already has a part \"" + id + "\", in " +
                                                               owner->second->path.filename().string()});
    }
  }
  // This waits for the loop above to end, since a variable set in one kit file may be read in
  // another that comes later in the list.
  for (const auto& drawing : kit_) CheckVariables(*drawing);
}

void PictureLibrary::CheckVariables(Drawing& drawing) const {
  if (!drawing.root) return;
  // A person's own file takes the looks that a scene gives them.
  // A part of the kit finds its people from the picture that uses it, so what it gives them is not checked here.
  std::vector<const Drawing*> readers{&drawing};
  std::set<pugi::xml_node> unknown_people;
  for (const auto& kit : kit_) readers.push_back(kit.get());
  // A link such as "#person:anna" looks up the sprite anna, and the words of the drawing that
  // holds it then count as readers too.
  for (const pugi::xpath_node& use : drawing.root.select_nodes(".//use[starts-with(@href, '#person:')]")) {
    const std::string_view link = use.node().attribute("href").value();
    if (const auto person = FindSprite(link.substr(link.find(':') + 1), drawing)) {
      readers.push_back(person->drawing);
    } else {
      unknown_people.insert(use.node());
    }
  }
  const auto named = [&](std::string_view name) {
    return std::ranges::any_of(readers, [name](const Drawing* reader) { return reader->words.contains(name); });
  };
  for (const pugi::xpath_node& styled : drawing.root.select_nodes("descendant-or-self::*[@style]")) {
    const pugi::xml_node element = styled.node();
    // Without the person's drawing there is no telling which looks it reads, so its variables are
    // passed over instead of being reported as misspelt.
    if (unknown_people.contains(element)) continue;
    ReadStyle(
        element.attribute("style").value(),
        [&](std::string_view name) {
          if (named(name)) return;
          drawing.problems.push_back(
              {drawing.LineOf(element), "nothing reads the variable --" + std::string(name) + ": is it misspelt?"});
        },
        [](std::string_view) {});
  }
}

pugi::xml_node PictureLibrary::FindPart(std::string_view id) const {
  const auto owner = owners_.find(id);
  // The inner find needs no check: an id enters owners_ only from the ids of the drawing that it
  // points to.
  return owner == owners_.end() ? pugi::xml_node() : owner->second->ids.find(id)->second;
}

const Drawing* PictureLibrary::FindKitFile(const fs::path& file) const {
  const auto found = std::ranges::find(kit_, fs::weakly_canonical(fs::absolute(file)), &Drawing::path);
  return found == kit_.end() ? nullptr : found->get();
}

std::optional<Subject> PictureLibrary::FindSprite(std::string_view name, const Drawing& from) const {
  // The picture's own sprites come first, so they hide those of the same name in the art folders.
  for (const Subject& own : SubjectsOf(from)) {
    if (own.name == name) return own;
  }
  std::vector<fs::path> folders;
  // From content/town/art/people/anna.svg the walk climbs to content/town/art, and the search
  // covers that and then content/common/art. From content/town/resources it covers
  // content/town/art alone, unless an art folder lies further up. With neither above it, a file
  // finds only its own sprites.
  for (fs::path folder = from.path.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "resources") folders = {folder.parent_path() / "art"};
    if (folder.filename() != "art") continue;
    folders = {folder, folder.parent_path().parent_path() / "common" / "art"};
    break;
  }
  for (const fs::path& folder : folders) {
    const auto& sprites = Index(folder).sprites;
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
  }
  return std::nullopt;
}

const PictureLibrary::Folder& PictureLibrary::Index(const fs::path& folder) const {
  // The lock is held through the whole load, so a second thread waits for a full index instead of
  // seeing half of one. Nothing called below may come back to Index, as the mutex is not
  // recursive.
  const std::scoped_lock lock(mutex_);
  const auto [entry, added] = folders_.try_emplace(folder);
  Folder& index = entry->second;
  if (!added) return index;
  for (const fs::path& file : SvgFilesUnder(folder)) {
    const Drawing& drawing = *index.drawings.emplace_back(std::make_unique<Drawing>(file));
    for (const Subject& subject : SubjectsOf(drawing)) index.sprites.emplace(subject.name, subject);
  }
  // The reference stays good after the lock is released: map entries do not move when others are
  // added, and a loaded folder is not changed again.
  return index;
}

}  // namespace pack
