#pragma once

#include "platform/date_time.h"

/// The one clock against which the game dates its records: offline income, travel, skills, the video boost, the daily
/// reward, the VIP cooldowns, the market and the offers. Saves stamp it.
///
/// It never runs back. Each reading is the later of the device's clock and the reading before it run on by the time
/// played since, counted on the monotonic clock. So a device's clock that is set back during a run, or that stands
/// behind the saved game at its loading, gives nothing and takes nothing: the game's clock runs on from where it stood
/// until the device's has caught up. Time away on such a clock counts for nothing until then. A clock set forward is
/// followed, as are those ahead.
namespace game_clock {

DateTime UtcNow();
/// `UtcNow` in the device's time zone.
DateTime Now();

/// A run of the game begins: the clock starts again from the device's.
void BeginRun();
/// The saved game, stamped at `savedAt`, has just been loaded. The clock runs on from that stamp if it stood behind.
void LoadedSaveOf(DateTime savedAt);

}  // namespace game_clock
