#pragma once

#include <span>

#include "engine/drawing/texture.h"
#include "engine/geometry.h"

namespace engine {

enum class Blend {
  Normal,
  /// Adds its light to what lies behind: flames, glows, sparks.
  Additive,
  /// Shows the picture untinted and adds it once more in the colour: a flash that is brightest at white.
  Highlight,
};

/// Red, green and blue multiplied by the alpha, then the alpha; each from 0 to 1.
glm::vec4 Premultiplied(const Color& color);
/// Such channels as a pixel of a `Bitmap`.
uint32_t PackArgb(const glm::vec4& channels);

/// What a shape is filled with.
struct Brush {
  Texture& texture;
  Color color;
  Blend blend = Blend::Normal;
  /// How far the texture is shrunk on the screen. At 0 the painter works it out.
  float texelsPerPixel = 0;
};

/// What graphics draw on, in their node's own coordinates. A subclass puts the shapes on a screen or into memory.
class Painter {
 public:
  /// A whole texture. Like every rectangle, it runs from the bottom left to the top right.
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  virtual ~Painter() = default;

  /// Clears the window to black and the visible area to the colour.
  void BeginFrame(Color background);
  /// Sets up for one graphic. `clip` is in design pixels.
  void Place(const Transform& localToDesign, const Rect& clip, float opacity);

  /// Stretches a part of the texture over the rectangle, which `placement` may move, turn and scale first.
  void DrawRect(const Brush& brush, const Rect& rect, const Rect& part = kWhole, const Transform& placement = {});
  /// Shows what lies inside a fan of triangles around the first point, of a texture stretched over `rect`.
  void DrawFan(const Brush& brush, const Rect& rect, std::span<const Vec2> points);

  /// From the graphic's coordinates to window pixels.
  const Transform& ToWindow() const { return toWindow_; }
  /// Whether anything of a rectangle would be seen.
  bool IsVisible(const Rect& rect) const;

 protected:
  /// A shape ready to be filled, in window pixels.
  struct Patch {
    Texture::Level& level;
    /// A fan of triangles around the first point.
    std::span<const Vec2> points;
    /// Whether the points are the corners of an upright rectangle.
    bool isUpright;
    /// To shares of the texture, from its top left.
    Transform toTexture;
    /// Multiplied by its alpha.
    glm::vec4 tint;
    bool additive;
    /// On whole pixels.
    Rect clip;
    /// The pixels inside the clip that the shape may cover.
    Rect box;
  };

  virtual void Clear() = 0;
  virtual void Fill(const Patch& patch) = 0;

 private:
  void Submit(const Brush& brush, const Transform& toWindow, const Rect& rect, const Rect& part,
              std::span<const Vec2> windowPoints, bool isUpright);

  Transform toWindow_;
  Rect clip_;
  float opacity_ = 1;
};

}  // namespace engine
