/*
 * Lays out paragraphs with Pango and paints them with Cairo. Measuring, caret queries and
 * rasterising all build their layout through `LayOut`, so they agree on where the letters are.
 * Layouts are made afresh for each call; what is kept is the context, the fonts for `CanDraw` and
 * a limited number of measured sizes. Results are relative to the top left corner of the text's
 * logical box, with y down.
 */
#include "engine/drawing/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <unordered_map>
#include <vector>

#include "engine/drawing/color_tags.h"
#include "engine/drawing/owned.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links what it keeps by offsets instead of pointers, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine::typesetter {
namespace {

constexpr char kFamilies[] = "Play,WenQuanYi Micro Hei";
// The limit for one generation; with two of them, up to 2048 sizes are remembered.
constexpr size_t kRememberedSizes = 1024;
/// Cairo puts letters on whole pixels. Drawing larger and halving keeps their spacing even.
constexpr int kOversampling = 2;

using Layout = Owned<PangoLayout, g_object_unref>;

// Pango counts in 1024ths, so 28 becomes 28672. The upper limit keeps the product within an int,
// and negative lengths become 0.
int ToPango(float length) { return static_cast<int>(std::clamp(length, 0.f, 1e6f) * PANGO_SCALE); }
float FromPango(int length) { return static_cast<float>(length) / PANGO_SCALE; }

/// Nothing is fitted to a pixel grid, so that one layout serves every scale.
PangoContext* MakeContext() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, false);
  // A fixed language keeps the choice of fonts from following the machine's locale.
  pango_context_set_language(context, pango_language_from_string("en"));
  return context;
}

std::string ValidUtf8(const std::string& text) {
  const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  return valid.get();
}

void SetText(PangoLayout* layout, const Paragraph& paragraph, bool withColors) {
  // Invalid bytes are replaced before the tags are parsed. A replacement can differ in length, so
  // doing it afterwards would shift the text under the spans' byte offsets.
  TaggedText text{.plain = ValidUtf8(paragraph.text)};
  if (paragraph.colorTags) text = TaggedText::Parse(text.plain);
  pango_layout_set_text(layout, text.plain.c_str(), -1);

  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  // Keeps Pango from adding a hyphen where it breaks a word.
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
  // The tags are already stripped by now, so the layout has the same letters with or without
  // colours.
  if (!withColors) text.spans.clear();
  for (const auto& span : text.spans) {
    // Widens 8 bits to 16 by repeating the byte: 0x80 becomes 0x8080, and 0xff becomes 0xffff.
    const auto channel = [&](int shift) { return static_cast<guint16>((span.rgba >> shift & 0xff) * 0x101); };
    // To Pango an alpha of 0 means "not set".
    for (PangoAttribute* attribute : {pango_attr_foreground_new(channel(24), channel(16), channel(8)),
                                      pango_attr_foreground_alpha_new(std::max<guint16>(channel(0), 1))}) {
      attribute->start_index = span.begin;
      attribute->end_index = span.end;
      // The list takes ownership of the attribute, so it is not freed here.
      pango_attr_list_insert(attributes.get(), attribute);
    }
  }
  pango_layout_set_attributes(layout, attributes.get());
}

PangoContext* Context() {
  static PangoContext* const context = MakeContext();
  return context;
}

Layout LayOut(const Paragraph& paragraph, bool withColors = true) {
  Layout layout(pango_layout_new(Context()));

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family_static(font.get(), kFamilies);
  pango_font_description_set_weight(font.get(), paragraph.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in layout units rather than points, so the screen's resolution does not
  // affect it.
  pango_font_description_set_absolute_size(font.get(), ToPango(std::max(paragraph.fontSize, 1.f)));
  pango_layout_set_font_description(layout.get(), font.get());

  // Indexed by the paragraph's alignment, so the order has to match that enumeration.
  constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(paragraph.align)]);
  if (paragraph.lineSpacing != 1) pango_layout_set_line_spacing(layout.get(), paragraph.lineSpacing);
  // A negative width means no limit. Otherwise lines break between words, and inside a word only
  // where it is too long for a line.
  if (paragraph.width >= 0) {
    pango_layout_set_width(layout.get(), ToPango(paragraph.width));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  if (paragraph.cutHeight >= 0) {
    // Pango reads a negative height as a number of lines for each paragraph of the text. A text
    // with line feeds would therefore keep one line for each, which is why `Text` replaces them
    // before cutting. A positive height keeps the lines that it can hold, but at least one.
    constexpr int kOneLineEach = -1;
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_height(layout.get(), paragraph.cutHeight > 0 ? ToPango(paragraph.cutHeight) : kOneLineEach);
  }
  SetText(layout.get(), paragraph, withColors);
  return layout;
}

// The logical box, which covers whole line heights whatever the letters are. Its corner need not
// be at zero: a text 120 wide, centred in a width of 200, starts at x = 40. Callers subtract the
// corner.
PangoRectangle Extent(const Layout& layout) {
  PangoRectangle extent;
  pango_layout_get_extents(layout.get(), nullptr, &extent);
  return extent;
}

// Leaves out the other fields. Paragraphs that differ only in those share a hash and are told
// apart by comparison.
struct ParagraphHash {
  size_t operator()(const Paragraph& paragraph) const {
    const std::hash<float> hash;
    return std::hash<std::string>{}(paragraph.text) ^ hash(paragraph.fontSize) * 31 ^ hash(paragraph.width);
  }
};

}  // namespace

