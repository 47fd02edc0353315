#pragma once

#include <vector>

#include "data/progression_tables.h"
#include "data/travel_tables.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"

/// Draws a loot row once, gives the player its aliens and lists them. An id that the table lacks gives none.
inline std::vector<const SDAlien*> FindAliensOfLoot(int lootId, LogSource source) {
  const SDLoot* loot = Game::lootDataManager.GetObjectByID(lootId);
  if (!loot) return {};
  const std::vector<const SDAlien*> aliens = loot->LootAliens();
  for (const SDAlien* alien : aliens) Game::alienSys->FindNewAlien(alien->id, source);
  return aliens;
}
