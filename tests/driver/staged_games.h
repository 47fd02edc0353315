#pragma once

#include "driver/driver.h"
#include "platform/json.h"

/// The early saved game, with its ship about to reach a planet. It has explored the first five, and so passes them.
inline Json GameArrivingAt(int target) {
  Json game = Driver::Fixture("early");
  game["ship"]["targetID"] = target;
  game["ship"]["progressNextTarget"] = 1.0;
  // No offer interrupts the journey.
  game["player"]["haveBeginnerPack"] = true;
  return game;
}

/// Taps the open sky until every card of an exploration has been turned over and the planet panel is back.
inline void TapThroughLoot(Driver& driver) {
  driver.Until([&] {
    driver.Tap(375, 500);
    driver.Run(0.2);
    return driver.IsShown("UIPlanetInfo/btnLeave");
  });
}
