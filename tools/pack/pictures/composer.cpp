/*
 * Writes one sprite as an SVG that stands alone, with variables filled in, uses replaced by
 * copies, and gradients and the like gathered under new ids. A walk down the source tree copies
 * each element into the output: Draw handles repeats, conditions and errors, Open copies the
 * attributes, and DrawUse brings in parts, people and other sprites, which go through the same
 * walk. A Scope says in which drawing ids are looked up, while the blamed element stays in the
 * sprite's own file. A mistake is reported and its element given up, so one run can report
 * several.
 */
#include "composer.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "ink.h"
#include "variables.h"

namespace pack {
namespace {

using pugi::xml_node;
using Kind = Subject::Kind;
using Names = std::initializer_list<std::string_view>;

// Counted across nested uses and sprites alike, so that a cycle through several files also ends.
constexpr int kDeepestNesting = 48;
constexpr double kMostRepeats = 5000;
constexpr std::string_view kSpritePrefix = "#sprite:";
constexpr std::string_view kPersonPrefix = "#person:";

bool IsOneOf(std::string_view name, Names names) { return std::ranges::count(names, name) != 0; }

// These draw nothing where they stand; they are copied when something refers to them.
bool IsDefinition(xml_node node) {
  return IsOneOf(node.name(), {"defs", "symbol", "linearGradient", "radialGradient", "pattern", "clipPath", "mask",
                               "filter", "marker", "title", "desc", "style"});
}

// Raw format adds no line breaks or indents, so equal trees give equal text. Define relies on that
// to find copies it already has.
std::string Serialise(xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// Overwrites an attribute that is there, as appending a second of the same name would make the XML
// invalid.
void Put(xml_node node, const char* name, const std::string& value) {
  (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

// Removes what it reads, so that attributes meant only for the composer do not reach the output.
std::string Take(xml_node node, const char* name, const char* otherwise = "") {
  std::string value = node.attribute(name).as_string(otherwise);
  node.remove_attribute(name);
  return value;
}

// Stops at the first thing that is not a number: "1,2 x 4" gives two numbers. Callers notice bad
// input by the count.
std::vector<float> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

Box ViewBoxOf(xml_node node) {
  const std::vector<float> box = Numbers(node.attribute("viewBox").value());
  // The width and height are divided by later, so they must be above 0.
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw ValueError("a viewBox=\"0 0 width height\" is needed");
  return {box[0], box[1], box[2], box[3]};
}

std::string Format(const Box& box) {
  return FormatNumber(box.x) + ' ' + FormatNumber(box.y) + ' ' + FormatNumber(box.width) + ' ' +
         FormatNumber(box.height);
}

// A clip path may hold only shapes, but a part arrives wrapped in groups.
void Ungroup(xml_node clip) {
  // Children of a nested group become children of the clip and are met again by this loop, until
  // no group is left. The outer transform goes in front: translate(5 0) around scale(2) becomes
  // "translate(5 0) scale(2)".
  while (xml_node group = clip.child("g")) {
    const std::string outer = group.attribute("transform").value();
    while (xml_node child = group.first_child()) {
      if (!outer.empty()) Put(child, "transform", outer + ' ' + child.attribute("transform").value());
      clip.append_move(child);
    }
    clip.remove_child(group);
  }
}

// Serves for one sprite only, since the output, the definitions and their ids build up in its
// fields. A nested Composer starts from the depth of the one that made it.
class Composer {
 public:
  Composer(const PictureLibrary& library, std::vector<PictureProblem>& problems, int depth = 0)
      : library_(library), problems_(problems), depth_(depth) {}

  SpriteSource Compose(const Subject& subject) {
    home_ = subject.drawing;
    blamed_ = subject.element;
    SpriteSource source;
    source.name = subject.name;
    source.line = home_->LineOf(subject.element);
    source.placeOnly = subject.kind == Kind::kPlace;
    xml_node svg = output_.append_child("svg");
    Put(svg, "xmlns", "http://www.w3.org/2000/svg");
    definitions_ = svg.append_child("defs");
    try {
      const xml_node frame = FrameOf(subject);
      const Box page = ViewBoxOf(frame);
      source.pageWidth = page.width;
      source.pageHeight = page.height;
      source.crop = IsCropped(subject);
      // The subject's own scale wins, then its frame's, then 2.
      source.scale = subject.element.attribute("data-scale").as_float(frame.attribute("data-scale").as_float(2));
      if (const auto slice = subject.element.attribute("data-slice")) {
        const std::vector<float> borders = Numbers(slice.value());
        if (borders.size() != source.slice.size())
          throw ValueError("data-slice needs four borders: left top right bottom");
        std::ranges::copy(borders, source.slice.begin());
      }
      Put(svg, "viewBox", Format(page));
      DrawSubject(subject, svg, /*with_cut_outs=*/false);
    } catch (const ValueError& error) {
      // What was drawn before the error is still serialised, so the caller gets a named source
      // either way and must look at the problems.
      Report(error.what());
    }
    source.svg = Serialise(svg);
    return source;
  }

 private:
  // Where an element's references are looked up, and whether its marked children belong to other sprites.
  struct Scope {
    const Drawing* drawing;
    bool with_cut_outs;
  };

  void Report(const std::string& reason) {
    const int line = home_->LineOf(blamed_);
    // A mistake inside a repeat comes up once a round, but is listed once for its line.
    const auto same = [&](const PictureProblem& known) { return known.line == line && known.reason == reason; };
    if (std::ranges::none_of(problems_, same)) problems_.push_back({line, reason});
  }

  // Each side sees its own ids first, so that a picture's "glow" cannot break the kit's lamps.
  xml_node Find(std::string_view id, const Drawing& drawing) const {
    const xml_node part = library_.FindPart(id);
    const auto own = drawing.ids.find(id);
    // Outside the kit the drawing's id wins, inside it the kit's. Each falls back on the other, so
    // a kit part may refer to something that only the picture defines.
    return own == drawing.ids.end() || (part && in_kit_) ? part : own->second;
  }

  xml_node Require(std::string_view id, const Drawing& drawing) const {
    if (const xml_node part = Find(id, drawing)) return part;
    throw ValueError("neither this file nor the kit has \"#" + std::string(id) + "\"");
  }

  // The element whose viewBox is the sprite's page.
  xml_node FrameOf(const Subject& subject) const {
    if (subject.kind == Kind::kPerson) return Require(subject.view, *subject.drawing);
    xml_node frame = subject.element;
    while (frame != subject.drawing->root && std::string_view(frame.name()) != "symbol") frame = frame.parent();
    return frame;
  }

  bool IsCropped(const Subject& subject) const {
    return subject.kind == Kind::kCutOut || subject.kind == Kind::kPlace || FrameOf(subject).attribute("data-crop");
  }

  void DrawSubject(const Subject& subject, xml_node out, bool with_cut_outs, const Variables* given = nullptr) {
    const Scope scope{subject.drawing, with_cut_outs || subject.kind == Kind::kPlace};
    for (const pugi::xpath_node& style : subject.drawing->root.select_nodes(".//style")) out.append_copy(style.node());

    // The ancestors lend their transforms, clips and variables, but none of their other children.
    std::vector<xml_node> ancestors;
    // Climbs from the subject up to and including the root. A subject that is the root has no
    // ancestors.
    for (xml_node node = subject.element; node != subject.drawing->root;) ancestors.push_back(node = node.parent());
    Variables variables(given);
    std::ranges::reverse(ancestors);
    // Outermost first, each copy inside the last, so transforms nest as in the source and inner
    // declarations come after outer ones.
    for (xml_node ancestor : ancestors) out = Open(ancestor, "g", out, variables, scope);

    if (subject.kind == Kind::kCutOut || subject.kind == Kind::kPlace) {
      // Draw does not look at data-sprite, only DrawChildren does. So the marked element itself is
      // drawn here, though marked children may be left out.
      Draw(subject.element, out, variables, scope);
      if (subject.kind == Kind::kPlace) Reveal(out.last_child());
      return;
    }
    out = Open(subject.element, "g", out, variables, scope);
    // Set once the element's own declarations have been read, and before the children that may ask
    // for it.
    if (subject.kind == Kind::kPerson) variables.Set("face", std::to_string(subject.face));
    DrawChildren(FrameOf(subject), out, variables, scope);
  }

  // A place is measured by its ink, and is often marked with a shape that shows nothing.
  static void Reveal(xml_node shape) {
    for (const char* name : {"opacity", "fill-opacity", "visibility", "display"}) shape.remove_attribute(name);
    // Replaces even fill="none", which would leave no ink to measure. A group keeps the fills of
    // its children.
    if (!shape.first_child()) Put(shape, "fill", "#000");
  }

  // Starts the copy of an element, and adds the variables that it declares.
  xml_node Open(xml_node element, const char* name, xml_node parent, Variables& variables, const Scope& scope) {
    // A <use> is placed in the terms of its surroundings; the variables that it declares are for the part.
    const Variables surroundings = variables;
    const bool is_use = std::string_view(element.name()) == "use";
    // Both declarations come before the attributes, which may use the variables on the same
    // element.
    variables.DeclareDefaults(element.attribute("data-defaults").value());
    const std::string style = variables.Declare(element.attribute("style").value());
    xml_node copy = parent.append_child(name);
    if (!style.empty()) Put(copy, "style", LinkUrls(style, variables, scope));
    // A page turned into a plain group loses its frame, as a <g> has no size or viewBox of its
    // own.
    const bool is_page = IsOneOf(element.name(), {"svg", "symbol"}) && std::string_view(name) == "g";
    for (pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view key = attribute.name();
      // Ids are dropped because a part may be copied many times; what is referred to gets a new id
      // in Define.
      if (key.starts_with("data-") || key.starts_with("xmlns") || IsOneOf(key, {"id", "style"})) continue;
      if (is_page && IsOneOf(key, {"viewBox", "x", "y", "width", "height"})) continue;
      const bool places_part = is_use && IsOneOf(key, {"x", "y", "scale", "rotate", "transform"});
      const std::string value = (places_part ? surroundings : variables).Expand(attribute.value());
      // Both spellings of a link become "href", the only one that the later steps look for.
      Put(copy, key == "xlink:href" ? "href" : attribute.name(), LinkUrls(value, variables, scope));
    }
    return copy;
  }

  void DrawChildren(xml_node element, xml_node out, const Variables& variables, const Scope& scope) {
    for (xml_node child : element.children()) {
      if (child.type() != pugi::node_element) {
        const std::string_view text = child.value();
        // Only a whole "$name" is a variable: a price or a brace in a picture's text is meant as it stands.
        const std::string* value = text.starts_with('$') ? variables.Find(text.substr(1)) : nullptr;
        // A "$name" that no variable answers to stays as it was written.
        out.append_child(pugi::node_pcdata).set_value(value ? value->c_str() : child.value());
      } else if (!IsDefinition(child) && (scope.with_cut_outs || !child.attribute("data-sprite"))) {
        Draw(child, out, variables, scope);
      }
    }
  }

  // Errors end here, so a bad element does not stop its siblings. The depth, the kit flag and the
  // blamed element are put back after an error too.
  void Draw(xml_node element, xml_node out, const Variables& outer, const Scope& scope) {
    const xml_node blamed_before = blamed_;
    // Moves only within the sprite's own file. A mistake deep in a kit part is blamed on the
    // element here that led to it.
    if (element.root() == home_->xml) blamed_ = element;
    const bool was_in_kit = std::exchange(in_kit_, element.root() != scope.drawing->xml);
    ++depth_;
    try {
      if (depth_ > kDeepestNesting) throw ValueError("a part or sprite is drawn inside itself");
      const auto repeat = element.attribute("data-repeat");
      const double count = repeat ? outer.Calculate(repeat.value()) : 1;
      if (count > kMostRepeats) throw ValueError("data-repeat is too large");
      // A fraction is cut off: 2.5 draws rounds 0 and 1. A count below 1 draws nothing.
      for (int i = 0; i + 1 <= count; ++i) {
        // Fresh for each round, so what an element declares reaches neither its siblings nor the
        // next round.
        Variables variables(&outer);
        if (repeat) variables.Set("i", std::to_string(i));
        const auto condition = element.attribute("data-if");
        // Worked out after `i` is set, so a condition can pick rounds: one that comes to the value
        // of i leaves out round 0.
        if (!condition || variables.Calculate(condition.value()) > 0) DrawOnce(element, out, variables, scope);
      }
    } catch (const ValueError& error) {
      Report(error.what());
      // Going on round a cycle would take time exponential in its depth.
      looped_ = looped_ || depth_ > kDeepestNesting;
    }
    --depth_;
    in_kit_ = was_in_kit;
    blamed_ = blamed_before;
  }

  void DrawOnce(xml_node element, xml_node out, Variables& variables, const Scope& scope) {
    if (looped_) return;
    const std::string_view name = element.name();
    if (name == "image") throw ValueError("<image> is not allowed: every picture is drawn here");
    xml_node copy = Open(element, name == "use" ? "g" : element.name(), out, variables, scope);
    if (name == "use") return DrawUse(element, copy, variables, scope);
    if (const std::string link = Take(copy, "href"); !link.empty()) {
      // Such links, as from one gradient to another, must follow the copy to its new id: "#glow"
      // may become "#d0".
      Put(copy, "href", '#' + Define(link.substr(1), variables, scope));
    }
    DrawChildren(element, copy, variables, scope);
  }

  void DrawUse(xml_node use, xml_node group, Variables& variables, const Scope& scope) {
    const std::string link = Take(group, "href");
    if (!link.starts_with('#')) throw ValueError("<use> needs href=\"#name\"");
    // SVG applies the rightmost step first, so the part is scaled, turned, moved by x and y, and
    // only then given its own transform. With x 10 and scale 2, a point at 3 ends at 16.
    std::string transform = Take(group, "transform");
    if (group.attribute("x") || group.attribute("y")) {
      transform += " translate(" + Take(group, "x", "0") + ' ' + Take(group, "y", "0") + ')';
    }
    for (const char* step : {"rotate", "scale"}) {
      if (group.attribute(step)) transform += std::string(" ") + step + '(' + Take(group, step) + ')';
    }
    if (!transform.empty()) Put(group, "transform", transform);

    if (link.starts_with(kSpritePrefix)) {
      DrawSprite(RequireSprite(link.substr(kSpritePrefix.size()), scope), group, variables);
    } else if (link.starts_with(kPersonPrefix)) {
      const Drawing* person = RequireSprite(link.substr(kPersonPrefix.size()), scope).drawing;
      if (!person->IsPerson()) throw ValueError("\"" + link + "\" is not a person");
      // The person's own looks replace the scene's variables, and this element's replace both.
      Variables looks(&variables);
      looks.Declare(person->root.attribute("style").value());
      looks.Declare(use.attribute("style").value());
      // The scope changes to the person's drawing, so ids in the pose are looked up there and not
      // in the scene.
      Draw(Require("person-posed", *person), group, looks, {person, true});
    } else if (!use.attribute("data-optional") || Find(link.substr(1), *scope.drawing)) {
      DrawPart(Require(link.substr(1), *scope.drawing), group, variables, {scope.drawing, true});
    }
  }

  void DrawPart(xml_node part, xml_node group, Variables& variables, const Scope& scope) {
    if (std::string_view(part.name()) != "symbol") return Draw(part, group, variables, scope);
    const xml_node out = part.attribute("viewBox") ? OpenViewport(group, ViewBoxOf(part)) : group;
    // Open runs before DrawChildren is entered, so the children see the defaults that the symbol
    // declares.
    DrawChildren(part, Open(part, "g", out, variables, scope), variables, scope);
  }

  Subject RequireSprite(const std::string& name, const Scope& scope) const {
    // A common picture drawn from a case may still name the case's sprites through the kit's parts.
    for (const Drawing* from : {scope.drawing, home_}) {
      if (const auto subject = library_.FindSprite(name, *from)) return *subject;
    }
    throw ValueError("there is no sprite \"" + name + "\" in this art folder or the common one");
  }

  // The visible part is the viewBox on the <use> if there is one, else the ink of a cropped
  // sprite, else the whole page.
  void DrawSprite(const Subject& subject, xml_node group, const Variables& variables) {
    Box box = ViewBoxOf(FrameOf(subject));
    if (group.attribute("viewBox")) {
      box = ViewBoxOf(group);
    } else if (IsCropped(subject)) {
      std::vector<PictureProblem> reported_with_its_own_file;
      // Passing on the depth lets a sprite that contains itself be caught while it is being
      // measured.
      Composer measurer(library_, reported_with_its_own_file, depth_);
      SpriteSource alone = measurer.Compose(subject);
      looped_ = measurer.looped_;
      if (looped_) throw ValueError("a part or sprite is drawn inside itself");
      // At scale 1 the ink is measured in the page's own units. Its place counts from the page's
      // corner, hence the sum below: a page from -50 with ink at 10 gives -40.
      alone.scale = 1;
      const Ink ink = DrawInk(alone);
      if (!ink.error.empty()) throw ValueError(subject.name + ": " + ink.error);
      box = {box.x + ink.place.x, box.y + ink.place.y, ink.place.width, ink.place.height};
    }
    // A sprite keeps its own colours, but sheds its backing: it is now part of another picture.
    Variables given;
    // `given` has no outer variables, so nothing else from the surroundings reaches the sprite.
    given.Set("backing", variables.Find("backing") ? *variables.Find("backing") : "0");
    DrawSubject(subject, OpenViewport(group, box), /*with_cut_outs=*/true, &given);
  }

  // Fits `box` into the width and height that the group took from its <use>.
  static xml_node OpenViewport(xml_node group, const Box& box) {
    const float width = group.attribute("width").as_float(), height = group.attribute("height").as_float();
    // A missing side follows the one given: a box of 200 by 100 with width 50 becomes 25 high.
    // With neither, the box keeps its size.
    const float scale = width > 0 ? width / box.width : height > 0 ? height / box.height : 1;
    xml_node viewport = group.append_child("svg");
    Put(viewport, "viewBox", Format(box));
    Put(viewport, "width", FormatNumber(width > 0 ? width : box.width * scale));
    Put(viewport, "height", FormatNumber(height > 0 ? height : box.height * scale));
    Put(viewport, "preserveAspectRatio", Take(group, "preserveAspectRatio", "xMidYMid meet"));
    // The inner <svg> has taken these over, and a group has no use for them.
    for (const char* name : {"viewBox", "width", "height"}) group.remove_attribute(name);
    return viewport;
  }

  std::string LinkUrls(std::string value, const Variables& variables, const Scope& scope) {
    constexpr std::string_view kOpening = "url(#";
    for (size_t at = 0; (at = value.find(kOpening, at)) != value.npos;) {
      // The search goes on from the new id, which holds no "url(#" itself, so the loop moves
      // forward each time.
      at += kOpening.size();
      const size_t length = value.find(')', at) - at;
      value.replace(at, length, Define(value.substr(at, length), variables, scope));
    }
    return value;
  }

  // Copies a gradient, pattern, clip or the like with the variables now in force; equal copies share one id.
  std::string Define(const std::string& id, const Variables& variables, const Scope& scope) {
    // Drawn apart first, because only the finished text shows whether an equal copy exists.
    // Anything it refers to is defined on the way and gets its id earlier.
    pugi::xml_document scratch;
    Draw(Require(id, *scope.drawing), scratch, variables, {scope.drawing, true});
    const xml_node copy = scratch.first_child();
    if (std::string_view(copy.name()) == "clipPath") Ungroup(copy);
    // The copy has no id yet, so the text depends on its content alone. One glow used twice in red
    // is d0 both times, and in blue it becomes d1.
    const auto [known, added] = defined_.try_emplace(Serialise(copy), 'd' + std::to_string(defined_.size()));
    if (added && copy) Put(definitions_.append_copy(copy), "id", known->second);
    return known->second;
  }

  const PictureLibrary& library_;
  std::vector<PictureProblem>& problems_;
  int depth_;
  // Once set, DrawOnce returns at once, so the rest of the sprite is left undrawn.
  bool looped_ = false;
  bool in_kit_ = false;
  const Drawing* home_ = nullptr;
  // Must lie in home_, since Report asks that drawing for its line.
  xml_node blamed_;
  pugi::xml_document output_;
  xml_node definitions_;
  std::map<std::string, std::string> defined_;
};

}  // namespace

SpriteSource Compose(const Subject& subject, const PictureLibrary& library, std::vector<PictureProblem>& problems) {
  // Each call starts with an empty Composer, so ids begin at d0 again; only the list of problems
  // carries over.
  return Composer(library, problems).Compose(subject);
}

}  // namespace pack
