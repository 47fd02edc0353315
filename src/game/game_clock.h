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
///
/// When a reading finds the device's clock ahead of the clock run on, the clock has leapt: the device slept with the
/// game open, or its clock was put right or set forward during the run. The clock follows the device at once, and keeps
/// the leap as time away: for the offline income to pay, and for a return from the background to meet, which the game
/// has the world deliver when none has come.
namespace game_clock {

DateTime UtcNow();
/// `UtcNow` in the device's time zone.
DateTime Now();

/// A run of the game begins: the clock starts again from the device's.
void BeginRun();
/// The saved game, stamped at `savedAt`, has just been loaded. The clock runs on from that stamp if it stood behind.
void LoadedSaveOf(DateTime savedAt);

/// The time by which the clock has leapt ahead of the time played in this run, since the leaps were last taken.
TimeSpan Leaps();
/// `UtcNow` less `Leaps`: the moment that the time played has reached, from which an absence that pays the leaps
/// counts.
DateTime UtcNowLessLeaps();
/// Gives `Leaps`, which count from nothing again.
TimeSpan TakeLeaps();

/// The time by which the clock has leapt since a return from the background last met the leaps. Until one does, the
/// engine's clock, which counts the time played, stands short of the game's by as much.
TimeSpan UnmetLeaps();
/// `UtcNow` less `UnmetLeaps`: the moment on the game's clock that the engine's clock has reached, at which a date
/// reckoned on the engine's clock falls.
DateTime UtcNowLessUnmetLeaps();
/// A return from the background, or a load, reckons what it needs from the dates and the clock as they are now, and so
/// meets the leaps before it: `UnmetLeaps` count from nothing again.
void MeetLeaps();

/// The game stood still for `time` while the clocks ran on, as a process that is stopped and then continued does. The
/// monotonic clock ran on too, so no reading finds it; it is a leap all the same.
void StoodStill(TimeSpan time);

/// The game played `time` of the unmet leaps on as time played, which so pays and meets them: they are taken from
/// `Leaps` and `UnmetLeaps`, since the engine's clock has counted them too.
void PlayedLeaps(TimeSpan time);

}  // namespace game_clock
