/*
 * Fits a label into its node's rectangle, then draws it from rasterised layers. Setters that
 * affect the layout discard the fitted text, and `Fit` makes it anew when a query or a draw next
 * needs it. Drawing picks a raster scale, and `DrawLayer` rasterises the letters or the outline
 * again only when their ink has changed. Shadow, outline and letters are painted in that order,
 * each over the last.
 */
#include "engine/drawing/text.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/painter.h"
#include "engine/drawing/screen.h"
#include "engine/node.h"
#include "platform/text.h"

namespace engine {
namespace {

constexpr float kWidthTolerance = 0.5f;
/// A line has room above and below its letters; this share of the font size may stick out unseen.
constexpr float kHeightTolerance = 0.25f;
constexpr float kLongestRasterSide = 4096;

// At a font size of 28 the height may exceed the box by 7, so a box 40 high accepts a text 47
// high.
bool FitsIn(Vec2 box, Vec2 size, float fontSize) {
  return (box.x <= 0 || size.x <= box.x + kWidthTolerance) &&
         (box.y <= 0 || size.y <= box.y + fontSize * kHeightTolerance);
}

bool FitsIn(Vec2 box, const Paragraph& paragraph) {
  return FitsIn(box, typesetter::Measure(paragraph), paragraph.fontSize);
}

/// The window's own scale, so that a label that pops or pulses keeps its pixels; twice that when it is much enlarged.
float RasterScale(const Transform& toWindow, Vec2 size) {
  constexpr float kMostEnlargement = 1.3f;
  const bool isEnlarged = glm::length(toWindow.xAxis) > screen::Scale() * kMostEnlargement;
  // Long labels get a lower scale: at a window scale of 1.5, an enlarged label 3000 units long
  // gets min(3, 4096 / 3000), about 1.37. The 1 guards against dividing by the size of an empty
  // text.
  return std::min(screen::Scale() * (isEnlarged ? 2 : 1), kLongestRasterSide / std::max({size.x, size.y, 1.f}));
}

// True only for an unrotated label drawn at exactly its raster scale. The y axis is negative
// because window pixels count downwards.
bool MapsPixelToPixel(const Transform& toWindow, float rasterScale) {
  constexpr float kEpsilon = 1e-4f;
  return glm::distance(toWindow.xAxis, Vec2(rasterScale, 0)) < kEpsilon &&
         glm::distance(toWindow.yAxis, Vec2(0, -rasterScale)) < kEpsilon;
}

}  // namespace

Text::Text(std::string_view text, float fontSize) : paragraph_{.text = std::string(text), .fontSize = fontSize} {}

Text::~Text() = default;

template <class T, class Value>
Text& Text::Change(T& field, const Value& value) {
  // Setting the same value again costs nothing: the fitted text and its textures stay.
  if (field == value) return *this;
  field = value;
  fitted_.reset();
  node().InvalidateLayout();
  return *this;
}

Text& Text::SetText(std::string_view text) { return Change(paragraph_.text, text); }
Text& Text::SetBold(bool bold) { return Change(paragraph_.bold, bold); }
Text& Text::SetLineSpacing(float spacing) { return Change(paragraph_.lineSpacing, spacing); }
Text& Text::SetWrap(bool wrap) { return Change(wrap_, wrap); }
Text& Text::SetShrinkToFit(float minFontSize) { return Change(minFontSize_, minFontSize); }
Text& Text::SetEllipsis(bool ellipsis) { return Change(ellipsis_, ellipsis); }
Text& Text::SetColorTags(bool honour) { return Change(paragraph_.colorTags, honour); }

Text& Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  // This only moves the finished text, and `TextRect` reads it each time, so nothing has to be
  // fitted again. The horizontal alignment also shifts lines against each other, so it goes
  // through `Change`.
  verticalAlign_ = vertical;
  return Change(paragraph_.align, horizontal);
}

Text& Text::SetShadow(Color shadow, Vec2 offset) {
  shadowColor_ = shadow;
  shadowOffset_ = offset;
  return *this;
}

// The fitted text can stay, as an outline does not alter the layout. A new width changes the ink,
// which makes `DrawLayer` rasterise again.
Text& Text::SetOutline(Color outline, float width) {
  outlineColor_ = outline;
  outlineWidth_ = width;
  return *this;
}

std::string Text::PlainText() const { return paragraph_.colorTags ? TaggedText::Parse(text()).plain : text(); }

Vec2 Text::PreferredSize(float width) {
  const Vec2 unbroken = glm::ceil(typesetter::Measure(paragraph_));
  if (!wrap_ || width <= 0 || unbroken.x <= width) return unbroken;
  Paragraph broken = paragraph_;
  broken.width = width;
  return glm::ceil(typesetter::Measure(broken));
}

bool Text::Fits() {
  if (text().empty()) return true;
  const Fitted& fitted = Fit();
  return FitsIn(fitted.box, fitted.size, fitted.paragraph.fontSize);
}

Rect Text::TextRect() {
  const Vec2 size = Fit().size;
  const Rect box = node().LocalRect();
  // Turns alignments of 0, 1 and 2 into shares of the spare room; the vertical one is reversed
  // because y points up. A centred text 120 wide in a box of 200 starts 40 from the left. A text
  // larger than its box has negative room and sticks out evenly when centred.
  const Vec2 share{static_cast<int>(paragraph_.align) / 2.f, 1 - static_cast<int>(verticalAlign_) / 2.f};
  const Vec2 corner = box.min + (box.Size() - size) * share;
  return {corner, corner + size};
}

