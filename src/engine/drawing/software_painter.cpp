/*
 * Paints patches into a bitmap with pixman. A patch is clipped to the target, turned into a source
 * image (a solid colour or a sampled bitmap), tinted by way of the scratch bitmap if need be, and
 * blended through a mask unless it is an upright box.
 */
#include "engine/drawing/software_painter.h"

#include <algorithm>

#include "engine/drawing/pixman_image.h"

namespace engine {
namespace {

constexpr uint32_t kBlack = 0xff000000;
constexpr uint32_t kWhite = 0xffffffff;

/// Pixman's numbers have 16 bits before the point.
pixman_fixed_t Fixed(float value) { return pixman_double_to_fixed(std::clamp(value, -32000.f, 32000.f)); }

PixmanImage Solid(const glm::vec4& tint) {
  // Rounds to 8 bits first, then widens to 16, since 255 * 257 = 65535. A channel of 0.2 becomes
  // 51, then 13107.
  const glm::vec<4, uint16_t> channels = glm::round(tint * 255.f) * 257.f;
  const pixman_color_t color{channels.r, channels.g, channels.b, channels.a};
  return PixmanImage(pixman_image_create_solid_fill(&color));
}

/// The bitmap as it is seen from a box whose top left corner is `corner`.
PixmanImage Sampled(const Bitmap& bitmap, const Transform& toTexture, Vec2 corner) {
  const Vec2 size = bitmap.size;
  const Vec2 x = toTexture.xAxis * size;
  const Vec2 y = toTexture.yAxis * size;
  const Vec2 origin = toTexture.Apply(corner) * size;
  // Pixman maps from the destination back to the source, so this takes a pixel's offset within the
  // box to a position in the bitmap, counted in the bitmap's pixels.
  const pixman_transform_t matrix{
      {{Fixed(x.x), Fixed(y.x), Fixed(origin.x)}, {Fixed(x.y), Fixed(y.y), Fixed(origin.y)}, {0, 0, pixman_fixed_1}}};

  PixmanImage image = ViewOf(bitmap);
  pixman_image_set_transform(image.get(), &matrix);
  pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Repeats the edge pixels outwards; otherwise the filter would mix transparency into the border.
  pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
  return image;
}

// Splits the outline into triangles that share the first point: four points give (0, 1, 2) and (0,
// 2, 3). The mask has one bit per pixel, so a pixel is either in or out.
PixmanImage FanMask(std::span<const Vec2> points, Vec2 corner, glm::ivec2 size) {
  const auto fixed = [&](Vec2 point) {
    return pixman_point_fixed_t{Fixed(point.x - corner.x), Fixed(point.y - corner.y)};
  };
  std::vector<pixman_triangle_t> triangles;
  for (size_t i = 2; i < points.size(); ++i)
    triangles.push_back({fixed(points[0]), fixed(points[i - 1]), fixed(points[i])});
  PixmanImage mask(pixman_image_create_bits(PIXMAN_a1, size.x, size.y, nullptr, 0));
  pixman_add_triangles(mask.get(), 0, 0, static_cast<int>(triangles.size()), triangles.data());
  return mask;
}

}  // namespace

void SoftwarePainter::Clear() {
  pixman_fill(target_.pixels.data(), target_.size.x, 32, 0, 0, target_.size.x, target_.size.y, kBlack);
}

void SoftwarePainter::Fill(const Patch& patch) {
  const Rect box = patch.box.Intersection({origin_, origin_ + target_.size});
  if (box.IsEmpty()) return;
  const glm::ivec2 size = box.Size();
  // The box is in window pixels, the target starts at `origin_`: with an origin of (100, 50), a
  // box at (130, 60) is painted at (30, 10).
  const glm::ivec2 at = glm::ivec2(box.min) - origin_;

  const Bitmap& bitmap = patch.level.bitmap;
  const bool isPlain = bitmap.pixels.size() == 1 && bitmap.pixels.front() == kWhite;
  PixmanImage source = isPlain ? Solid(patch.tint) : Sampled(bitmap, patch.toTexture, box.min);
  if (!isPlain && patch.tint != glm::vec4(1)) {
    // A clipped box is never larger than the target, so this size serves every patch.
    if (scratch_.size != target_.size) scratch_ = Bitmap(target_.size);
    const PixmanImage tint = Solid(patch.tint);
    // Multiplies each channel by its own tint; without this, only the tint's alpha would count.
    pixman_image_set_component_alpha(tint.get(), true);
    PixmanImage tinted = ViewOf(scratch_);
    pixman_image_composite32(PIXMAN_OP_SRC, source.get(), tint.get(), tinted.get(), 0, 0, 0, 0, 0, 0, size.x, size.y);
    source = std::move(tinted);
  }

  const PixmanImage mask = patch.isUpright ? nullptr : FanMask(patch.points, box.min, size);
  pixman_image_composite32(patch.additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source.get(), mask.get(),
                           ViewOf(target_).get(), 0, 0, 0, 0, at.x, at.y, size.x, size.y);
}

}  // namespace engine
