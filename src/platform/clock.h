#pragma once

#include "platform/date_time.h"

/// The one clock of the process. It follows the system until `UseVirtual` is called. Any thread may read it.
namespace platform::clock {

/// Seconds that the app has been running. They never go back, and stand still while the computer sleeps.
double RealSeconds();

/// The device's wall clock. Two readings are never the same.
DateTime UtcNow();

/// `UtcNow` in the device's time zone.
DateTime Now();

/// The wall clock of the world outside the device, which `ShiftDevice` does not move. For the backend.
DateTime WorldUtcNow();

/// Stops following the system: from here on time begins at `utcNow` and moves only through the calls below.
void UseVirtual(DateTime utcNow);

/// Lets time pass with the app running: real seconds and both wall clocks move on.
void Advance(double seconds);

/// Lets time pass with the app away: only the wall clocks move on.
void AdvanceWallClock(double seconds);

/// Sets the device's wall clock forward or back, as a player could.
void ShiftDevice(double seconds);

}  // namespace platform::clock
