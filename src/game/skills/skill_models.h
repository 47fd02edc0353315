#pragma once

#include <memory>

#include "framework/modifiable.h"
#include "game/upgradable.h"

class SDSkillData;

/// The player's level in one skill, and its price, strength and timings at that level. Casting is `GOSkill`'s part.
class MDSkillBase : public Upgradable {
 public:
  /// A model of the class that the row names. Throws `std::runtime_error` for an unknown class or currency.
  static std::shared_ptr<MDSkillBase> Create(const SDSkillData* row);

  explicit MDSkillBase(const SDSkillData* row, int startLevel = 0);

  const SDSkillData* model() const { return _model; }
  int id() const override;
  /// In seconds, before any modifier.
  float Duration() const;
  float CD() const;
  Currency CosumeCurrency() const override { return currency_; }

  /// No entry means a model that the save does not know yet, which starts afresh.
  void loadJson(const Json& json) override;
  virtual void ResetData() { level = startLevel_; }
  virtual void SetupRelationship() {}

 protected:
  double ValueAtLevel() const;

 private:
  const SDSkillData* _model;
  Currency currency_;
  int startLevel_;
};

class MDSkillTap final : public MDSkillBase {
 public:
  explicit MDSkillTap(const SDSkillData* row) : MDSkillBase(row, 1) {}

  double SpeedPerTap() const;
  bool Upgrade() override;
  /// Applies the milestones of the boost table that the level has reached.
  void SetupRelationship() override;

  Tarnwell::Modifiable<double> modifySkillBoost{1, Tarnwell::Aggregate::Product};
  Tarnwell::Modifiable<double> modifyResearch{1, Tarnwell::Aggregate::ProductOfOnePlus};
  Tarnwell::Modifiable<double> modifyUpgradeBoost{1, Tarnwell::Aggregate::Product};
};

class MDSkillAutoTap final : public MDSkillBase {
 public:
  using MDSkillBase::MDSkillBase;
  double TapsPerSecond() const { return ValueAtLevel(); }
};

class MDSkillTapBoost final : public MDSkillBase {
 public:
  using MDSkillBase::MDSkillBase;
  double BoostRate() const { return ValueAtLevel(); }
};

/// Comes with the power-up offer, so it has one level, which costs nothing and outlasts a return to Earth.
class MDSkillGoldFinger final : public MDSkillBase {
 public:
  using MDSkillBase::MDSkillBase;
  double GoldMultiplier() const;
  bool Upgrade() override;
  void ResetData() override {}
};

class MDSkillGoldStorm final : public MDSkillBase {
 public:
  using MDSkillBase::MDSkillBase;
  double Rate() const { return ValueAtLevel(); }
};

class MDSkillTimeShift final : public MDSkillBase {
 public:
  using MDSkillBase::MDSkillBase;
  /// In seconds.
  double ShiftTime() const { return ValueAtLevel(); }
};

class MDSkillSpeedBoost final : public MDSkillBase {
 public:
  using MDSkillBase::MDSkillBase;
  double BoostRate() const { return ValueAtLevel(); }
};

class MDSkillBlackHole final : public MDSkillBase {
 public:
  explicit MDSkillBlackHole(const SDSkillData* row) : MDSkillBase(row, 1) {}
};

class MDSkillHC2SC final : public MDSkillBase {
 public:
  explicit MDSkillHC2SC(const SDSkillData* row) : MDSkillBase(row, 1) {}
};

class MDSkillClearCD final : public MDSkillBase {
 public:
  explicit MDSkillClearCD(const SDSkillData* row) : MDSkillBase(row, 1) {}
};
