/*
 * Holds the window's size and works out the visible area, its scale and both mappings from it on
 * each call, so a resize needs no further update.
 */
#include "engine/drawing/screen.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine::screen {
namespace {

constinit glm::ivec2 windowSize(kDesignSize.x, kDesignSize.y);
int targetFrameRate = 45;

Vec2 Centre() { return Vec2(Origin()) + Vec2(Size()) / 2.f; }

}  // namespace

// Sides of at least 1 keep the divisions by the width and the scale away from zero.
void SetWindowSize(glm::ivec2 pixels) { windowSize = glm::max(pixels, 1); }
glm::ivec2 WindowSize() { return windowSize; }

// A 1500 x 1334 window gives a height of 667, raised to 1334. The scale is then min(2, 1) = 1, and
// the 750 x 1334 area starts at (375, 0).
Vec2 VisibleSize() {
  return {kDesignSize.x, std::clamp(kDesignSize.x * windowSize.y / windowSize.x, kDesignSize.y, kMaxDesignHeight)};
}

glm::ivec2 Origin() { return (windowSize - Size()) / 2; }
glm::ivec2 Size() { return glm::max(glm::ivec2(glm::round(VisibleSize() * Scale())), 1); }

float Scale() { return std::min(windowSize.x / kDesignSize.x, windowSize.y / kDesignSize.y); }

Vec2 WindowToDesign(Vec2 pixel) { return (pixel - Centre()) / Vec2(Scale(), -Scale()); }
Vec2 DesignToWindow(Vec2 point) { return DesignToWindow().Apply(point); }
Transform DesignToWindow() { return {{Scale(), 0}, {0, -Scale()}, Centre()}; }

void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(framesPerSecond, 1); }
int TargetFrameRate() { return targetFrameRate; }

}  // namespace engine::screen
