/*
 * Measures `sample` once for each listed font, one an update after the waiting frames, and drops
 * the result.
 */
#include "engine/drawing/font_loader.h"

#include "engine/drawing/typesetter.h"

namespace engine {

void FontLoader::Update() {
  if (framesToWait > 0) {
    --framesToWait;
    return;
  }
  if (loaded_ == fonts.size()) return;
  const Font& font = fonts[loaded_++];
  typesetter::Measure({.text = sample, .fontSize = font.size, .bold = font.bold});
}

}  // namespace engine
