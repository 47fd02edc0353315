/*
 * Paints the draw order back to front through a `Painter`, and makes a capture by running the same
 * walk on a software painter over a bitmap.
 */
#include "engine/drawing/frame.h"

#include <ctime>

#include "engine/drawing/camera.h"
#include "engine/drawing/draw_order.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/software_painter.h"
#include "engine/graphic.h"

namespace engine {
namespace {

// One total for each thread, to match the clock below, which counts the calling thread alone.
thread_local double captureSeconds = 0;

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

}  // namespace

void PaintFrame(Painter& painter) {
  painter.BeginFrame(Camera::Main() ? Camera::Main()->backgroundColor : Camera::kDefaultBackground);
  for (const DrawItem& item : DrawOrder()) {
    // `DrawOrder` keeps transparent and clipped graphics, so they are dropped here, before they
    // cost a `Place`.
    if (item.opacity <= 0 || item.graphic->color.a <= 0 || item.clip.IsEmpty()) continue;
    painter.Place(item.toDesign, item.clip, item.opacity);
    item.graphic->Draw(painter);
  }
  Texture::ReleaseUnused();
}

Bitmap CaptureScreen() {
  const double begin = ThreadSeconds();
  Bitmap picture(screen::Size());
  SoftwarePainter painter(picture, screen::Origin());
  PaintFrame(painter);
  captureSeconds += ThreadSeconds() - begin;
  return picture;
}

double CaptureSeconds() { return captureSeconds; }

}  // namespace engine
