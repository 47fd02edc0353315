#pragma once

#include "engine/drawing/painter.h"
#include "engine/drawing/sprite.h"
#include "engine/graphic.h"

namespace engine {

/// Fills its node's rectangle with a picture tinted by `color`, or with the plain colour when it has no sprite.
class Image : public Graphic {
 public:
  enum class Mode {
    /// Stretched over the rectangle.
    Simple,
    /// As large as fits without distortion, centred.
    KeepAspect,
    /// The corners keep their size and the rest stretches: see `border`.
    Sliced,
    /// Repeated from the bottom left: see `tileOffset`.
    Tiled,
  };

  /// The way in which the picture appears as `fillAmount` grows. A sliced one grows as a whole and so keeps its round
  /// ends; any other is uncovered. The two turning ways start at the top and treat every mode as simple.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  Image() = default;
  explicit Image(Sprite picture, Mode how = Mode::Simple) : sprite(std::move(picture)), mode(how) {}
  explicit Image(Color plain) { color = plain; }

  /// Gives the node the sprite's own size.
  void SetNativeSize();

  void Draw(Painter& painter) override;
  Vec2 PreferredSize(float width) override;

  Sprite sprite;
  Mode mode = Mode::Simple;
  Blend blend = Blend::Normal;

  /// The edges of a sliced sprite that do not stretch, in its design pixels. They shrink when the node is too small.
  Insets border;
  /// Enlarges the borders of a sliced sprite and the tiles of a tiled one.
  float spriteScale = 1;
  /// Shifts the tiles, in design pixels.
  Vec2 tileOffset{0, 0};

  Fill fill = Fill::FromLeft;
  /// From 0 to 1.
  float fillAmount = 1;

 private:
  Rect FilledPart(const Rect& rect) const;
  void DrawSliced(Painter& painter, Brush brush, const Rect& rect) const;
  void DrawTiled(Painter& painter, const Brush& brush, const Rect& rect) const;
  void DrawSector(Painter& painter, const Brush& brush, const Rect& rect) const;
};

/// Shows a picture on a scene node, at 100 design pixels to a world unit and placed by the node's pivot.
class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite picture, Blend how = Blend::Normal) : sprite(std::move(picture)), blend(how) {}

  /// In the node's own coordinates.
  Rect Bounds() const;

  void Draw(Painter& painter) override;

  Sprite sprite;
  Blend blend = Blend::Normal;
};

}  // namespace engine
