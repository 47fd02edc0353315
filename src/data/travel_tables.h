#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv_data_manager.h"

namespace engine {
class Prefab;
}

class SDAlien;
class SDAlienDataManager;
class SDLoot;

/// An engine that the ship can carry.
class SDEngine final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  std::string Name() const;

  std::string name = "NoNameSkill";
  double speed = 100;
  double speedInc = 100;
  double baseCost = 100;
  double costInc = 1.2;
};

class SDEngineDataManager final : public CSVDataManager<SDEngine> {
 public:
  SDEngineDataManager() : CSVDataManager("SDEngineDataManager") {}
};

/// A level milestone: the factors that an engine, all engines and the tap gain on reaching it.
class SDEngineBoost final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// The factor for one engine; 1 for an id that has no column.
  double BoostByID(int engineId) const;

  int level = 0;
  std::map<int, double> dictBoost;
  double allBoost = 0;
  double tapBoost = 0;
};

/// Rows ascend by level, and their ids count up by one.
class SDEngineBoostDataManager final : public CSVDataManager<SDEngineBoost> {
 public:
  SDEngineBoostDataManager() : CSVDataManager("SDEngineBoostDataManager") {}

  const SDEngineBoost* NextBoostByLevel(int lv) const;
  const SDEngineBoost* LastBoostByBoost(const SDEngineBoost* cur) const;
  /// The milestones at or below `lv`.
  std::vector<const SDEngineBoost*> GetBoostsByLevel(int lv) const;
  /// The milestones above `startLv`, up to and including `endLv`.
  std::vector<const SDEngineBoost*> GetBoostsBetweenLevel(int startLv, int endLv) const;
};

/// A stop on the journey, at a distance counted from Earth.
class SDTarget final : public CSVDataObject {
 public:
  SDTarget() = default;
  explicit SDTarget(bool endless) : _endless(endless) {}

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// True for the stand-in beyond the last row, which has no planet and whose numbers are all 0.
  bool IsEndless() const { return _endless; }
  double PrestigeHuman() const { return baseHuman + addHuman; }

  double distance = 0;
  double sc = 0;
  double hc = 0;
  double baseHuman = 0;
  double addHuman = 0;

 private:
  bool _endless = false;
};

/// Rows ascend by distance, and their ids count up by one.
class SDTargetDataManager final : public CSVDataManager<SDTarget> {
 public:
  SDTargetDataManager() : CSVDataManager("SDTargetDataManager") {}

  /// The first target at or beyond `d`, else an endless one. Never null.
  const SDTarget* GetTargetByDistance(double d) const;
  /// The target with the next id, else an endless one. Never null.
  const SDTarget* GetNextTarget(const SDTarget* current) const;
  /// The target before `current`; null for the first.
  const SDTarget* GetLastTarget(const SDTarget* current) const;
  double DistanceBetweenLast(const SDTarget* target) const;
  double DistanceBetweenNext(const SDTarget* target) const;

 private:
  const SDTarget* Endless(int id) const;

  mutable std::map<int, SDTarget> endless_;
};

/// A step of magnitude: from each value on, numbers of its kind are divided by it and shown with its unit.
class SDUnit final : public CSVDataObject {
 public:
  enum class Type { Length = 0, Currency = 1, Speed = 2 };

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;

  std::string lengthUnit = "m";
  double lengthValue = 1;
  std::string currencyUnit;
  double currencyValue = 1;
  std::string speedUnit = "m/s";
  double speedValue = 1;
};

class SDUnitDataManager final : public CSVDataManager<SDUnit> {
 public:
  SDUnitDataManager() : CSVDataManager("SDUnitDataManager") {}

  /// The largest step that `value` reaches, else a record with the defaults. Never null.
  const SDUnit* GetUnit(SDUnit::Type type, double value) const;
};

class SDPlanet final : public CSVDataObject {
 public:
  static constexpr const char* Default_FilePath = "Prefabs/Planet/GOPlanet";

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  std::string Name() const;
  std::string Desc() const;
  const std::string& PrefabName() const { return prefabName; }
  /// The name of the planet's picture.
  std::string Picture() const { return "planets/planet_" + prefabName; }
  /// The planet's own template, else the one that all planets share, else none.
  engine::Prefab LoadPlanetPrefab() const;
  const SDLoot* Loot() const;

  /// The id of the planet's target.
  int distanceID = 0;
  std::string name;
  std::string desc;
  int lootID = 0;
  int maxExplore = 0;
  std::string prefabName;
  /// Above 0 when people can live here.
  int live = 0;
};

class SDPlanetDataManager final : public CSVDataManager<SDPlanet> {
 public:
  SDPlanetDataManager() : CSVDataManager("SDPlanetDataManager") {}

  /// One of the target's planets, drawn anew at each call; null when it has none.
  const SDPlanet* GetPlanetByTarget(const SDTarget* target) const;
  /// The habitable planets up to and including the target's.
  std::vector<const SDPlanet*> GetCanLivePlanetsBeforeTarget(const SDTarget* target) const;
  const SDPlanet* FirstCanLivePlanet() const;
};

/// A kind of thing that flies past the ship.
class SDSpaceObject final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;

  std::string objClass;
  double offset = 0;
  float interval = 0;
  float duration = 0;
  double value = 0;
};

class SDSpaceObjectDataManager final : public CSVDataManager<SDSpaceObject> {
 public:
  SDSpaceObjectDataManager() : CSVDataManager("SDSpaceObjectDataManager") {}

  /// The argument may be in any letter case; the table writes kinds in upper case.
  const SDSpaceObject* GetSpaceObjectByClass(std::string_view strClass) const;
};

/// The aliens that a planet, an offer or a reward yields: some for certain, the others drawn from three pools.
class SDLoot final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// A new draw.
  std::vector<const SDAlien*> LootAliens() const;
  /// How many aliens each draw gives.
  size_t AlienCount() const;

  std::vector<const SDAlien*> listMust;
  std::vector<const SDAlien*> listPool1;
  std::vector<const SDAlien*> listPool2;
  std::vector<const SDAlien*> listPool3;
  int lootAmountPool1 = 0;
  int lootAmountPool2 = 0;
  int lootAmountPool3 = 0;
};

class SDLootDataManager final : public CSVDataManager<SDLoot> {
 public:
  explicit SDLootDataManager(const SDAlienDataManager& aliens) : CSVDataManager("SDLootDataManager"), aliens_(aliens) {}

 private:
  void Link(SDLoot& loot, const Tarnwell::CSVRow& dict) const override;

  const SDAlienDataManager& aliens_;
};
