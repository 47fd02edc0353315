#pragma once

#include <vector>

#include "engine/drawing/sprite.h"
#include "framework/behaviour.h"

namespace engine {
class SpriteRenderer;
}

/// Drops its node down the screen along a slightly slanted line, and destroys it at the end.
class GOSpaceObjectMoveTopDown final : public Tarnwell::SceneBehaviour {
 public:
  /// Shrink the node away and bring it back, for a template that wants it out of sight at a planet.
  void OnNotifyShipEnterPlanet();
  void OnNotifyShipLeavePlanet();

  void Update() override;

  /// World units a second.
  float minSpeed = 1.5f;
  float maxSpeed = 2;

 protected:
  void OnBegin() override;

 private:
  engine::Vec2 velocity{0, 0};
  engine::Vec2 startPos{0, 0};
  engine::Vec2 endPos{0, 0};
  float distance = 0;
  float orgScale = 1;
};

/// Flies its node from spot to spot, hovering at each, and destroys it at the last. It needs at least two.
class GOSpaceObjectMoveAD final : public Tarnwell::SceneBehaviour {
 public:
  struct MoveSpot {
    engine::Vec2 position{0, 0};
    /// Seconds from the spot before.
    float moveTime = 1;
    float hoverTime = 3;
  };

  void Update() override;

  std::vector<MoveSpot> spots;

 protected:
  void OnBegin() override { node().SetWorldPosition(spots.at(0).position); }

 private:
  enum class State { Moving, Hovering };

  void SetOffForNextSpot();
  void MoveTowardsSpot();

  State _state = State::Hovering;
  /// The game time at which the hover began.
  double _hoverTime = 0;
  float _speed = 1;
  size_t _index = 0;
};

/// Turns its node, one way or the other, in step with the distance that it travels.
class GOSpaceObjectAutoRotate final : public Tarnwell::SceneBehaviour {
 public:
  void Update() override;

  bool isOn = true;
  /// Degrees for each world unit.
  float rotateRate = 100;

 protected:
  void OnBegin() override;

 private:
  float _dirRotate = 1;
  engine::Vec2 _lastPos{0, 0};
};

class GOSpaceObjectRandomBody final : public Tarnwell::SceneBehaviour {
 public:
  engine::Ref<engine::SpriteRenderer> sprRenderer;
  std::vector<engine::Sprite> listSprites;

 protected:
  void OnBegin() override;
};

class GOSpaceObjectRandomSize final : public Tarnwell::SceneBehaviour {
 public:
  float minScale = 0.8f;
  float maxScale = 1.2f;

 protected:
  void OnBegin() override;
};
