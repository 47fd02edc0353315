#pragma once

#include "engine/node.h"

namespace templates {

/// Puts the tutorial's director on the root object.
void AddTutorial(engine::Node& root);

}  // namespace templates
