/*
 * Keeps a list of the running cameras and converts points through the last of them, or through a
 * default view when there is none.
 */
#include "engine/drawing/camera.h"

#include <vector>

#include "engine/drawing/screen.h"
#include "engine/node.h"

namespace engine {
namespace {

std::vector<Camera*> running;

}  // namespace

Camera* Camera::Main() { return running.empty() ? nullptr : running.back(); }

Transform Camera::WorldToDesign() {
  const Camera* camera = Main();
  const float scale = camera ? camera->pixelsPerUnit_ : kPixelsPerUnit;
  const Vec2 centre = camera ? camera->node().WorldPosition() : Vec2(0);
  // With the camera at (2, 1) and a scale of 100, the world point (3, 1) lands on (100, 0).
  return {{scale, 0}, {0, scale}, -centre * scale};
}

Vec2 Camera::WindowToWorld(Vec2 pixel) { return DesignToWorld(screen::WindowToDesign(pixel)); }

float Camera::OrthographicSize() const { return screen::VisibleSize().y / 2 / pixelsPerUnit_; }

void Camera::SetOrthographicSize(float size) {
  if (size > 0) pixelsPerUnit_ = screen::VisibleSize().y / 2 / size;
}

void Camera::OnEnable() { running.push_back(this); }
void Camera::OnDisable() { std::erase(running, this); }

}  // namespace engine
