#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"

class SDAlien;

/// Presents a batch of loot as a chain of dialogs, one for each item. It grants nothing, and the chain ends with it.
class LootManager final : public Tarnwell::SceneBehaviour {
 public:
  /// A batch, which is used up as it is shown.
  struct Parameter {
    Parameter() : Parameter(0, 0, {}) {}
    Parameter(double sc, double hc, std::vector<const SDAlien*> aliens) : sc(sc), hc(hc), loots(std::move(aliens)) {}

    /// Null after the last.
    const SDAlien* NextAlien() { return index < loots.size() ? loots[index++] : nullptr; }

    double sc;
    double hc;
    std::vector<const SDAlien*> loots;
    size_t index = 0;
  };

  /// Makes the aliens the pending batch and shows the first.
  bool ShowAliens(std::vector<const SDAlien*> aliens);

  /// Opens the dialog of the pending batch's next item: Coins, Gems, then each alien. False when none is left.
  bool ShowNextLoot();
  bool LootIsShowing() const { return _lootIsShowing; }
  void OnDlgLootInfoClosed() { _lootIsShowing = ShowNextLoot(); }

  /// The pending batch.
  static std::optional<Parameter> parameter;

  /// Stands in when there is no pending batch on the first frame.
  Parameter testParameter;
  engine::Prefab prefabDlgLoot;

 protected:
  void OnBegin() override;

 private:
  bool _lootIsShowing = false;
};
