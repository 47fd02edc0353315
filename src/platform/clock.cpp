/*
 * Readings are derived from one locked state: the system's time or a virtual start plus the
 * seconds added since, then the device's shift for the device's clock only. Each of the two wall
 * clocks passes its result through its own filter against repeats, so reading one does not nudge
 * the other.
 */
#include "platform/clock.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace platform::clock {
namespace {

/// Nudges a reading that would repeat the one before, while letting a clock that was set back go back.
class DistinctReadings {
 public:
  // Raw ticks 100, 100, 101 come out as 100, 101, 102: the third is above the last raw reading but
  // not above the last given one. A raw 50 after that is below the last raw reading, so it passes
  // unchanged as a clock set back.
  DateTime Next(DateTime reading) {
    const bool repeats = reading >= lastRaw_ && reading <= lastGiven_;
    lastRaw_ = reading;
    lastGiven_ = repeats ? lastGiven_ + TimeSpan(1) : reading;
    return lastGiven_;
  }

 private:
  DateTime lastRaw_;
  DateTime lastGiven_;
};

struct Clock {
  std::mutex mutex;
  const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  std::optional<DateTime> virtualStart;
  double virtualRealSeconds = 0;
  double virtualAwaySeconds = 0;
  TimeSpan deviceShift;
  DistinctReadings deviceReadings;
  DistinctReadings worldReadings;

  DateTime WorldTime() const {
    // Computed afresh from the start each time, so the rounding to ticks does not add up over many
    // small advances.
    if (virtualStart) return virtualStart->AddSeconds(virtualRealSeconds).AddSeconds(virtualAwaySeconds);
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
  }
};

/// The clock, locked until the end of the statement or scope.
struct LockedClock {
  static Clock& Instance() {
    static Clock clock;
    return clock;
  }

  Clock* operator->() const { return &Instance(); }

  // The mutex is not recursive: a function that holds a `LockedClock` must not call another one
  // here that takes it.
  std::lock_guard<std::mutex> lock{Instance().mutex};
};

}  // namespace

double RealSeconds() {
  const LockedClock clock;
  if (clock->virtualStart) return clock->virtualRealSeconds;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - clock->started).count();
}

DateTime UtcNow() {
  const LockedClock clock;
  return clock->deviceReadings.Next(clock->WorldTime() + clock->deviceShift);
}

DateTime Now() { return UtcNow().ToLocalTime(); }

DateTime WorldUtcNow() {
  const LockedClock clock;
  return clock->worldReadings.Next(clock->WorldTime());
}

void UseVirtual(DateTime utcNow) {
  const LockedClock clock;
  clock->virtualStart = DateTime(utcNow.Ticks(), DateTime::Kind::Utc);
  clock->virtualRealSeconds = 0;
  clock->virtualAwaySeconds = 0;
  clock->deviceShift = {};
}

void Advance(double seconds) { LockedClock()->virtualRealSeconds += seconds; }

void AdvanceWallClock(double seconds) { LockedClock()->virtualAwaySeconds += seconds; }

void ShiftDevice(double seconds) {
  const LockedClock clock;
  clock->deviceShift = clock->deviceShift + TimeSpan::FromSeconds(seconds);
}

}  // namespace platform::clock
