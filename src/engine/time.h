#pragma once

#include <cstdint>

/// The frame's view of the clock, in seconds.
namespace engine::time {

/// No frame counts for more than this, however long it took.
inline constexpr double kLongestFrame = 1.0 / 3;

/// A frame that took longer than this did not merely run slow: the app stood still while the clocks ran on, as a
/// process that is stopped and then continued does.
inline constexpr double kShortestStandstill = 2;

/// Game time at the start of this frame: the sum of every Delta().
double Now();

/// This frame's length, multiplied by the time scale.
double Delta();
double UnscaledDelta();

/// The real seconds that this frame held beyond what it counts, when the app stood still before it; else 0.
double StoodStill();

/// The real clock, which neither the time scale nor a long frame holds back.
double RealNow();

double Scale();
void SetScale(double scale);

int64_t FrameCount();

/// Reads the clock for a new frame. The world calls it.
void BeginFrame();

/// Counts `seconds` more as played in this frame, which `Now()` moves on by at once; `Delta()` stays as it is.
void PlayOn(double seconds);

/// Leaves the time since the last frame uncounted, after a pause.
void SkipToNow();

}  // namespace engine::time