Rect Text::CaretRect(size_t index) {
  const Rect rect = TextRect();
  const Paragraph& paragraph = Fit().paragraph;
  const Vec2 position = typesetter::CaretPosition(paragraph, index);
  const Vec2 top{rect.min.x + position.x, rect.max.y - position.y};
  // A paragraph without text still measures one line high.
  const float lineHeight = typesetter::Measure({.fontSize = paragraph.fontSize}).y;
  return {top - Vec2(0, lineHeight), top};
}

size_t Text::IndexAt(Vec2 point) {
  const Rect rect = TextRect();
  return typesetter::IndexAt(Fit().paragraph, {point.x - rect.min.x, rect.max.y - point.y});
}

Text::Fitted& Text::Fit() {
  const Vec2 box = node().Size();
  if (fitted_ && fitted_->box == box) return *fitted_;
  Paragraph paragraph = FitInto(box);
  // A new box often leads to the same paragraph, for example when a label that already fitted gets
  // more room. Then the rasterised layers are kept and only the box is updated.
  if (!fitted_ || fitted_->paragraph != paragraph) {
    const Vec2 size = typesetter::Measure(paragraph);
    fitted_ = std::make_unique<Fitted>(Fitted{.paragraph = std::move(paragraph), .size = size});
  }
  fitted_->box = box;
  return *fitted_;
}

// Tries the mildest remedy first: the text as it is, then wrapped, then shrunk, and finally cut.
// Each step is taken only if the label allows it and the text still does not fit.
Paragraph Text::FitInto(Vec2 box) const {
  Paragraph paragraph = paragraph_;
  if (FitsIn(box, paragraph)) return paragraph;
  if (wrap_ && box.x > 0) paragraph.width = box.x;
  if (ellipsis_ && !FitsIn(box, paragraph)) {
    // Cutting shortens lines, but cannot be relied on to drop whole ones.
    for (const char* lineBreak : {"\n", "\r", "\u2028", "\u2029"}) {
      paragraph.text = platform::Replace(paragraph.text, lineBreak, " ");
    }
  }

  // Rounding down makes each step smaller, so the loop ends: 28 becomes 26, then 24, then 22,
  // until the text fits or the minimum is reached.
  while (minFontSize_ > 0 && paragraph.fontSize > minFontSize_ && !FitsIn(box, paragraph)) {
    constexpr float kShrinkStep = 0.95f;
    paragraph.fontSize = std::max(std::floor(paragraph.fontSize * kShrinkStep), minFontSize_);
  }
  if (ellipsis_ && box.x > 0 && !FitsIn(box, paragraph)) {
    paragraph.width = box.x;
    // A height of 0 asks for a single line; a wrapped label may keep as many lines as the box and
    // its tolerance hold.
    paragraph.cutHeight = wrap_ ? box.y + paragraph.fontSize * kHeightTolerance : 0;
  }
  return paragraph;
}

void Text::Draw(Painter& painter) {
  if (text().empty()) return;
  const Rect rect = TextRect();
  // The extra font size on each side leaves room for what is painted outside the text's box, such
  // as a shadow. Leaving here saves rasterising a label that is out of sight.
  if (!painter.IsVisible({rect.min - FontSize(), rect.max + FontSize()})) return;

  Fitted& fitted = Fit();
  typesetter::Ink ink{.scale = RasterScale(painter.ToWindow(), fitted.size)};
  const typesetter::Ink outlineInk{.scale = ink.scale, .outline = outlineWidth_};
  Color tint = color;
  if (paragraph_.colorTags) {
    // A tint would change the tagged letters too, so the label's own colour goes into the pixels.
    ink.rgb = PackArgb(Premultiplied(color.WithAlpha(1))) & 0xffffff;
    tint = Color().WithAlpha(color.a);
  }

  const Color fade = Color().WithAlpha(color.a);
  const bool hasOutline = outlineWidth_ > 0;
  if (shadowColor_.a > 0) {
    // With an outline, the shadow takes the outline's wider shape.
    DrawLayer(painter, hasOutline ? fitted.outline : fitted.letters, hasOutline ? outlineInk : ink, shadowColor_ * fade,
              shadowOffset_);
  }
  if (hasOutline) DrawLayer(painter, fitted.outline, outlineInk, outlineColor_ * fade, {0, 0});
  DrawLayer(painter, fitted.letters, ink, tint, {0, 0});
}

void Text::DrawLayer(Painter& painter, Layer& layer, const typesetter::Ink& ink, Color tint, Vec2 offset) {
  const Paragraph& paragraph = fitted_->paragraph;
  if (!layer.texture || layer.ink != ink) {
    // The producer holds its own copies, since the texture may call it again long after this draw.
    layer = {ink, std::make_unique<Texture>([paragraph, ink] { return typesetter::Rasterise(paragraph, ink); })};
  }

  const Rect rect = TextRect();
  const float margin = typesetter::Margin(paragraph, ink) / ink.scale;
  Vec2 topLeft = Vec2(rect.min.x - margin, rect.max.y + margin) + offset;
  if (const Transform& toWindow = painter.ToWindow(); MapsPixelToPixel(toWindow, ink.scale)) {
    // Moves the corner to a whole window pixel, so that filtering does not blur the letters.
    topLeft = toWindow.Inverse().Apply(glm::round(toWindow.Apply(topLeft)));
  }
  // The bitmap's size was rounded up, so the rectangle follows the bitmap; using the text's size
  // would squeeze it slightly.
  const Vec2 size = Vec2(layer.texture->Size()) / ink.scale;
  painter.DrawRect({*layer.texture, tint}, {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)});
}

}  // namespace engine
