#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text with its `<color=#rrggbb>…</color>` tags taken out. Tags may nest and may give an alpha as a fourth byte.
/// Whatever is not a well-formed tag stays in the text.
struct TaggedText {
  struct Span {
    /// Byte offsets into `plain`.
    size_t begin = 0;
    size_t end = 0;
    uint32_t rgba = 0;
  };

  static TaggedText Parse(std::string_view text);

  std::string plain;
  /// Outer spans come before those inside them.
  std::vector<Span> spans;
};

/// Makes what a player wrote safe to put into a label that honours tags: it looks the same, but holds no tag.
std::string NeutraliseTags(std::string_view text);

}  // namespace engine
