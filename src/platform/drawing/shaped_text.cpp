/*
 * Lays out a styled text once with Pango, in units of its own, then draws it at whatever scale is
 * asked for or tells which parts of a box show its first characters. The constructor takes out the
 * tags, turns spans and language rules into Pango attributes, and records a box and a baseline for
 * each line. Rasterise and PartsShowing work from those records together with the Pango layout, so
 * `lines_` must keep the number and order of Pango's own lines.
 */
#include "platform/drawing/shaped_text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/drawing/fonts.h"
#include "platform/drawing/markup.h"

namespace platform {
namespace {

using Kind = MarkedText::Span::Kind;

// Where the baseline lies below the top of the em, so that a line looks centred in its box.
constexpr float kLatinBaseline = 0.79F;
constexpr float kCjkBaseline = 0.86F;
constexpr float kOverhangEms = 0.35F;
// Garamond's hairlines fade at screen sizes; a thin outline gives them back.
constexpr double kOutlinePixels = 0.3;
constexpr float kLongestSidePixels = 4096;
constexpr float kLargestSize = 1000;
// Pango counts in whole 1/1024ths of a unit held in an int, so this width is 102,400,000 there,
// well within range.
constexpr float kWidestLine = 100'000;

int ToPango(float units) { return pango_units_from_double(units); }
float FromPango(int units) { return static_cast<float>(pango_units_to_double(units)); }

// Gathers attributes and hands them to the layout when it is destroyed, so it must go out of scope
// before the layout is measured. The layout takes its own reference to the list, hence the unref.
class Attributes {
 public:
  explicit Attributes(PangoLayout* layout) : layout_(layout) {}
  ~Attributes() {
    pango_layout_set_attributes(layout_, list_);
    pango_attr_list_unref(list_);
  }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;

  // Takes ownership of the attribute. The range is in bytes, with `end` left out, and by default
  // covers the whole text.
  void Add(PangoAttribute* attribute, std::size_t begin = 0, std::size_t end = G_MAXUINT) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list_, attribute);
  }

 private:
  PangoLayout* layout_;
  PangoAttrList* list_ = pango_attr_list_new();
};

void AddSpans(const MarkedText& text, Attributes& attributes) {
  for (const MarkedText::Span& span : text.spans) {
    const auto add = [&](PangoAttribute* attribute) { attributes.Add(attribute, span.begin, span.end); };
    // Multiplying by 0x101 stretches 8 bits over Pango's 16, so that 0xFF becomes 0xFFFF and 0x80
    // becomes 0x8080.
    const auto channel = [&](int shift) { return static_cast<guint16>((span.value >> shift & 0xFF) * 0x101); };
    if (span.kind == Kind::kBold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (span.kind == Kind::kItalic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (span.kind == Kind::kSize) add(pango_attr_size_new_absolute(ToPango(static_cast<float>(span.value))));
    if (span.kind == Kind::kColor) {
      add(pango_attr_foreground_new(channel(24), channel(16), channel(8)));
      add(pango_attr_foreground_alpha_new(channel(0)));
    }
  }
}

// Lines may break only between words, and with `at_dots` after the dot that joins the parts of a name as well; the
// dot stays with the part before it.
void KeepWordsWhole(const std::string& text, bool at_dots, Attributes& attributes) {
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
    // The space or newline is left out of both ranges, so a line can still break there: "ab cd"
    // gives bytes 0 to 2 and 3 to 5. After a dot there is no gap: in "A・B" the dot takes bytes 1
    // to 3, so the ranges are 0 to 4 and 4 to 5, and the break falls on the seam.
    std::size_t next = end + 1;
    for (const std::string_view dot : {"・", "·"}) {
      const std::size_t at = at_dots ? text.find(dot, begin) : text.npos;
      // Each dot found sooner pulls `end` back, so the nearest one wins whichever kind it is. A
      // dot that is not found gives npos, which is never below `end`.
      if (at < end) next = end = at + dot.size();
    }
    attributes.Add(pango_attr_allow_breaks_new(FALSE), begin, end);
    begin = next;
  }
}

void AddLanguageRules(const std::string& text, const TextStyle& style, Attributes& attributes) {
  const std::string& language = style.language;
  attributes.Add(pango_attr_language_new(pango_language_from_string(language.c_str())));
  // Pango may otherwise draw a hyphen, which the text does not contain, where a line breaks inside
  // a word.
  attributes.Add(pango_attr_insert_hyphens_new(FALSE));
  // Counters, times and codes need digits of one height, and an old-style 1 reads as an I.
  attributes.Add(pango_attr_font_features_new("lnum=1"));
  // Korean breaks between words, not between syllables.
  if (language == "ko" || style.wholeWords) KeepWordsWhole(text, style.wholeWords, attributes);
  if (language != "en" && language != "ko") {
    // Garamond has these marks too, but Chinese and Japanese want them full width and centred.
    const std::string family = Fonts::CjkFamily(language);
    for (const std::string_view mark : {"…", "—", "“", "”", "‘", "’", "·"}) {
      // Going on from the mark's second byte is enough, since in UTF-8 no character can match from
      // the middle of another.
      for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + 1)) {
        attributes.Add(pango_attr_family_new(family.c_str()), at, at + mark.size());
      }
    }
  }
}

