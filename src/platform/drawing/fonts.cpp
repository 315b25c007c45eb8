/*
 * Builds one font configuration and one Pango context on first use and shares them for the life of
 * the process behind a recursive mutex. A Fonts object is the lock on that state: making one locks
 * it, destroying it unlocks it, and Context and FileOf read the shared library in between.
 * Families and CjkFamily merely build names, so they need no lock.
 */
#include "platform/drawing/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <memory>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig stores offsets in place of pointers, so LeakSanitizer takes what it still holds for lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace platform {
namespace {

// EB Garamond's bold is an unfinished draft with few letters, so the regular is thickened instead.
constexpr char kConfiguration[] = R"(<fontconfig>
  <dir>/usr/share/fonts</dir> <dir>/usr/local/share/fonts</dir> <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir> <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont><rejectfont><glob>*/EBGaramond12-Bold*</glob><glob>*/EBGaramond08*</glob></rejectfont></selectfont>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden"><bool>true</bool></edit>
  </match>
</fontconfig>)";

// The member initialisers run before the constructor's body, so the configuration and the map
// already exist when it fills them in.
struct Library {
  Library() {
    FcConfigParseAndLoadFromMemory(configuration, reinterpret_cast<const FcChar8*>(kConfiguration), FcTrue);
    // The directories to scan come from the parsed text, so the parse goes first. Without the call
    // after this one, Pango would look fonts up in Fontconfig's default configuration.
    FcConfigBuildFonts(configuration);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), configuration);
    context = pango_font_map_create_context(map);

    // Unhinted, so that a layout is the same at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
  }

  std::recursive_mutex mutex;
  FcConfig* configuration = FcConfigCreate();
  PangoFontMap* map = pango_cairo_font_map_new();
  PangoContext* context = nullptr;
};

// Never destroyed: layouts may outlive any static.
Library& TheLibrary() {
  // The language runs this initialiser once, even when several threads arrive together.
  static Library* const library = std::make_unique<Library>().release();
  return *library;
}

}  // namespace

// The mutex is recursive so that a thread already holding a Fonts can call code that makes its
// own, as ShapedText does.
Fonts::Fonts() : lock_(TheLibrary().mutex) {}

PangoContext* Fonts::Context() const { return TheLibrary().context; }

std::string Fonts::Families(const std::string& language) { return "EB Garamond," + CjkFamily(language); }

std::string Fonts::CjkFamily(const std::string& language) {
  const char* variant = language == "ja" ? "JP" : language == "ko" ? "KR" : language == "zh-tw" ? "TC" : "SC";
  return std::string("Noto Serif CJK ") + variant;
}

std::string Fonts::FileOf(const std::string& family) const {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())), FcPatternDestroy);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern found(FcFontMatch(TheLibrary().configuration, wanted.get(), &result), FcPatternDestroy);
  const auto field = [&](const char* name) -> std::string {
    FcChar8* value = nullptr;
    // The string belongs to the pattern, so it is copied out before `found` goes.
    return found && FcPatternGetString(found.get(), name, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value)
                                                                                      : "";
  };
  // Fontconfig answers with the nearest font it has, not with nothing, so a different family name
  // means that the wanted one is absent.
  return field(FC_FAMILY) == family ? field(FC_FILE) : "";
}

}  // namespace platform
