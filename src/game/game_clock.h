#pragma once

#include "platform/date_time.h"

/// The one clock against which the game dates its records: offline income, travel, skills, the video boost, the daily
/// reward, the VIP cooldowns, the market and the offers. Saves stamp it.
///
/// It is the device's clock, unless that stood behind the moment of the saved game when it was loaded: then it is that
/// moment plus the time played since, counted on the monotonic clock, until the device's clock is right again. So a
/// clock behind the save gives nothing and takes nothing, and time played is counted once. A clock that is moved during
/// a run is followed, as are those ahead; the records mend those themselves.
namespace game_clock {

DateTime UtcNow();
/// `UtcNow` in the device's time zone.
DateTime Now();

/// The saved game, stamped at `savedAt`, has just been loaded.
void LoadedSaveOf(DateTime savedAt);

}  // namespace game_clock
