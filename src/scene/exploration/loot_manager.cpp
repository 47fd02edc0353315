/*
 * Feeds a static batch of loot to dialogs, one at a time. ShowNextLoot takes an item out of the
 * batch and opens its dialog, and closing that dialog calls it again until nothing is left.
 */
#include "scene/exploration/loot_manager.h"

#include "data/progression_tables.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "ui/aliens/alien_cards.h"

namespace {

DlgLootInfo::Parameter CurrencyItem(std::string_view sprite, std::string_view nameKey, double amount) {
  const std::string name = Tarnwell::L10N::T(nameKey);
  return {engine::Sprite::Load(sprite), name, name, name, Util::FormatMoney(amount), 1};
}

std::optional<DlgLootInfo::Parameter> TakeNextItem(LootManager::Parameter& batch) {
  // An amount is shown whole in one dialog and zeroed as it is taken, so the next call moves on to
  // the following kind.
  if (batch.sc > 0) return CurrencyItem("icons/coin", "SC_NAME", std::exchange(batch.sc, 0));
  if (batch.hc > 0) return CurrencyItem("icons/gem", "HC_NAME", std::exchange(batch.hc, 0));
  if (const SDAlien* alien = batch.NextAlien()) return DlgLootInfo::Parameter::OfAlien(*alien);
  return std::nullopt;
}

}  // namespace

std::optional<LootManager::Parameter> LootManager::parameter;

void LootManager::OnBegin() {
  // The batch is static, so one set before this object existed is kept.
  if (!parameter) parameter = testParameter;
}

bool LootManager::ShowAliens(std::vector<const SDAlien*> aliens) {
  // Replaces whatever was left of an earlier batch.
  parameter.emplace(0, 0, std::move(aliens));
  return ShowNextLoot();
}

bool LootManager::ShowNextLoot() {
  auto item = parameter ? TakeNextItem(*parameter) : std::nullopt;
  _lootIsShowing = item.has_value();
  if (!item) return false;

  DlgLootInfo::parameter = std::move(item);
  Tarnwell::UI::ShowDialog<DlgLootInfo>(prefabDlgLoot)->actionClosed = [self = engine::Ref(this)] {
    // The dialog can outlive this manager, so the reference is tested before the chain goes on.
    if (self) self->OnDlgLootInfoClosed();
  };
  return true;
}
