#pragma once

#include "framework/behaviour.h"

/// Gives a decoration a steady spin, or a slide that starts over, without a clip.
class SimpleAnimation final : public Tarnwell::SceneBehaviour {
 public:
  enum class Type { Move, Rotation };
  /// `Z` points out of the screen, so a slide along it is not seen.
  enum class Direction { X, Y, Z };

  void Update() override;

  Type aniType = Type::Move;
  /// Degrees a second.
  float rotateSpeed = 0;
  Direction moveDirection = Direction::X;
  float moveSpeed = 0;
  /// The length of one slide.
  float maxLength = 1;

 protected:
  void OnBegin() override;

 private:
  engine::Vec2 startPosition{0, 0};
  float _newPositon = 0;
  engine::Vec2 _moveDirection{1, 0};
};
