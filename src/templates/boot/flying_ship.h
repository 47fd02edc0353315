#pragma once

#include "templates/kit/kit.h"

namespace templates {

/// The bare ship on its flame, as the title screen and the story show it.
inline kit::Box FlyingShip(const kit::Box& parent) {
  const kit::Box ship = parent.Group("Ship");
  ship.Picture("Halo", "ship/halo", 260).Pin(kit::anchor::kCenter, {0, -190});
  const auto flame = ship.Picture("Flame", "ship/flame", 220).Pin(kit::anchor::kTop, {0, -112});
  ship.Picture("Body", "ship/body", 350);
  kit::Pulse(flame.node(), 1.1f, 0.22f);
  return ship;
}

}  // namespace templates
