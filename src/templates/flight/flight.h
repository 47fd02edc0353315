#pragma once

class GOShip;
class GOShipLaunch;

namespace engine {
class Node;
}

namespace templates {

struct FlightParts {
  GOShip& ship;
  /// Hidden until the scene shows it.
  GOShipLaunch& shipLaunch;
};

/// Adds the camera and all that it sees of the journey: space, the launch site, the ship, the planets and the skills'
/// effects, with their sounds. Any other node of the scene is drawn over them.
FlightParts AddFlight(engine::Node& scene);

}  // namespace templates
