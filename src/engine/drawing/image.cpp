/*
 * Turns a node's rectangle, a sprite and a fill amount into painter calls. `Image::Draw` settles
 * the rectangle and then takes one of four paths: a partial turning fill becomes a fan, a sliced
 * picture nine stretched parts, a tiled one a grid of cut copies, and the rest a single cut
 * rectangle. For a sliced picture the filled part is the rectangle to draw in; for tiled and plain
 * ones it is a window over a picture that stays in place.
 */
#include "engine/drawing/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/node.h"

namespace engine {
namespace {

constexpr float kMostTiles = 4096;

Rect Fitted(const Rect& rect, Vec2 size) {
  // The tighter direction decides. A 50 x 50 picture in a 200 x 100 rectangle has room 4 and 2, so
  // it is drawn 100 x 100.
  const Vec2 room = rect.Size() / size;
  const Vec2 half = size * std::min(room.x, room.y) / 2.f;
  return {rect.Center() - half, rect.Center() + half};
}

/// Draws what lies inside `window` of a picture stretched over `rect`.
void DrawCut(Painter& painter, const Brush& brush, const Rect& rect, const Rect& window) {
  const Rect shown = rect.Intersection(window);
  // The texture part shrinks with the rectangle: the left half of `rect` shows shares 0 to 0.5, so
  // nothing is squeezed.
  painter.DrawRect(brush, shown, {(shown.min - rect.min) / rect.Size(), (shown.max - rect.min) / rect.Size()});
}

/// Where a ray from the centre leaves the square from -1 to 1, at so many degrees clockwise from the top.
Vec2 OnSquare(float degrees) {
  const Vec2 direction{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
  // Dividing by the longer side puts the point on the edge: 45 degrees gives (1, 1), and 30 gives
  // about (0.58, 1).
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::SetNativeSize() { node().SetSize(sprite.Size()); }

Vec2 Image::PreferredSize(float) { return mode == Mode::Sliced || mode == Mode::Tiled ? Vec2(0) : sprite.Size(); }

void Image::Draw(Painter& painter) {
  Rect rect = node().LocalRect();
  // The negated comparison also turns away an amount that is NaN.
  if (sprite.IsMissing() || rect.IsEmpty() || !(fillAmount > 0) || !painter.IsVisible(rect)) return;
  const Brush brush{sprite ? *sprite.Pixels() : Texture::White(), color, blend};
  const Mode how = sprite ? mode : Mode::Simple;
  if (how == Mode::KeepAspect) rect = Fitted(rect, sprite.Size());

  if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
    DrawSector(painter, brush, rect);
  } else if (how == Mode::Sliced) {
    DrawSliced(painter, brush, FilledPart(rect));
  } else if (how == Mode::Tiled) {
    DrawTiled(painter, brush, rect);
  } else {
    DrawCut(painter, brush, rect, FilledPart(rect));
  }
}

Rect Image::FilledPart(const Rect& rect) const {
  Rect part = rect;
  // At 0.25 of a width of 200, 150 is empty, and `FromLeft` keeps the leftmost 50. Amounts above 1
  // count as full.
  const Vec2 empty = rect.Size() * std::max(1 - fillAmount, 0.f);
  if (fill == Fill::FromLeft) part.max.x -= empty.x;
  if (fill == Fill::FromRight) part.min.x += empty.x;
  if (fill == Fill::FromBottom) part.max.y -= empty.y;
  if (fill == Fill::FromTop) part.min.y += empty.y;
  return part;
}

void Image::DrawSliced(Painter& painter, Brush brush, const Rect& rect) const {
  if (rect.IsEmpty()) return;
  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  // The floor keeps a picture without borders from dividing by zero. Borders of 20 and 20 in a
  // width of 30 have room 0.75, so each is drawn 15 wide and they just meet.
  const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f);
  const float scale = std::min({spriteScale, room.x, room.y});

  // All nine parts use the same level of detail as the corners, or their edges would not match.
  brush.texelsPerPixel = brush.texture.Size().x / (sprite.Size().x * scale * glm::length(painter.ToWindow().xAxis));

  const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 shares[] = {{0, 0}, low / sprite.Size(), 1.f - high / sprite.Size(), {1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.DrawRect(brush, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                       {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
    }
  }
}

void Image::DrawTiled(Painter& painter, const Brush& brush, const Rect& rect) const {
  const Vec2 tile = sprite.Size() * spriteScale;
  // Starts at most one tile before the rectangle, so a shift leaves no gap. With tiles of 50 and
  // an offset of -10, `mod` gives 40 and the first tile starts at -10; a width of 100 then takes 3
  // tiles.
  const Vec2 first = rect.min + glm::mod(tileOffset, tile) - tile;
  const Vec2 count = glm::ceil((rect.max - first) / tile);
  // Too many tiles draw nothing at all. A tile of size 0 makes the count NaN, which fails the
  // comparison and returns too.
  if (!(count.x * count.y <= kMostTiles)) return;
  const Rect filled = FilledPart(rect);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      DrawCut(painter, brush, {first + tile * Vec2(x, y), first + tile * Vec2(x + 1, y + 1)}, filled);
    }
  }
}

void Image::DrawSector(Painter& painter, const Brush& brush, const Rect& rect) const {
  // A negative half width mirrors the fan, which turns clockwise into anticlockwise.
  const Vec2 half = rect.Size() / 2.f * Vec2(fill == Fill::Clockwise ? 1 : -1, 1);
  const float end = 360 * fillAmount;
  std::vector<Vec2> fan{rect.Center(), rect.Center() + half * OnSquare(0)};
  // The corners passed on the way must be points of their own, or the fan would cut across them.
  // Half a turn ends at 180 and takes in those at 45 and 135.
  for (float corner = 45; corner < end; corner += 90) fan.push_back(rect.Center() + half * OnSquare(corner));
  fan.push_back(rect.Center() + half * OnSquare(end));
  painter.DrawFan(brush, rect, fan);
}

Rect SpriteRenderer::Bounds() const {
  // A sprite of 100 x 200 design pixels with its pivot at (0.5, 0) reaches from (-0.5, 0) to (0.5,
  // 2).
  const Vec2 size = sprite.Size() / kPixelsPerUnit;
  return {-size * node().Pivot(), size * (1.f - node().Pivot())};
}

void SpriteRenderer::Draw(Painter& painter) {
  if (sprite) painter.DrawRect({*sprite.Pixels(), color, blend}, Bounds());
}

}  // namespace engine
