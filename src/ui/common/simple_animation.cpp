/*
 * Turns or slides a node by speed times frame time, so the pace does not hang on the frame rate.
 */
#include "ui/common/simple_animation.h"

#include <cmath>

#include "engine/time.h"

void SimpleAnimation::OnBegin() {
  startPosition = node().Position();
  // The comparisons become 1 or 0: X gives (1, 0) and Z gives (0, 0).
  _moveDirection = engine::Vec2(moveDirection == Direction::X, moveDirection == Direction::Y);
}

void SimpleAnimation::Update() {
  const auto seconds = static_cast<float>(engine::time::Delta());
  if (aniType == Type::Rotation) {
    node().SetRotation(std::fmod(node().Rotation() + rotateSpeed * seconds, 360.0f));
  } else if (maxLength > 0) {
    // The remainder carries over: with a length of 100, 98 plus a step of 5 gives 3. The test
    // above keeps fmod from dividing by zero.
    _newPositon = std::fmod(_newPositon + moveSpeed * seconds, maxLength);
    node().SetPosition(startPosition + _moveDirection * _newPositon);
  }
}
