#pragma once

#include "engine/drawing/bitmap.h"

namespace engine {

class Painter;

/// Paints the world as it stands.
void PaintFrame(Painter& painter);

/// The visible area as it stands, opaque and in window pixels. It needs no window.
/// `Sprite::FromBitmap` shows it and `EncodePng` saves it.
Bitmap CaptureScreen();

/// The processor time that this thread has spent in `CaptureScreen`, so that drawing can be told apart from a frame's
/// other work.
double CaptureSeconds();

}  // namespace engine
