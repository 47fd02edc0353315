/*
 * Keeps a row of toggles in step with a stored bulk choice, which each subclass takes from its own
 * field of the player.
 */
#include "ui/upgrades/upgrade_adjusters.h"

#include <utility>

#include "engine/widgets/toggle.h"
#include "game/game.h"
#include "game/player.h"

void BulkChoiceSelector::OnUpgradeLevelChanged() {
  using enum Upgradable::Level;
  for (const auto& [toggle, choice] :
       {std::pair{tglX1, X1}, {tglX5, X5}, {tglX10, X10}, {tglX100, X100}, {tglXMax, XMax}, {tglXNext, XNext}}) {
    if (!toggle) continue;
    toggle->SetIsOn(choice == StoredChoice());
    toggle->SetInteractable(!toggle->IsOn());
  }
}

void BulkChoiceSelector::Choose(const engine::Toggle& toggle, Upgradable::Level choice) {
  // A toggle that has just been switched off must not store its choice, or it would overwrite the
  // one that replaced it.
  if (!toggle.IsOn()) return;
  StoredChoice() = choice;
  OnUpgradeLevelChanged();
}

Upgradable::Level& UIUpgradeAdjuster::StoredChoice() const { return Game::player->curUpgradeLevel; }

Upgradable::Level& UISkillUpgradeAdjuster::StoredChoice() const { return Game::player->curSkillUpgradeLevel; }
