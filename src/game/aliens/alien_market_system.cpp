/*
 * Fills three market slots with aliens drawn from loot rows and keeps the moment of the next
 * refresh. Drawing stores an id and posts an event but gives the player nothing. SetupRelationship
 * judges the saved ids and time, so it has to run after loadJson.
 */
#include "game/aliens/alien_market_system.h"

#include <algorithm>
#include <array>

#include "data/global.h"
#include "data/progression_tables.h"
#include "data/travel_tables.h"
#include "framework/notification_center.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "platform/json.h"

namespace {

constexpr std::array kSlots = {&AlienMarketSystem::alienID1, &AlienMarketSystem::alienID2,
                               &AlienMarketSystem::alienID3};
constexpr int kSlotCount = kSlots.size();

/// The first alien of a draw from that row of the market table; 0 when the row yields none.
int DrawAlienID(int rowID) {
  const SDAlienMarket* row = Game::alienMarketManager.GetObjectByID(rowID);
  const SDLoot* loot = row ? row->Loot() : nullptr;
  if (!loot) return 0;
  const auto aliens = loot->LootAliens();
  return aliens.empty() ? 0 : aliens.front()->id;
}

}  // namespace

const SDAlien* AlienMarketSystem::Alien1() const { return Game::alienDataManager.GetObjectByID(alienID1); }

const SDAlien* AlienMarketSystem::Alien2() const { return Game::alienDataManager.GetObjectByID(alienID2); }

const SDAlien* AlienMarketSystem::Alien3() const { return Game::alienDataManager.GetObjectByID(alienID3); }

void AlienMarketSystem::RefreshAlienByIndex(int index) {
  // Slot 0 draws from row 1, slot 1 from row 2 and slot 2 from row 3; `at` throws for an index
  // outside the slots.
  this->*kSlots.at(index) = DrawAlienID(index + 1);
  NotificationCenter::PostEvent(Notify_AlienMarketRefreshed, index);
}

void AlienMarketSystem::RefreshMarketAliens() {
  for (int index = 0; index < kSlotCount; ++index) RefreshAlienByIndex(index);
}

void AlienMarketSystem::AutoRefreshMarket() {
  // The floor of one second keeps the remainder below from dividing by zero when the configured
  // time is 0.
  const TimeSpan period = std::max(TimeSpan::FromHours(Global::ALIENS_MARKET_REFRESH_TIME), TimeSpan::FromSeconds(1));
  const DateTime now = game_clock::Now();
  // With a period of 4 hours, a refresh due at 8:00 and run at 17:30 is 1.5 hours into a period,
  // so the next falls at 20:00. Run early at 7:00, the remainder is -1 hour and the next falls at
  // 12:00, past the one at 8:00.
  const TimeSpan intoPeriod((now - DateTime::FromBinary(nextAutoRefreshTime)).Ticks() % period.Ticks());
  nextAutoRefreshTime = (now + (period - intoPeriod)).ToBinary();
  RefreshMarketAliens();
}

bool AlienMarketSystem::HaveAutoRefreshed() const {
  return DateTime::FromBinary(nextAutoRefreshTime) <= game_clock::Now();
}

void AlienMarketSystem::SetupRelationship() {
  // An id that the table lacks counts as empty too, and one empty slot redraws all three.
  const bool hasEmptySlot = !Alien1() || !Alien2() || !Alien3();
  if (HaveAutoRefreshed() || hasEmptySlot) RefreshMarketAliens();
}

void AlienMarketSystem::loadJson(const Json& json) {
  using namespace platform::json;
  nextAutoRefreshTime = GetInt64(json, "nextAutoRefreshTime", nextAutoRefreshTime);
  alienID1 = GetInt(json, "alienID1", alienID1);
  alienID2 = GetInt(json, "alienID2", alienID2);
  alienID3 = GetInt(json, "alienID3", alienID3);
}

Json AlienMarketSystem::dumpJson() {
  return {{"nextAutoRefreshTime", nextAutoRefreshTime},
          {"alienID1", alienID1},
          {"alienID2", alienID2},
          {"alienID3", alienID3}};
}
