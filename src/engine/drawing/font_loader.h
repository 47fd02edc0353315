#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

/// Loads fonts ahead of the screens that need them, one a frame. A font is loaded anew for each size and weight, and
/// a screen that first shows many of them would otherwise wait for them all in one frame.
class FontLoader final : public Component {
 public:
  struct Font {
    float size;
    bool bold;
  };

  void Update() override;

  std::vector<Font> fonts;
  /// Letters of every script that the fonts are to show, since each script may come from another font file.
  std::string sample = "0Aa 漢字 かな カナ";
  /// Frames to let pass first, which have work of their own.
  int framesToWait = 0;

 private:
  size_t loaded_ = 0;
};

}  // namespace engine
