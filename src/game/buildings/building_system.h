#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/modifiable.h"
#include "game/synced_section.h"
#include "game/upgradable.h"

class SDBuilding;

/// Produces Science. It is unlocked for a fixed price in Coins and then grows one level at a time.
class MDBuilding final : public Upgradable {
 public:
  /// The first purchase, and every later one. Payload: `MDBuilding*`.
  static constexpr const char* Notify_BuildingUnlock = "Notify_BuildingUnlock";
  static constexpr const char* Notify_BuildingUpgrade = "Notify_BuildingUpgrade";

  explicit MDBuilding(const SDBuilding* row);

  const SDBuilding* Model() const { return _model; }
  int id() const override;
  std::string Name() const;
  std::string Desc() const;

  /// Science a second. At level 0 these are what the first level would give.
  double ProduceWithoutSkill() const;
  double Produce() const;

  double Cost() const override;
  bool Upgrade() override;

  Json JSONForModifier() const;

  Tarnwell::Modifiable<double> modifyAlien{1, Tarnwell::Aggregate::Product};
  Tarnwell::Modifiable<double> modifyResearch{1, Tarnwell::Aggregate::ProductOfOnePlus};
  Tarnwell::Modifiable<double> modifySkillBoost{1, Tarnwell::Aggregate::Product};

 private:
  const SDBuilding* _model;
};

/// Owns the buildings and credits what they produce. They outlast a return to Earth.
class BuildingSystem final : public SyncedSection {
 public:
  BuildingSystem();

  std::shared_ptr<MDBuilding> GetBuildingByID(int id) const;
  bool HaveCanUnlockBuilding() const;

  void OnUpdate(float deltaTime);
  /// Science a second, of the buildings that are unlocked.
  double TotalProduce() const;
  /// The Science of `time` seconds of absence. The second also credits it.
  double CalcOfflineIncome(double time) const;
  double AddOfflineIncome(double time);

  void OnStaticDataLoaded();
  void SetupRelationship() {}
  void ResetData();
  void ReturnEarth() {}
  void loadJson(const Json& json) override;
  Json dumpJson() override;
  Json JSONForBuildingsModifier() const;

  Tarnwell::Modifiable<double> modifierOfflineSceneceRate{1, Tarnwell::Aggregate::ProductOfOnePlus};
  std::vector<std::shared_ptr<MDBuilding>> buildings;
};
