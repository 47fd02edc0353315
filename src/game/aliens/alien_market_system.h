#pragma once

#include <cstdint>

#include "game/json_persistable.h"

class SDAlien;

/// The three aliens on offer for Gems, drawn anew every few hours by the local clock.
class AlienMarketSystem final : public IJsonPersistable {
 public:
  /// Payload: the slot's index, an `int` from 0 to 2.
  static constexpr const char* Notify_AlienMarketRefreshed = "Notify_AlienMarketRefreshed";

  /// Null for an id that the table lacks.
  const SDAlien* Alien1() const;
  const SDAlien* Alien2() const;
  const SDAlien* Alien3() const;

  void RefreshAlienByIndex(int index);
  void RefreshMarketAliens();
  /// Draws all slots and schedules the next refresh, on the same grid of hours as the last.
  void AutoRefreshMarket();
  /// Whether a scheduled refresh is due.
  bool HaveAutoRefreshed() const;

  /// Draws the slots when a refresh is due, but leaves it due: the schedule moves when the player opens the market.
  void SetupRelationship();
  void ResetData() { AutoRefreshMarket(); }
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// A local moment in `DateTime`'s binary form.
  int64_t nextAutoRefreshTime = 0;
  int alienID1 = 0;
  int alienID2 = 0;
  int alienID3 = 0;
};
