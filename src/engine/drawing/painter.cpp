/*
 * Brings shapes from a graphic's coordinates to window pixels and passes them to a subclass as
 * patches. `Place` stores the transform, clip and opacity that the drawing calls after it use, so
 * it comes before each graphic's shapes. Rectangles and fans both end in `Submit`, which drops
 * what cannot be seen, maps window pixels back to the texture, picks a level of detail and calls
 * `Fill` once, or twice for a highlight.
 */
#include "engine/drawing/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/drawing/screen.h"

namespace engine {
namespace {

/// Anything farther out than this many pixels is a mistake, and would overflow a rasteriser.
constexpr float kFarthestPixel = 1e6f;

/// The pixels whose centres lie in the box around the points, which is the rule that graphics cards follow.
Rect CoveredPixels(std::span<const Vec2> points) {
  Rect bounds{points.front(), points.front()};
  for (Vec2 point : points) {
    // NaN fails the comparison as well, so it does not reach the rounding below.
    if (!(std::abs(point.x) < kFarthestPixel && std::abs(point.y) < kFarthestPixel)) return {};
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  // From 1.4 to 3.6 gives 1 to 4, which is pixels 1, 2 and 3 with centres at 1.5, 2.5 and 3.5. A
  // sliver from 0.2 to 0.4 holds no centre and comes out empty.
  return {glm::ceil(bounds.min - 0.5f), glm::ceil(bounds.max - 0.5f)};
}

}  // namespace

glm::vec4 Premultiplied(const Color& color) {
  const glm::vec4 straight = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
  return {glm::vec3(straight) * straight.a, straight.a};
}

uint32_t PackArgb(const glm::vec4& channels) {
  // Channels must lie within 0 to 1, as `Premultiplied` leaves them, since a larger one would
  // spill into the next byte. Opaque red becomes 0xFFFF0000.
  const glm::uvec4 bytes = glm::round(channels * 255.f);
  return bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

void Painter::BeginFrame(Color background) {
  Clear();
  // With no transform of its own, the background is drawn in design pixels. This placement stays
  // in force until the next `Place`.
  Place({}, screen::VisibleRect(), 1);
  DrawRect({Texture::White(), background.WithAlpha(1)}, screen::VisibleRect());
}

void Painter::Place(const Transform& localToDesign, const Rect& clip, float opacity) {
  const Transform designToWindow = screen::DesignToWindow();
  toWindow_ = designToWindow * localToDesign;
  const Rect exact = designToWindow.Apply(clip);
  // Each edge is rounded by itself, so two clips that share an edge meet on the same pixel without
  // a gap or overlap.
  clip_ = clip.IsEmpty() ? Rect{} : Rect{glm::round(exact.min), glm::round(exact.max)};
  opacity_ = opacity;
}

void Painter::DrawRect(const Brush& brush, const Rect& rect, const Rect& part, const Transform& placement) {
  const Transform toWindow = toWindow_ * placement;
  const std::array corners{toWindow.Apply(rect.min), toWindow.Apply(Vec2(rect.max.x, rect.min.y)),
                           toWindow.Apply(rect.max), toWindow.Apply(Vec2(rect.min.x, rect.max.y))};
  // Only a transform without turn or skew counts. A quarter turn does not, although its outline is
  // upright, because its texture runs sideways.
  Submit(brush, toWindow, rect, part, corners, toWindow.xAxis.y == 0 && toWindow.yAxis.x == 0);
}

void Painter::DrawFan(const Brush& brush, const Rect& rect, std::span<const Vec2> points) {
  if (points.size() < 3) return;
  std::vector<Vec2> windowPoints;
  for (Vec2 point : points) windowPoints.push_back(toWindow_.Apply(point));
  Submit(brush, toWindow_, rect, kWhole, windowPoints, false);
}

bool Painter::IsVisible(const Rect& rect) const { return !toWindow_.Apply(rect).Intersection(clip_).IsEmpty(); }

void Painter::Submit(const Brush& brush, const Transform& toWindow, const Rect& rect, const Rect& part,
                     std::span<const Vec2> windowPoints, bool isUpright) {
  const glm::vec4 tint = Premultiplied(brush.color.WithAlpha(brush.color.a * opacity_));
  const Rect box = CoveredPixels(windowPoints).Intersection(clip_);
  // The check for an empty rectangle must come before the divisions by its size below.
  if (!(tint.a > 0) || rect.IsEmpty() || box.IsEmpty()) return;

  // A texture's rows run downwards.
  const Vec2 share = part.Size() / rect.Size();
  // For a whole texture over a rectangle from (0, 0) to (200, 100), the bottom left maps to (0, 1)
  // and the top right to (1, 0).
  const Transform localToTexture{
      {share.x, 0}, {0, -share.y}, {part.min.x - rect.min.x * share.x, 1 - part.min.y + rect.min.y * share.y}};

  float texelsPerPixel = brush.texelsPerPixel;
  if (texelsPerPixel == 0) {
    const Vec2 texels = glm::abs(share) * Vec2(brush.texture.Size());
    // Texels per local unit over window pixels per local unit. 400 texels across 200 units at half
    // size give 2 / 0.5 = 4. The more shrunken direction decides.
    texelsPerPixel = std::max(texels.x / glm::length(toWindow.xAxis), texels.y / glm::length(toWindow.yAxis));
  }

  // `points` refers to the caller's own storage, so a subclass has to use or copy them before
  // `Fill` returns.
  Patch patch{.level = brush.texture.LevelFor(texelsPerPixel),
              .points = windowPoints,
              .isUpright = isUpright,
              .toTexture = localToTexture * toWindow.Inverse(),
              .tint = tint,
              .additive = brush.blend != Blend::Normal,
              .clip = clip_,
              .box = box};
  if (brush.blend == Blend::Highlight) {
    Patch plain = patch;
    // White times the alpha leaves the picture's own colours. The patch that follows adds the
    // tinted copy on top, so this one has to go first.
    plain.tint = glm::vec4(tint.a);
    plain.additive = false;
    Fill(plain);
  }
  Fill(patch);
}

}  // namespace engine