glm::vec2 Measure(const Paragraph& paragraph) {
  // Two generations: what is asked for again moves to the young one, and the old one is dropped whole.
  static std::unordered_map<Paragraph, glm::vec2, ParagraphHash> young, old;
  if (const auto found = young.find(paragraph); found != young.end()) return found->second;

  glm::vec2 size;
  if (const auto found = old.find(paragraph); found != old.end()) {
    size = found->second;
  } else {
    const PangoRectangle extent = Extent(LayOut(paragraph));
    size = {FromPango(extent.width), FromPango(extent.height)};
  }
  // When the young generation is full, it becomes the old one, and sizes not asked for since the
  // last swap are forgotten. The size was copied out beforehand, so losing its old entry does not
  // matter.
  if (young.size() == kRememberedSizes) {
    old.swap(young);
    young.clear();
  }
  return young[paragraph] = size;
}

// Asks only the fonts loaded for the listed families, at normal weight, and not others that Pango
// might fall back on.
bool CanDraw(char32_t character) {
  // The font that each family loads here, which may stand in for it where it is not installed. Kept like the context.
  static const std::vector<PangoFont*>& fonts = *[] {
    auto* loaded = new std::vector<PangoFont*>;
    const Owned<char*, g_strfreev> families(g_strsplit(kFamilies, ",", -1));
    for (char** family = families.get(); *family; ++family) {
      const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
      pango_font_description_set_family(font.get(), *family);
      pango_font_description_set_absolute_size(font.get(), ToPango(Paragraph{}.fontSize));
      if (PangoFont* found = pango_font_map_load_font(pango_cairo_font_map_get_default(), Context(), font.get())) {
        loaded->push_back(found);
      }
    }
    return loaded;
  }();
  return std::ranges::any_of(fonts, [&](PangoFont* font) { return pango_font_has_char(font, character); });
}

glm::vec2 CaretPosition(const Paragraph& paragraph, size_t index) {
  const Layout layout = LayOut(paragraph);
  const char* text = pango_layout_get_text(layout.get());
  // An index past the end gives the caret after the last character.
  index = std::min<size_t>(index, pango_layout_get_character_count(layout.get()));
  PangoRectangle caret;
  // Pango counts bytes while callers count characters: after a leading "é", index 1 is byte 2.
  pango_layout_get_cursor_pos(layout.get(), g_utf8_offset_to_pointer(text, index) - text, &caret, nullptr);
  const PangoRectangle extent = Extent(layout);
  return {FromPango(caret.x - extent.x), FromPango(caret.y - extent.y)};
}

// The reverse of `CaretPosition`. Pango names the character under the point, and `trailing` moves
// past it when the point is on its far half: the far half of the third character gives 2 + 1 = 3.
size_t IndexAt(const Paragraph& paragraph, glm::vec2 point) {
  const Layout layout = LayOut(paragraph);
  const PangoRectangle extent = Extent(layout);
  int byte = 0;
  int trailing = 0;
  pango_layout_xy_to_index(layout.get(), ToPango(point.x + FromPango(extent.x)), ToPango(point.y + FromPango(extent.y)),
                           &byte, &trailing);
  const char* text = pango_layout_get_text(layout.get());
  return g_utf8_pointer_to_offset(text, text + byte) + trailing;
}

// Room on each side, in raster pixels, for ink outside the logical box. A font size of 28 with an
// outline of 2 at scale 1.5 needs 5.5 * 1.5 = 8.25, so 9, plus 1 makes 10. `Text` uses the same
// number to place the bitmap, so both have to change together.
int Margin(const Paragraph& paragraph, const Ink& ink) {
  return 1 + static_cast<int>(std::ceil((paragraph.fontSize / 8 + ink.outline) * ink.scale));
}

Bitmap Rasterise(const Paragraph& paragraph, const Ink& ink) {
  // An outline ignores the tagged colours, so that its tint alone decides how it looks.
  const Layout layout = LayOut(paragraph, ink.outline == 0);
  const PangoRectangle extent = Extent(layout);
  const int margin = Margin(paragraph, ink);
  const glm::ivec2 size = glm::ceil(glm::vec2(FromPango(extent.width), FromPango(extent.height)) * ink.scale);

  // A text of 100 x 40 pixels with a margin of 10 is painted at 240 x 120 and returned at 120 x
  // 60.
  Bitmap large((size + 2 * margin) * kOversampling);
  // Cairo paints straight into the bitmap's memory, so `large` has to outlive the surface and must
  // not be resized meanwhile.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(large.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          large.size.x, large.size.y, large.Stride()));
  const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));

  // With the first baseline on a pixel's edge, the feet of the letters are sharp.
  const float baseline = FromPango(pango_layout_get_baseline(layout.get()) - extent.y) * ink.scale;
  cairo_scale(pen.get(), kOversampling, kOversampling);
  // Cairo applies the latest transform first: letters are scaled by the ink, shifted by the margin
  // and then doubled. A baseline at 20.3 is moved up by 0.3 to land on 20.
  cairo_translate(pen.get(), margin, margin + std::round(baseline) - baseline);
  cairo_scale(pen.get(), ink.scale, ink.scale);
  cairo_move_to(pen.get(), -FromPango(extent.x), -FromPango(extent.y));
  const auto channel = [&](int shift) { return (ink.rgb >> shift & 0xff) / 255.0; };
  cairo_set_source_rgb(pen.get(), channel(16), channel(8), channel(0));

  if (ink.outline > 0) {
    pango_cairo_layout_path(pen.get(), layout.get());
    // The stroke is centred on the letters' edge and half of it falls inside, so twice the width
    // leaves the full outline outside. The fill then closes the middle, which is why the path is
    // preserved.
    cairo_set_line_width(pen.get(), 2 * ink.outline);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(pen.get());
    cairo_fill(pen.get());
  } else {
    pango_cairo_show_layout(pen.get(), layout.get());
  }
  // Finishes any pending drawing before the pixels are read directly.
  cairo_surface_flush(surface.get());
  return large.Halved();
}

}  // namespace engine::typesetter
