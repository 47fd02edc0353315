#pragma once

#include <pixman.h>

#include "engine/drawing/bitmap.h"
#include "engine/drawing/owned.h"

namespace engine {

using PixmanImage = Owned<pixman_image_t, pixman_image_unref>;

/// Lets pixman work on a bitmap's own pixels. It writes only to the image that it is given as a destination.
inline PixmanImage ViewOf(const Bitmap& bitmap) {
  return PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.size.x, bitmap.size.y,
                                              const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.Stride()));
}

}  // namespace engine
