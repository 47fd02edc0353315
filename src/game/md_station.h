#pragma once

#include "game/upgradable.h"

/// An upgradable station. The game has none, and one cannot be saved: loading and dumping throw.
class MDStation final : public Upgradable {
 public:
  int id() const override { return 0; }
  void loadJson(const Json& json) override;
  Json dumpJson() override;
};
