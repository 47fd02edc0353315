#pragma once

#include "engine/drawing/bitmap.h"

namespace engine {

class Painter;

/// Paints the world as it stands.
void PaintFrame(Painter& painter);

/// The visible area as it stands, opaque and in window pixels. It needs no window.
/// `Sprite::FromBitmap` shows it and `EncodePng` saves it.
Bitmap CaptureScreen();

}  // namespace engine
