#include "game/game_clock.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/clock.h"

namespace game_clock {
namespace {

/// A device's clock that runs ahead of the monotonic one by more than this between two readings has leapt: wall clocks
/// and monotonic clocks drift apart by far less.
constexpr double kLeastLeapSeconds = 1;

struct Clock {
  std::mutex mutex;
  /// A moment of the game's clock and the monotonic seconds at it, from which the clock runs on while the device's
  /// stands behind. Empty until the first reading of a run.
  std::optional<DateTime> anchor;
  double anchoredAt = 0;
  DateTime lastGiven;
  /// What the leaps of the run that nothing has taken yet add up to.
  TimeSpan leaps;
  /// What the leaps of the run that no return has met yet add up to.
  TimeSpan unmet;

  static Clock& Instance() {
    static Clock clock;
    return clock;
  }

  /// The later of the device's clock and the anchor run on, which becomes the anchor when it is the device's. The
  /// device's lead over the anchor run on is a leap.
  DateTime Reading() {
    const DateTime device = platform::clock::UtcNow();
    const double real = platform::clock::RealSeconds();
    if (anchor) {
      // A lead of a millisecond or less is no clock set back but the nudges that keep the readings apart, carried on.
      const DateTime runOn = anchor->AddSeconds(real - anchoredAt);
      if (runOn - device > TimeSpan::FromSeconds(0.001)) return runOn;
      if (device - runOn > TimeSpan::FromSeconds(kLeastLeapSeconds)) {
        leaps = leaps + (device - runOn);
        unmet = unmet + (device - runOn);
      }
    }
    anchor = device;
    anchoredAt = real;
    return device;
  }

  DateTime Give() {
    // Two readings are never the same, like the device's.
    lastGiven = std::max(Reading(), lastGiven + TimeSpan(1));
    return lastGiven;
  }
};

/// Reads the clock, so that a leap since the last reading is counted, and then gives `then` the clock and the reading,
/// under the lock.
template <class Then>
auto AfterAReading(Then then) {
  Clock& clock = Clock::Instance();
  const std::lock_guard lock(clock.mutex);
  const DateTime now = clock.Give();
  return then(clock, now);
}

}  // namespace

DateTime UtcNow() {
  return AfterAReading([](Clock&, DateTime now) { return now; });
}

DateTime Now() { return UtcNow().ToLocalTime(); }

void BeginRun() {
  Clock& clock = Clock::Instance();
  const std::lock_guard lock(clock.mutex);
  clock.anchor.reset();
  clock.lastGiven = DateTime();
  clock.leaps = TimeSpan();
  clock.unmet = TimeSpan();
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

TimeSpan Leaps() {
  return AfterAReading([](Clock& clock, DateTime) { return clock.leaps; });
}

DateTime UtcNowLessLeaps() {
  return AfterAReading([](Clock& clock, DateTime now) { return now - clock.leaps; });
}

TimeSpan TakeLeaps() {
  return AfterAReading([](Clock& clock, DateTime) { return std::exchange(clock.leaps, TimeSpan()); });
}

TimeSpan UnmetLeaps() {
  return AfterAReading([](Clock& clock, DateTime) { return clock.unmet; });
}

DateTime UtcNowLessUnmetLeaps() {
  return AfterAReading([](Clock& clock, DateTime now) { return now - clock.unmet; });
}

void MeetLeaps() {
  AfterAReading([](Clock& clock, DateTime) { clock.unmet = TimeSpan(); });
}

void StoodStill(TimeSpan time) {
  AfterAReading([time](Clock& clock, DateTime) {
    clock.leaps = clock.leaps + time;
    clock.unmet = clock.unmet + time;
  });
}

void PlayedLeaps(TimeSpan time) {
  AfterAReading([time](Clock& clock, DateTime) {
    clock.leaps = std::max(clock.leaps - time, TimeSpan());
    clock.unmet = std::max(clock.unmet - time, TimeSpan());
  });
}

}  // namespace game_clock
