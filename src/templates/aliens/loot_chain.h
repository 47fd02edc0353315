#pragma once

#include "engine/prefab.h"
#include "scene/exploration/loot_manager.h"

namespace templates {

/// Gives a dialog the means to present the aliens that it hands out. The dialog must stay open while they are shown.
inline LootManager& AddLootManager(engine::Node& dialog) {
  auto& manager = dialog.Add<LootManager>();
  manager.prefabDlgLoot = engine::PrefabAt("Dialogs/DlgLootInfo");
  return manager;
}

}  // namespace templates
