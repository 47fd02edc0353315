#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/drawing/bitmap.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A text and all that decides where its letters go. Lengths are design pixels, measured from the top left of the
/// text's own extent with y down, and do not depend on the window's scale.
struct Paragraph {
  static constexpr float kUnbounded = -1;

  std::string text;
  float fontSize = 28;
  bool bold = false;
  bool colorTags = false;
  HorizontalAlign align = HorizontalAlign::Center;
  /// A multiple of the font's own line height.
  float lineSpacing = 1;
  /// Lines break to stay within this.
  float width = kUnbounded;
  /// What does not fit `width` and this height gives way to an ellipsis. At 0, no line is broken.
  float cutHeight = kUnbounded;

  bool operator==(const Paragraph&) const = default;
};

/// Shapes, measures and rasterises paragraphs in the game's font.
namespace typesetter {

/// Remembers its recent answers, so that asking again is cheap.
glm::vec2 Measure(const Paragraph& paragraph);

/// Whether one of the game's fonts has a letter for the character. Others would be drawn as an empty box.
bool CanDraw(char32_t character);

/// The top of the caret that stands before the character at `index`.
glm::vec2 CaretPosition(const Paragraph& paragraph, size_t index);
/// The caret position nearest to a point, as a count of characters.
size_t IndexAt(const Paragraph& paragraph, glm::vec2 point);

struct Ink {
  /// Pixels to a design pixel.
  float scale = 1;
  /// 0xRRGGBB, for the letters that no tag colours.
  uint32_t rgb = 0xffffff;
  /// Above 0, gives the letters' silhouette grown by this many design pixels.
  float outline = 0;

  bool operator==(const Ink&) const = default;
};

/// The empty pixels that `Rasterise` leaves on every side, for outlines and for letters that overhang.
int Margin(const Paragraph& paragraph, const Ink& ink);
Bitmap Rasterise(const Paragraph& paragraph, const Ink& ink);

}  // namespace typesetter
}  // namespace engine
