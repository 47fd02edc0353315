#pragma once

#include "data/travel_tables.h"
#include "game/game.h"
#include "game/ship/ship.h"

/// Where the player's ship is on its way.
namespace voyage {

/// Between two planets.
inline bool IsFlying() { return Game::ship->status == Ship::State::Straight; }

/// Flying, or passing a planet without a stop.
inline bool IsUnderWay() { return IsFlying() || Game::ship->status == Ship::State::AutoPassing; }

/// The planet that the ship is at or heads for. Null beyond the last one.
inline const SDPlanet* CurrentPlanet() {
  const SDTarget* target = Game::ship->currentTarget;
  return target->IsEndless() ? nullptr : Game::planetDataManager.GetPlanetByTarget(target);
}

}  // namespace voyage
