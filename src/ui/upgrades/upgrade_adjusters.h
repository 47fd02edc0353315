#pragma once

#include "framework/behaviour.h"
#include "game/upgradable.h"

namespace engine {
class Toggle;
}

/// Lets the player choose how many levels one tap buys. The toggle of a choice that is not offered stays empty.
class BulkChoiceSelector : public Tarnwell::SceneBehaviour {
 public:
  /// Shows the stored choice, whose toggle cannot be switched off.
  void OnUpgradeLevelChanged();

  void OnTglX1Changed() { Choose(*tglX1, Upgradable::Level::X1); }
  void OnTglX5Changed() { Choose(*tglX5, Upgradable::Level::X5); }
  void OnTglX10Changed() { Choose(*tglX10, Upgradable::Level::X10); }
  void OnTglX100Changed() { Choose(*tglX100, Upgradable::Level::X100); }
  void OnTglXMaxChanged() { Choose(*tglXMax, Upgradable::Level::XMax); }
  void OnTglXNextChanged() { Choose(*tglXNext, Upgradable::Level::XNext); }

  engine::Ref<engine::Toggle> tglX1;
  engine::Ref<engine::Toggle> tglX5;
  engine::Ref<engine::Toggle> tglX10;
  engine::Ref<engine::Toggle> tglX100;
  engine::Ref<engine::Toggle> tglXMax;
  engine::Ref<engine::Toggle> tglXNext;

 private:
  void OnBegin() override { OnUpgradeLevelChanged(); }
  void Choose(const engine::Toggle& toggle, Upgradable::Level choice);

  virtual Upgradable::Level& StoredChoice() const = 0;
};

/// The choice for engines.
class UIUpgradeAdjuster final : public BulkChoiceSelector {
  Upgradable::Level& StoredChoice() const override;
};

/// The choice for skills.
class UISkillUpgradeAdjuster final : public BulkChoiceSelector {
  Upgradable::Level& StoredChoice() const override;
};
