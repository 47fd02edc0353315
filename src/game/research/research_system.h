#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/modifiable.h"
#include "game/synced_section.h"
#include "game/upgradable.h"

class MDBuilding;
class SDResearch;

/// A lasting improvement, bought with Science one level at a time, up to a limit that its building sets.
class MDResearch final : public Upgradable {
 public:
  /// Payload: `MDResearch*`.
  static constexpr const char* Notify_ResearchUpgrade = "Notify_ResearchUpgrade";

  explicit MDResearch(const SDResearch* row);

  const SDResearch* Model() const { return _model; }
  int id() const override;
  /// Null when the row names no building; such a research is never active.
  std::shared_ptr<MDBuilding> Building() const;
  int MaxLevel() const;
  bool IsActive() const { return MaxLevel() > 0; }
  /// The size of the effect: a factor for a research that lowers something, otherwise a fraction to add.
  double Value() const;
  std::string Desc() const;

  Currency CosumeCurrency() const override { return Currency::Science; }
  bool CanUpgrade() const override;
  bool Upgrade() override;

  Json JSONForModifier() const;

 private:
  const SDResearch* _model;
  mutable std::shared_ptr<MDBuilding> _building;
};

/// Owns the researches and applies their effects. They outlast a return to Earth.
class ResearchSystem final : public SyncedSection {
 public:
  ResearchSystem();

  std::shared_ptr<MDResearch> GetResearchByID(int id) const;
  std::vector<std::shared_ptr<MDResearch>> GetResearchesByBuilding(int id) const;
  bool HaveCanUnlockResearch() const;
  bool HaveCanUpgradeResearch() const;

  /// Enters the effect of the research's present level, in place of an earlier level's.
  void SetupModifierByResearch(const MDResearch& research);
  void UpgradeResearch(const MDResearch& research) { SetupModifierByResearch(research); }

  void OnStaticDataLoaded();
  void SetupRelationship();
  void ResetData();
  void ReturnEarth() {}
  void loadJson(const Json& json) override;
  Json dumpJson() override;
  Json JSONForResearchesModifier() const;

  std::vector<std::shared_ptr<MDResearch>> researches;
  /// What research multiplies the Coins of every falling stone by.
  Tarnwell::Modifiable<double> modifyStoneReward{1, Tarnwell::Aggregate::ProductOfOnePlus};
};
