#include "engine/drawing/frame.h"

#include "engine/drawing/camera.h"
#include "engine/drawing/draw_order.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/software_painter.h"
#include "engine/graphic.h"

namespace engine {

void PaintFrame(Painter& painter) {
  painter.BeginFrame(Camera::Main() ? Camera::Main()->backgroundColor : Camera::kDefaultBackground);
  for (const DrawItem& item : DrawOrder()) {
    if (item.opacity <= 0 || item.graphic->color.a <= 0 || item.clip.IsEmpty()) continue;
    painter.Place(item.toDesign, item.clip, item.opacity);
    item.graphic->Draw(painter);
  }
  Texture::ReleaseUnused();
}

Bitmap CaptureScreen() {
  Bitmap picture(screen::Size());
  SoftwarePainter painter(picture, screen::Origin());
  PaintFrame(painter);
  return picture;
}

}  // namespace engine