void SetFont(PangoLayout* layout, const TextStyle& style, float size) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, Fonts::Families(style.language).c_str());
  // An absolute size is in the layout's own units, not in points, so the screen's resolution does
  // not alter it.
  pango_font_description_set_absolute_size(font, ToPango(size));
  if (style.bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  if (style.italic) pango_font_description_set_style(font, PANGO_STYLE_ITALIC);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

// Pango keeps with each run the attributes that play no part in shaping, colours among them.
const PangoAttribute* FindAttribute(const PangoGlyphItem& run, PangoAttrType type) {
  for (const GSList* link = run.item->analysis.extra_attrs; link; link = link->next) {
    const auto* attribute = static_cast<const PangoAttribute*>(link->data);
    if (attribute->klass->type == type) return attribute;
  }
  return nullptr;
}

void SetColor(cairo_t* cairo, const PangoGlyphItem& run, Color plain) {
  constexpr double kFull = 0xFFFF;
  const auto* color = reinterpret_cast<const PangoAttrColor*>(FindAttribute(run, PANGO_ATTR_FOREGROUND));
  const auto* alpha = reinterpret_cast<const PangoAttrInt*>(FindAttribute(run, PANGO_ATTR_FOREGROUND_ALPHA));
  // AddSpans adds the colour and its alpha as a pair over the same bytes, so a tagged run carries
  // both.
  if (color && alpha) {
    const PangoColor& rgb = color->color;
    cairo_set_source_rgba(cairo, rgb.red / kFull, rgb.green / kFull, rgb.blue / kFull, alpha->value / kFull);
  } else {
    cairo_set_source_rgb(cairo, plain.r, plain.g, plain.b);
  }
}

// Cairo keeps the outline of every glyph for each size that it has drawn it at. Texts shrink to fit their boxes, so
// nearly every text has a size of its own, and those outlines would pile up screen after screen; one size, scaled,
// keeps one outline a glyph. Without hinting the outlines scale exactly.
constexpr double kOutlineSize = 256;

// Adds the run's outlines to the path, with the run's origin at the current point. `outliner` is a scratch context.
void AddOutlines(cairo_t* cairo, cairo_t* outliner, PangoFont* font, PangoGlyphString* glyphs) {
  cairo_scaled_font_t* scaled =
      PANGO_IS_CAIRO_FONT(font) ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
  cairo_matrix_t matrix{};
  if (scaled && cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS) {
    cairo_scaled_font_get_font_matrix(scaled, &matrix);
  }
  // The root of the determinant is the font's size even when the matrix slants the letters: 24
  // across and down gives the root of 576, which is 24. A font with no usable scaled font leaves
  // the matrix at zero, and the size of 0 sends it to Pango's own path below.
  const double size = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
  const std::span<const PangoGlyphInfo> infos(glyphs->glyphs, static_cast<std::size_t>(glyphs->num_glyphs));
  const bool unknown =
      std::ranges::any_of(infos, [](const PangoGlyphInfo& info) { return info.glyph & PANGO_GLYPH_UNKNOWN_FLAG; });
  // Pango draws a box for a missing glyph.
  if (!(size > 0) || unknown) return pango_cairo_glyph_string_path(cairo, font, glyphs);

  // For text smaller than 256 this enlarges: at size 24 it is about 10.67. The matrix is scaled as
  // a whole, so a slant is kept.
  const double shrink = kOutlineSize / size;
  cairo_matrix_scale(&matrix, shrink, shrink);
  cairo_set_font_face(outliner, cairo_scaled_font_get_font_face(scaled));
  cairo_set_font_matrix(outliner, &matrix);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_scaled_font_get_font_options(scaled, options);
  cairo_set_font_options(outliner, options);
  cairo_font_options_destroy(options);

  std::vector<cairo_glyph_t> placed;
  int x = 0;
  // The pen position is summed in Pango's whole units and converted for each glyph, so rounding
  // errors do not build up. An empty glyph adds no outline but still moves the pen.
  for (const PangoGlyphInfo& info : infos) {
    if (info.glyph != PANGO_GLYPH_EMPTY) {
      placed.push_back({info.glyph, pango_units_to_double(x + info.geometry.x_offset) * shrink,
                        pango_units_to_double(info.geometry.y_offset) * shrink});
    }
    x += info.geometry.width;
  }
  // Drops the outlines of the run before, since the scratch context is shared by all runs.
  cairo_new_path(outliner);
  cairo_glyph_path(outliner, placed.data(), static_cast<int>(placed.size()));
  cairo_path_t* path = cairo_copy_path(outliner);
  double origin_x = 0;
  double origin_y = 0;
  // The caller's cairo_move_to set this point. It has to be read before the transformation
  // changes, while it is still in layout units.
  cairo_get_current_point(cairo, &origin_x, &origin_y);
  cairo_save(cairo);
  cairo_translate(cairo, origin_x, origin_y);
  // Brings the outlines back to their true size: an advance of 12 units at size 24 was placed at
  // 128, and returns to 12. The restore below undoes the transformation but not the path.
  cairo_scale(cairo, 1 / shrink, 1 / shrink);
  cairo_append_path(cairo, path);
  cairo_restore(cairo);
  cairo_path_destroy(path);
}

}  // namespace

