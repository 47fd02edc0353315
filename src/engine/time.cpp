/*
 * Turns the real clock into game time once a frame. The first frame has length 0, because there is
 * no earlier reading to subtract.
 */
#include "engine/time.h"

#include <algorithm>
#include <optional>

#include "platform/clock.h"

namespace engine::time {
namespace {

std::optional<double> lastFrameAt;
double now = 0;
double delta = 0;
double unscaledDelta = 0;
double stoodStill = 0;
double scale = 1;
int64_t frameCount = 0;

}  // namespace

double Now() { return now; }
double Delta() { return delta; }
double UnscaledDelta() { return unscaledDelta; }
double StoodStill() { return stoodStill; }
double RealNow() { return platform::clock::RealSeconds(); }
double Scale() { return scale; }
void SetScale(double newScale) { scale = std::max(newScale, 0.0); }
int64_t FrameCount() { return frameCount; }

void BeginFrame() {
  const double real = RealNow();
  const double length = real - lastFrameAt.value_or(real);
  unscaledDelta = std::clamp(length, 0.0, kLongestFrame);
  // After a 5 s gap the frame counts 1/3 s and stoodStill is about 4.67; after a 1 s gap it also
  // counts 1/3 s, but stoodStill is 0.
  stoodStill = length > kShortestStandstill ? length - unscaledDelta : 0;
  lastFrameAt = real;
  delta = unscaledDelta * scale;
  now += delta;
  ++frameCount;
}

void PlayOn(double seconds) { now += std::max(seconds, 0.0); }

void SkipToNow() {
  lastFrameAt = RealNow();
  stoodStill = 0;
}

}  // namespace engine::time
