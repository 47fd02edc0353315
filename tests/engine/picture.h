#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/drawing/canvas.h"
#include "engine/drawing/frame.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/frames.h"

inline constexpr uint32_t kBlack = 0xff000000;
inline constexpr uint32_t kWhite = 0xffffffff;
inline constexpr uint32_t kRed = 0xffff0000;
inline constexpr uint32_t kGreen = 0xff00ff00;
inline constexpr uint32_t kBlue = 0xff0000ff;

/// The largest difference between two pixels in any colour channel.
inline int ColorDistance(uint32_t a, uint32_t b) {
  int distance = 0;
  for (int shift : {0, 8, 16}) distance = std::max(distance, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
  return distance;
}

MATCHER_P(LooksLike, expected, fmt::format("looks like {:08x}", uint32_t(expected))) {
  *result_listener << fmt::format("which is {:08x}", arg);
  return ColorDistance(arg, expected) <= 4;
}

/// A world with a canvas, and ways to look at what it draws.
class PictureTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::screen::SetWindowSize(engine::kDesignSize);
    engine::Texture::ReleaseAll();
    canvas = NewNode("Canvas");
    canvas->Add<engine::Canvas>();
  }

  /// Puts a graphic on a new node in the middle of the canvas.
  template <class T, class... Args>
  T& Show(engine::Vec2 size, Args&&... args) {
    return canvas->AddChild("graphic").SetSize(size).Add<T>(std::forward<Args>(args)...);
  }

  /// What is seen at a point in design pixels.
  static uint32_t At(const engine::Bitmap& picture, engine::Vec2 point) {
    const glm::ivec2 pixel = glm::ivec2(engine::screen::DesignToWindow(point)) - engine::screen::Origin();
    return picture.At(pixel.x, pixel.y);
  }
  static uint32_t At(engine::Vec2 point) { return At(engine::CaptureScreen(), point); }

  /// A square sprite whose pixels come from a function of their column and row.
  static engine::Sprite Paint(int side, const std::function<uint32_t(int, int)>& pixel) {
    engine::Bitmap bitmap({side, side});
    for (int i = 0; i < side * side; ++i) bitmap.pixels[i] = pixel(i % side, i / side);
    return engine::Sprite::FromBitmap(bitmap);
  }

  /// 40 pixels square: red and green above, blue and white below.
  static engine::Sprite Quarters() {
    return Paint(40, [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite); });
  }

  engine::Ref<engine::Node> canvas;
};