// Holds the Pango lock from the making of the layout to the end. Sizes of 1 or less become 1, and
// large ones stop at kLargestSize.
ShapedText::ShapedText(const TextStyle& style) : color_(style.color) {
  const MarkedText text(style.text);
  const float size = style.size > 1 ? std::min(style.size, kLargestSize) : 1;
  const Fonts fonts;
  layout_ = pango_layout_new(fonts.Context());
  pango_layout_set_text(layout_, text.plain.data(), static_cast<int>(text.plain.size()));
  pango_layout_set_auto_dir(layout_, FALSE);
  // Breaks between words, and inside a word only when it is too wide for a line. Without a wrap
  // width, only the text's own line breaks start a new line.
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  if (style.wrapWidth > 0) pango_layout_set_width(layout_, ToPango(std::min(style.wrapWidth, kWidestLine)));
  SetFont(layout_, style, size);
  {
    // The inner block ends this object's life, and so applies the attributes, before the glyph
    // count below makes Pango lay the text out.
    Attributes attributes(layout_);
    AddLanguageRules(text.plain, style, attributes);
    AddSpans(text, attributes);
  }
  has_missing_glyphs_ = pango_layout_get_unknown_glyphs_count(layout_) > 0;

  int breaks = 0;
  const PangoLogAttr* breakable = pango_layout_get_log_attrs_readonly(layout_, &breaks);
  const char* plain = pango_layout_get_text(layout_);

  const float baseline = style.language == "en" ? kLatinBaseline : kCjkBaseline;
  for (const GSList* link = pango_layout_get_lines_readonly(layout_); link; link = link->next) {
    auto* line = static_cast<PangoLayoutLine*>(link->data);
    // Pango gives a line's start in bytes but its break attributes per character, so the index has
    // to be converted.
    const glong at = g_utf8_pointer_to_offset(plain, plain + line->start_index);
    // A later line that starts where no break is allowed was split inside a word.
    if (line->start_index > 0 && at < breaks && !breakable[at].is_line_break) breaks_words_ = true;
    // The largest size tag that touches a line sets its em, which never falls below the style's
    // own size. With size 20, a <size=30> in the line and a line height of 1.2, the line is 36
    // high, and its Latin baseline lies 3 + 30 * 0.79 = 26.7 below its top.
    float em = size;
    for (const MarkedText::Span& span : text.spans) {
      const bool in_line =
          std::cmp_less(span.begin, line->start_index + line->length) && std::cmp_greater(span.end, line->start_index);
      if (span.kind == Kind::kSize && in_line) em = std::max(em, static_cast<float>(span.value));
    }
    PangoRectangle extents{};
    // Only the width is taken from Pango. The height comes from the em, so a fallback font with
    // taller metrics does not push the lines apart.
    pango_layout_line_get_extents(line, nullptr, &extents);
    const float height = em * style.lineHeight;
    lines_.push_back({.box = {{0, size_.y}, {FromPango(extents.width), size_.y + height}},
                      .baseline = size_.y + (height - em) / 2 + em * baseline});
    size_ = {std::max(size_.x, lines_.back().box.max.x), size_.y + height};
    overhang_ = std::max(overhang_, em * kOverhangEms);
  }
  // Alignment waits for a second pass because it is relative to the widest line, known only now.
  // With a widest line of 100, a centred line of 60 moves from 0–60 to 20–80.
  const float share = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Centre ? 0.5F : 1;
  for (Line& line : lines_) {
    line.box.min.x = (size_.x - line.box.max.x) * share;
    line.box.max.x += line.box.min.x;
  }
}

ShapedText::~ShapedText() {
  // Releasing the layout touches the shared Pango context, so the lock is needed here too.
  const Fonts fonts;
  g_object_unref(layout_);
}

