#pragma once

#include <string>

#include "framework/modifiable.h"
#include "game/upgradable.h"

class SDEngine;
class SDEngineBoost;

/// One of the ship's engines. Its speed grows with its level, and jumps at the milestones of the boost table.
class MDEngine final : public Upgradable {
 public:
  /// What the milestones of one purchase brought, as whole-number factors.
  class Boost {
   public:
    static constexpr int kNone = -1;

    Boost() = default;
    Boost(int engineID, double singleBoost, double allBoost)
        : _engineID(engineID), _singleBoost(singleBoost), _allBoost(allBoost) {}

    int EngineID() const { return _engineID; }
    bool HaveSingleBoost() const { return _singleBoost > 0; }
    bool HaveAllBoost() const { return _allBoost > 0; }
    double AllBoost() const { return _allBoost; }
    /// Both factors together, as the engine that was upgraded feels them.
    double CurEngineBoost() const { return (HaveSingleBoost() ? _singleBoost : 1) * (HaveAllBoost() ? _allBoost : 1); }

   private:
    int _engineID = kNone;
    double _singleBoost = kNone;
    double _allBoost = kNone;
  };

  /// The first purchase, and every later one. Payload: `MDEngine*`.
  static constexpr const char* MDEngineEventInstall = "MDEngineEventInstall";
  static constexpr const char* MDEngineEventUpgrade = "MDEngineEventUpgrade";
  /// A purchase crossed a milestone. Payload: `MDEngine::Boost`.
  static constexpr const char* Notify_EngineUpgradeBoost = "Notify_EngineUpgradeBoost";

  explicit MDEngine(const SDEngine* row);

  const SDEngine* model() const { return _model; }
  int id() const override;
  std::string Name() const;

  /// At level 0 these are what the first level would give.
  double SpeedWithoutSkill() const;
  double Speed() const { return SpeedWithoutSkill() * modifySkillBoost; }

  bool Upgrade() override;
  int LevelsToNext() const override;
  /// The way from the last milestone to the next, from 0 to 1; 1 beyond the last.
  float CurBoostProgress() const;

  /// Applies the milestones that this engine has reached. Those of all engines together are the ship's to apply.
  void SetupRelationship();
  void ReturnEarth();
  Json JSONForModifier() const;

  Tarnwell::Modifiable<double> modifyAlien{1, Tarnwell::Aggregate::Product};
  Tarnwell::Modifiable<double> modifyBoost{1, Tarnwell::Aggregate::Product};
  Tarnwell::Modifiable<double> modifyResearch{1, Tarnwell::Aggregate::ProductOfOnePlus};
  Tarnwell::Modifiable<double> modifySkillBoost{1, Tarnwell::Aggregate::Product};
  /// Null beyond the last milestone.
  const SDEngineBoost* nextBoost = nullptr;

 private:
  void AnnounceMilestones(int levelBefore, int minLevelBefore) const;

  const SDEngine* _model;
};
