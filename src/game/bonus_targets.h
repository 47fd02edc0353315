#pragma once

#include <vector>

#include "framework/modifiable.h"

/// The values that one bonus of an alien or a research acts on.
using BonusTargets = std::vector<Tarnwell::Modifiable<double>*>;

/// That member of each of a list of pointers.
BonusTargets OfEach(const auto& owners, auto member) {
  BonusTargets targets;
  for (const auto& owner : owners) targets.push_back(&(*owner.*member));
  return targets;
}

/// That member of `owner`, or nothing when it is null.
BonusTargets OfOne(const auto& owner, auto member) { return owner ? BonusTargets{&(*owner.*member)} : BonusTargets(); }