ShapedText::Raster ShapedText::Rasterise(float scale) const {
  if (size_.x <= 0 || size_.y <= 0) return {};
  // A page too long for one texture loses some sharpness rather than its end.
  scale = std::min(scale, (kLongestSidePixels - 4) / (std::max(size_.x, size_.y) + 2 * overhang_));
  // Rounding up the size and the two margins adds less than three pixels, which the 4 held back
  // above covers. A whole margin also puts the text's origin on a pixel's edge.
  const float margin = std::ceil(overhang_ * scale);
  const Vec2 pixels{std::ceil(size_.x * scale) + 2 * margin, std::ceil(size_.y * scale) + 2 * margin};
  const Vec2 corner{-margin, -margin};
  // The second member places the bitmap in layout units, with the margin outside the text. At
  // scale 2, a text of 100 by 24 with an overhang of 7 gives 228 by 76 pixels, placed from (-7,
  // -7) to (107, 31).
  Raster raster{Bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y)),
                {corner / scale, (corner + pixels) / scale}};

  Bitmap& bitmap = raster.bitmap;
  // Cairo draws straight into the bitmap's memory, so the pixels must stay where they are until
  // the surface is destroyed below.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4);
  cairo_t* cairo = cairo_create(surface);
  // Unbounded, since Cairo leaves out of a path the glyphs that fall outside the surface.
  cairo_surface_t* scratch = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* outliner = cairo_create(scratch);
  // The margin is in pixels, so it is applied before the scale. From here on coordinates are in
  // layout units, which is why the line width is divided by the scale.
  cairo_translate(cairo, margin, margin);
  cairo_scale(cairo, scale, scale);
  cairo_set_line_width(cairo, kOutlinePixels / scale);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_BEVEL);
  const GSList* link = pango_layout_get_lines_readonly(layout_);
  for (const Line& line : lines_) {
    // Runs start at whatever fraction the advances reach, but the baseline is rounded to a whole
    // pixel: 26.7 at scale 1.5 is 40.05, drawn at 40.
    float x = line.box.min.x;
    for (const GSList* runs = static_cast<PangoLayoutLine*>(link->data)->runs; runs; runs = runs->next) {
      const PangoGlyphItem& run = *static_cast<PangoGlyphItem*>(runs->data);
      {
        // Only the outlines come from Pango; filling them, the slow part, leaves it free for others.
        const Fonts fonts;
        // As outlines, since Cairo puts ready-made glyphs on whole pixels, which spoils the spacing.
        cairo_move_to(cairo, x, std::round(line.baseline * scale) / scale);
        AddOutlines(cairo, outliner, run.item->analysis.font, run.glyphs);
        SetColor(cairo, run, color_);
        x += FromPango(pango_glyph_string_get_width(run.glyphs));
      }
      // The fill keeps the path for the outline; the stroke then clears it, so the next run starts
      // with an empty one.
      cairo_fill_preserve(cairo);
      cairo_stroke(cairo);
    }
    link = link->next;
  }
  cairo_destroy(outliner);
  cairo_surface_destroy(scratch);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return raster;
}

// Gives the parts of `box` that cover the first `characters` characters, for showing a text bit by
// bit. A negative count, or one that reaches the end, gives the whole box, and 0 gives no parts.
std::vector<Rect> ShapedText::PartsShowing(int characters, const Rect& box) const {
  if (characters < 0) return {box};
  const Fonts fonts;
  if (characters >= pango_layout_get_character_count(layout_)) return {box};
  const char* text = pango_layout_get_text(layout_);
  int line = 0;
  int x = 0;
  // Asks for the leading edge of the first hidden character, which is where the visible part of
  // its line ends. If that character starts a line, `x` is 0 and only the lines above show.
  pango_layout_index_to_line_x(layout_, static_cast<int>(g_utf8_offset_to_pointer(text, characters) - text), FALSE,
                               &line, &x);
  const Rect& last = lines_.at(line).box;
  // The first and last lines reach to the box's own edges, so that strokes beyond the line boxes
  // are not cut off.
  const float top = line == 0 ? box.min.y : last.min.y;
  const float bottom = line + 1 == std::ssize(lines_) ? box.max.y : last.max.y;
  std::vector<Rect> parts;
  if (line > 0) parts.push_back({box.min, {box.max.x, top}});
  if (x > 0) parts.push_back({{box.min.x, top}, {last.min.x + FromPango(x), bottom}});
  return parts;
}

std::shared_ptr<const TextLayout> LayOutText(const TextStyle& style) { return std::make_shared<ShapedText>(style); }

// Laying out a throwaway word builds the shared font library, so the first real text does not have
// to wait for the font scan.
void LoadFonts() { LayOutText({.text = "Casebook"}); }

}  // namespace platform
