#pragma once

#include "templates/kit/box.h"

class UIPlanetInfo;

namespace templates {

/// Builds the planet panel, hidden, and the exploration overlay on the play scene's canvas.
UIPlanetInfo& AddPlanetVisit(const kit::Box& canvas);

}  // namespace templates
