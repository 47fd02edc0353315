#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/drawing/color_tags.h"
#include "engine/drawing/typesetter.h"
#include "engine/graphic.h"

namespace engine {

class Texture;

/// A label, placed in its node's rectangle; a side of length 0 sets no limit. It is measured only when somebody asks,
/// and rasterised only when it is drawn and has changed. The setters return the label, so that they can be chained.
///
/// Sizes are in the node's units: in the scene, give the node a scale of 1 / kPixelsPerUnit.
class Text : public Graphic {
 public:
  explicit Text(std::string_view text = {}, float fontSize = 28);
  ~Text() override;

  const std::string& text() const { return paragraph_.text; }
  Text& SetText(std::string_view text);
  /// The text as a player reads it, without its colour tags.
  std::string PlainText() const;

  float FontSize() const { return paragraph_.fontSize; }
  Text& SetBold(bool bold = true);
  /// It starts centred both ways.
  Text& SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
  /// A multiple of the font's own line height.
  Text& SetLineSpacing(float spacing);

  /// Breaks lines at the rectangle's width. Without it only a line feed does.
  Text& SetWrap(bool wrap = true);
  /// Makes a text that does not fit smaller, down to this size. At 0 it does not shrink.
  Text& SetShrinkToFit(float minFontSize);
  /// Cuts a text that still does not fit, and ends it with "…".
  Text& SetEllipsis(bool ellipsis = true);
  /// Honours `<color=#rrggbb>…</color>`. Pass what a player wrote through `NeutraliseTags` first.
  Text& SetColorTags(bool honour = true);

  Text& SetShadow(Color shadow, Vec2 offset = {0, -2});
  Text& SetOutline(Color outline, float width = 2);

  /// Whether nothing sticks out of the rectangle, once shrunk and cut as far as allowed.
  bool Fits();
  /// The box around the text as it is drawn, in the node's own coordinates.
  Rect TextRect();

  /// The caret before the character at `index`, as a rectangle of no width in the node's own coordinates.
  Rect CaretRect(size_t index);
  /// The caret position nearest to a point in the node's own coordinates, as a count of characters.
  size_t IndexAt(Vec2 point);

  /// At the full font size. For a label that wraps, a width of 0 or less sets no limit.
  Vec2 PreferredSize(float width) override;
  void Draw(Painter& painter) override;

 private:
  /// The rasterised letters or outline.
  struct Layer {
    typesetter::Ink ink;
    std::unique_ptr<Texture> texture;
  };

  /// The text as it has been made to fit a box.
  struct Fitted {
    Vec2 box;
    Paragraph paragraph;
    Vec2 size;
    Layer letters;
    Layer outline;
  };

  template <class T, class Value>
  Text& Change(T& field, const Value& value);

  Fitted& Fit();
  Paragraph FitInto(Vec2 box) const;
  void DrawLayer(Painter& painter, Layer& layer, const typesetter::Ink& ink, Color tint, Vec2 offset);

  Paragraph paragraph_;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  bool wrap_ = false;
  bool ellipsis_ = false;
  float minFontSize_ = 0;
  Color shadowColor_{0, 0, 0, 0};
  Vec2 shadowOffset_{0, 0};
  Color outlineColor_;
  float outlineWidth_ = 0;
  std::unique_ptr<Fitted> fitted_;
};

}  // namespace engine
