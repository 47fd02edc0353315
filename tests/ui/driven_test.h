#pragma once

#include "driver/driver.h"
#include "support/test_support.h"

/// A test that is its own driver.
class DrivenTest : public testing::Test, public Driver {
 public:
  using Driver::Run;

  /// Two taps in a row on the same spot, whatever lies there by the second.
  void DoubleTap(std::string_view target) {
    const auto [x, y, width, height] = Get(target).rect;
    for (int tap = 0; tap < 2; ++tap) Tap(x + width / 2, y + height / 2);
  }
};
