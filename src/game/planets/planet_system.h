#pragma once

#include <memory>
#include <vector>

#include "game/json_persistable.h"
#include "game/planets/loot_data.h"
#include "game/synced_section.h"

class SDPlanet;
class SDTarget;

/// How often one planet has been explored.
class MDPlanet final : public IJsonPersistable {
 public:
  explicit MDPlanet(int id);

  /// Null when the table has no such planet.
  const SDPlanet* model() const { return _model; }
  int id() const { return id_; }
  int ExploreTimes() const { return _exploreTimes; }
  void ExloreOnce() { ++_exploreTimes; }

  void loadJson(const Json& json) override;
  Json dumpJson() override;

 private:
  int id_;
  const SDPlanet* _model;
  int _exploreTimes = 0;
};

/// Counts explorations over all runs. The ship stops at a planet until its explorations are used up.
class PlanetSystem final : public SyncedSection {
 public:
  PlanetSystem();

  /// The planets explored at least once.
  int PlanetCount() const { return static_cast<int>(dictPlanetExplore.size()); }
  bool JudgeNeedExplore(const SDPlanet* planet) const;
  void ExplorePlanet(const SDPlanet* planet);

  /// Explores the planet that the ship is at: gives the player its Coins, Gems and aliens, and lists them in that
  /// order. Empty, with nothing given, at an endless target or when this stop has been explored already.
  std::vector<LootData> CollectCurPlanetLoot();

  /// The first planet that needs exploring from the target at that distance on; null when there is none.
  const SDPlanet* LatestNeedExplorePlanet(double startDistance) const;
  const SDPlanet* FirstNeedExplorePlanetFrom(const SDTarget* target) const;

  void ResetData() { dictPlanetExplore.clear(); }
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// One entry for each planet explored, in the order of their first explorations.
  std::vector<std::shared_ptr<MDPlanet>> dictPlanetExplore;
};
