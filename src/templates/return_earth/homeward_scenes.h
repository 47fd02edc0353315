#pragma once

#include "engine/node.h"

/// The two full-screen animations of a return to Earth.
namespace templates {

/// A signal finds its way from the ship to Earth, relay by relay.
void BuildConnectEarth(engine::Node& root);

/// The ship dives home.
void BuildReturningEarth(engine::Node& root);

}  // namespace templates
