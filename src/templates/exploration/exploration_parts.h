#pragma once

#include "templates/kit/box.h"

class GOPlanetLoot;

/// What the planet panel and the exploration overlay share.
namespace templates {

/// Where the visited planet is seen, from the middle of the screen.
inline constexpr kit::Vec2 kGlobeCentre{0, 130};
inline constexpr float kGlobeSize = 560;
/// The room between the stage's lower edge and the globe.
inline constexpr float kBelowGlobeHeight = 484;
inline constexpr float kBottomMargin = 56;

/// A box of the design size in the middle of the screen, which keeps its content close to the globe on a tall one.
kit::Box AddStage(const kit::Box& parent);

/// An empty pill for the icon and the word that say whether a planet is habitable.
kit::Box AddVerdictPill(const kit::Box& parent, std::string name);

void AddExploration(const kit::Box& canvas);
kit::Widget<GOPlanetLoot> AddLootRow(const kit::Box& parent);

}  // namespace templates
