#pragma once

#include <chrono>
#include <functional>

/// How long a test waits at the most for what comes from the server, over the link or with a reconnection: well above
/// a lost reply's time-out (15 s) and the longest pause between two attempts to connect (8 s), on a machine busy with
/// other work.
constexpr double kRealPatienceSeconds = 60;

/// Takes `step` until `done` holds, and says whether it does; without a step when it holds already. What a game waits
/// for from the server comes on the real clock, however few or many frames a step plays on this machine meanwhile, so
/// the wait is bounded by `seconds` of real time rather than by a count of steps, and ends as soon as `done` holds.
inline bool WaitInRealTime(const std::function<bool()>& done, const std::function<void()>& step,
                           double seconds = kRealPatienceSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    step();
  }
  return true;
}
