#pragma once

#include "engine/node.h"

class GOTapEffect;

namespace templates {

/// The spawner of asteroids, black holes, saucers and satellites, at the world's origin.
void AddSpaceObjects(engine::Node& scene);

GOTapEffect& AddTapEffect(engine::Node& scene);

}  // namespace templates
