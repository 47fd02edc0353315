#pragma once

#include "data/currency.h"
#include "framework/modifiable.h"
#include "game/json_persistable.h"

/// An item that the player buys level by level, each level dearer than the last by a fixed factor.
class Upgradable : public IJsonPersistable {
 public:
  /// How many levels one purchase buys: a fixed number, all that are affordable, or up to the next milestone.
  enum class Level { X1, X5, X10, X100, XMax, XNext };

  /// The id of the item's table row.
  virtual int id() const = 0;

  virtual Currency CosumeCurrency() const { return Currency::SC; }
  /// The price of the next purchase, which is of `CountLevel()` levels.
  virtual double Cost() const;
  virtual bool CanUpgrade() const;
  /// Makes the next purchase. False, with nothing changed, when the player cannot pay for it.
  virtual bool Upgrade();
  virtual int LevelsToNext() const { return 1; }

  /// The price of one level at the current level.
  double SingleCost() const;
  /// The price of the next `count` levels.
  double BulkCost(int count) const;
  /// The levels that the next purchase buys under the player's bulk choice; always 1 for an item not yet bought.
  int CountLevel() const;
  bool CanUnlock() const { return level == 0 && CanUpgrade(); }

  void loadJson(const Json& json) override;
  Json dumpJson() override;

  bool canMultiUpgrade = true;
  /// Skills have a bulk choice of their own.
  bool isSkill = false;
  double base_cost = 0;
  double cost_inc = 0;
  /// 0 until the item is first bought.
  int level = 0;
  Tarnwell::Modifiable<double> modifyCost{1, Tarnwell::Aggregate::Product};

 protected:
  /// `first` up to level 1, and `step` more for each level after it.
  double GrownByLevel(double first, double step) const { return level <= 0 ? first : first + step * (level - 1); }

 private:
  int MaxLevelCanUpgrade() const;
};
