#include "game/game_clock.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/clock.h"

namespace game_clock {
namespace {

struct Clock {
  std::mutex mutex;
  /// A moment of the game's clock and the monotonic seconds at it, from which the clock runs on while the device's
  /// stands behind. Empty until the first reading of a run.
  std::optional<DateTime> anchor;
  double anchoredAt = 0;
  DateTime lastGiven;

  static Clock& Instance() {
    static Clock clock;
    return clock;
  }

  /// The later of the device's clock and the anchor run on, which becomes the anchor when it is the device's.
  DateTime Reading() {
    const DateTime device = platform::clock::UtcNow();
    const double real = platform::clock::RealSeconds();
    if (anchor) {
      // A lead of a millisecond or less is no clock set back but the nudges that keep the readings apart, carried on.
      const DateTime runOn = anchor->AddSeconds(real - anchoredAt);
      if (runOn - device > TimeSpan::FromSeconds(0.001)) return runOn;
    }
    anchor = device;
    anchoredAt = real;
    return device;
  }
};

}  // namespace

DateTime UtcNow() {
  Clock& clock = Clock::Instance();
  const std::lock_guard lock(clock.mutex);
  // Two readings are never the same, like the device's.
  clock.lastGiven = std::max(clock.Reading(), clock.lastGiven + TimeSpan(1));
  return clock.lastGiven;
}

DateTime Now() { return UtcNow().ToLocalTime(); }

void BeginRun() {
  Clock& clock = Clock::Instance();
  const std::lock_guard lock(clock.mutex);
  clock.anchor.reset();
  clock.lastGiven = DateTime();
}

void LoadedSaveOf(DateTime savedAt) {
  Clock& clock = Clock::Instance();
  const std::lock_guard lock(clock.mutex);
  const DateTime reading = clock.Reading();
  const DateTime stamp(savedAt.ToUniversalTime().Ticks(), DateTime::Kind::Utc);
  if (stamp > reading) {
    clock.anchor = stamp;
    clock.anchoredAt = platform::clock::RealSeconds();
    clock.lastGiven = std::max(clock.lastGiven, stamp);
  }
}

}  // namespace game_clock
