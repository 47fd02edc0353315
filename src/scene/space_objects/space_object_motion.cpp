/*
 * Moves and varies the objects in the sky through small components. One falls along a slanted line
 * and one visits a list of spots, and both destroy their object at the end of the path. The others
 * turn it by the distance it travels, or pick its sprite or size once at the beginning. Only the
 * fall follows `ModifySpeed`.
 */
#include "scene/space_objects/space_object_motion.h"

#include "engine/drawing/image.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "framework/random.h"
#include "platform/random.h"
#include "scene/space_objects/space_object_manager.h"

using engine::Vec2;
using platform::random::Range;

namespace {

constexpr float kWidestStart = 3.5f;
constexpr float kWidestSlant = 1;
constexpr float kTop = 7.5f;
constexpr float kBottom = -9.7f;
constexpr double kShrinkSeconds = 1;
constexpr float kArrivalDistance = 0.00001f;

float FrameSeconds() { return float(engine::time::Delta()); }

}  // namespace

void GOSpaceObjectMoveTopDown::OnBegin() {
  startPos = {Range(-kWidestStart, kWidestStart), kTop};
  endPos = {startPos.x + Range(-kWidestSlant, kWidestSlant), kBottom};
  // The path always drops 17.2 units, so there is a direction to normalize.
  velocity = glm::normalize(endPos - startPos) * Range(minSpeed, maxSpeed);
  distance = glm::distance(startPos, endPos);
  // Only x is kept, so the scale is taken to be the same both ways.
  orgScale = node().Scale().x;
  node().SetWorldPosition(startPos);
}

void GOSpaceObjectMoveTopDown::Update() {
  // The factor is read each frame, so objects already falling speed up too: speed 2, a frame of
  // 0.02 and a factor of 3 move one by 0.12.
  const Vec2 position = node().WorldPosition() + velocity * FrameSeconds() * float(SpaceObjectManager::ModifySpeed);
  node().SetWorldPosition(position);
  if (glm::distance(startPos, position) > distance) DestroyGameObject();
}

// Shrinks the object without destroying it, so that it can grow back on leaving.
void GOSpaceObjectMoveTopDown::OnNotifyShipEnterPlanet() { engine::tween::Scale(node(), 0, kShrinkSeconds); }

void GOSpaceObjectMoveTopDown::OnNotifyShipLeavePlanet() { engine::tween::Scale(node(), orgScale, kShrinkSeconds); }

void GOSpaceObjectMoveAD::Update() {
  if (_state == State::Moving) {
    MoveTowardsSpot();
  } else if (engine::time::Now() - _hoverTime > spots.at(_index).hoverTime) {
    SetOffForNextSpot();
  }
}

void GOSpaceObjectMoveAD::SetOffForNextSpot() {
  // `MoveTowardsSpot` never hovers at the last spot, so after a hover that it began there is a
  // next one.
  const MoveSpot& next = spots.at(_index + 1);
  // Sets the speed so that the leg takes `moveTime`: 6 units in 2 seconds give 3.
  _speed = glm::distance(spots[_index].position, next.position) / next.moveTime;
  _state = State::Moving;
  ++_index;
}

void GOSpaceObjectMoveAD::MoveTowardsSpot() {
  const Vec2 here = node().WorldPosition();
  const Vec2 spot = spots[_index].position;
  const float left = glm::distance(here, spot);
  if (left > kArrivalDistance) {
    const float step = _speed * FrameSeconds();
    // A step that would overshoot lands on the spot itself, and the next frame sees the arrival.
    // With 2 left, a step of 0.5 goes a quarter of the way.
    node().SetWorldPosition(step >= left ? spot : engine::Lerp(here, spot, step / left));
  } else if (_index + 1 == spots.size()) {
    DestroyGameObject();
  } else {
    _state = State::Hovering;
    _hoverTime = engine::time::Now();
  }
}

void GOSpaceObjectAutoRotate::OnBegin() {
  if (!isOn) return;
  _dirRotate = platform::random::Value() < 0.5 ? 1 : -1;
  _lastPos = node().WorldPosition();
}

void GOSpaceObjectAutoRotate::Update() {
  if (!isOn) return;
  const Vec2 position = node().WorldPosition();
  // Turns by the distance covered since the last frame, so a still object doesn't turn and a
  // hurried one turns faster.
  node().SetRotation(node().Rotation() + _dirRotate * glm::distance(position, _lastPos) * rotateRate);
  _lastPos = position;
}

void GOSpaceObjectRandomBody::OnBegin() {
  // With no sprites listed, the renderer keeps the one it has.
  if (!listSprites.empty()) sprRenderer->sprite = listSprites[Tarnwell::Random::Index(listSprites.size())];
}

void GOSpaceObjectRandomSize::OnBegin() { node().SetScale(Range(minScale, maxScale)); }
