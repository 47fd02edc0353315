#include "game/game_clock.h"

#include <algorithm>
#include <mutex>

#include "platform/clock.h"

namespace game_clock {
namespace {

struct Clock {
  std::mutex mutex;
  /// The moment of the loaded save, and the monotonic seconds at its loading.
  DateTime savedAt;
  double loadedAt = 0;
  /// How far the game's clock stands ahead of the device's. It never grows within a run: a clock set back during one
  /// is followed, and it shrinks as the device's clock gains on the time played.
  TimeSpan lead;
  DateTime lastDevice;
  DateTime lastGiven;

  static Clock& Instance() {
    static Clock clock;
    return clock;
  }
};

}  // namespace

DateTime UtcNow() {
  Clock& clock = Clock::Instance();
  const std::lock_guard lock(clock.mutex);
  const DateTime device = platform::clock::UtcNow();
  if (clock.lead > TimeSpan()) {
    const DateTime played = clock.savedAt.AddSeconds(platform::clock::RealSeconds() - clock.loadedAt);
    clock.lead = std::min(clock.lead, std::max(played - device, TimeSpan()));
  }
  // Two readings are never the same, like the device's, whose readings are never the same either.
  const DateTime reading = device + clock.lead;
  const bool repeats = device >= clock.lastDevice && reading <= clock.lastGiven;
  clock.lastDevice = device;
  clock.lastGiven = repeats ? clock.lastGiven + TimeSpan(1) : reading;
  return clock.lastGiven;
}

DateTime Now() { return UtcNow().ToLocalTime(); }

void LoadedSaveOf(DateTime savedAt) {
  Clock& clock = Clock::Instance();
  const std::lock_guard lock(clock.mutex);
  clock.savedAt = DateTime(savedAt.ToUniversalTime().Ticks(), DateTime::Kind::Utc);
  clock.loadedAt = platform::clock::RealSeconds();
  clock.lead = std::max(clock.savedAt - platform::clock::UtcNow(), TimeSpan());
}

}  // namespace game_clock
