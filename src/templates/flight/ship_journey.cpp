/*
 * Gives the ship's animator the clips that carry it from place to place: cruising, entering,
 * circling and leaving a planet, and the take-off. They act on the ship's own node, and the
 * take-off also scales the exhaust. Neighbouring clips meet in a common pose, such as OrbitPose at
 * the entry angle or the cruise place. LeaveOrbit is different: it reads the pose at the moment it
 * starts, since the ship may be anywhere on its orbit.
 */
#include <cmath>

#include "engine/drawing/draw_order.h"
#include "framework/bezier.h"
#include "scene/flight/go_ship.h"
#include "templates/flight/stage.h"

namespace templates::flight {
namespace {

constexpr float kOrbitSeconds = 10;
constexpr Vec2 kOrbitRadii{3.5f, 1.5f};
constexpr float kOrbitTilt = 30;
/// The ship's scale at the sides of the orbit, and how much more or less it is in front of the planet and behind it.
constexpr float kOrbitScale = 0.32f;
constexpr float kOrbitDepth = 0.1f;
/// Degrees along the orbit, clockwise from its right end. The half from 180 to 360 lies in front of the planet.
constexpr float kOrbitEntry = 205;

// The scale is a single number for both axes, so Of reads just x and expects a ship that is not
// stretched.
struct Pose {
  Vec2 position;
  float rotation;
  float scale;

  static Pose Of(const Node& node) { return {node.Position(), node.Rotation(), node.Scale().x}; }
  void ApplyTo(Node& node) const { node.SetPosition(position).SetRotation(rotation).SetScale(scale); }
};

constexpr Pose kCruisePose{kCruisePlace, 0, 1};

Pose OrbitPose(float degrees) {
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  const auto plane = engine::Transform::From(kPlanetPlace, kOrbitTilt, kOrbitRadii);
  const Vec2 heading = plane.ApplyToVector({-sin, -cos});
  // The angle is measured from straight up and grows anticlockwise, so a heading to the left gives
  // 90.
  return {plane.Apply(Vec2(cos, -sin)), glm::degrees(std::atan2(-heading.x, heading.y)),
          kOrbitScale - kOrbitDepth * sin};
}

// A cubic curve that leaves from towards pull and reaches to from the direction of lastPull; the z
// of 0 is there for the 3D function and is dropped again.
Vec2 OnCurve(float share, Vec2 from, Vec2 pull, Vec2 lastPull, Vec2 to) {
  return Vec2(Bezier::CalculateBezierPoint(share, {from, 0}, {pull, 0}, {lastPull, 0}, {to, 0}));
}

Vec2 Forward(const Pose& pose) { return engine::Transform::From({0, 0}, pose.rotation, {1, 1}).yAxis; }

/// The ship falls back as the planet looms, banks to the left and swings into its orbit.
Clip EnterOrbit(Node& ship) {
  const Pose entry = OrbitPose(kOrbitEntry);
  Clip clip(kEnterSeconds);
  clip.Value({{0, 0}, {kEnterSeconds, 1}}, [&ship, entry](float share) {
    // The last control point lies 2.6 units behind the entry point along its heading, so the ship
    // arrives already flying along the orbit and shows no kink when Orbit takes over.
    ship.SetPosition(OnCurve(share, kCruisePlace, {0, -0.6f}, entry.position - Forward(entry) * 2.6f, entry.position));
  });
  clip.Rotation(ship, {{0, 0}, {1.1f, 32, Ease::InOutSine}, {kEnterSeconds, entry.rotation, Ease::InSine}});
  return clip.Scale(ship, {{0, 1}, {kEnterSeconds * 0.8f, entry.scale, Ease::InOutSine}});
}

// The angle goes from 205 to 565, one full turn, so the loop closes without a jump. It covers
// about 27 degrees a second at first and 90 between 405 and 495, behind the planet.
Clip Orbit(Node& ship) {
  // It lingers where it is seen, and hurries round the back.
  const engine::Keys<float> angle{{0, kOrbitEntry},
                                  {kOrbitSeconds * 0.66f, 385},
                                  {kOrbitSeconds * 0.7f, 405},
                                  {kOrbitSeconds * 0.8f, 495},
                                  {kOrbitSeconds * 0.84f, 520},
                                  {kOrbitSeconds, kOrbitEntry + 360}};
  Clip clip(kOrbitSeconds);
  // The sorting group is looked up once, while the clip is built, so the ship's node must have one
  // by then.
  clip.Value(angle, [&ship, &depth = *ship.Get<engine::SortingGroup>()](float degrees) {
    OrbitPose(degrees).ApplyTo(ship);
    // The angle runs past 360 here, so the half behind the planet, 0 to 180, appears as 360 to
    // 540.
    depth.sortingOrder = degrees > 360 && degrees < 540 ? kShipBehindPlanet : kShip;
  });
  return clip.Loop();
}

/// From wherever it is in its orbit, the ship turns upwards and comes back to the middle.
Clip LeaveOrbit(Node& ship) {
  Clip clip(kLeaveSeconds);
  return clip.Value({{0, 0}, {kLeaveSeconds, 1}}, [&ship, start = kCruisePose](float share) mutable {
    // The cruise pose is just a first value. The real start is read when share is exactly 0, so
    // each time the clip plays from its beginning it starts from where the ship is then.
    if (share == 0) start = Pose::Of(ship);
    // The first control point lies ahead of the nose, so the ship leaves in the direction it
    // faces. The third lies 2.5 above the cruise place, so it settles into it from above.
    const Vec2 place = OnCurve(engine::Eased(Ease::OutSine, share), start.position, start.position + Forward(start),
                               kCruisePlace + Vec2(0, 2.5f), kCruisePlace);
    // The turn is finished at a share of about 0.59, well before the ship arrives.
    const float turned = engine::Eased(Ease::InOutSine, std::min(share * 1.7f, 1.f));
    const float grown = engine::Eased(Ease::InOutCubic, share);
    Pose{place, engine::Lerp(start.rotation, 0.f, turned), engine::Lerp(start.scale, 1.f, grown)}.ApplyTo(ship);
  });
}

/// Upright, at full size and in front of any planet.
Clip Upright(Node& ship, Clip clip = Clip()) {
  // The orbit leaves the ship tilted, small and perhaps sorted behind the planet; one key at 0
  // undoes this as the clip starts.
  return clip.Value(
      {{0, 0}}, [&ship](float) { ship.SetRotation(0).SetScale(1).Get<engine::SortingGroup>()->sortingOrder = kShip; });
}

ParticleSettings Contrail() {
  return {.sprite = Sprite::Load("effects/smoke"),
          .duration = kLiftOffSeconds + kClimbSeconds - 0.9f,
          .looping = false,
          .playOnEnable = false,
          .rate = 40,
          .box = {0.2f, 0},
          .direction = {265, 275},
          .lifetime = 0.8f,
          .speed = {5, 7},
          .gravity = {0, -12},
          .size = {1.1f, 1.7f},
          .rotation = {0, 360},
          .sizeOverLife = {0.3f, 0.8f, 1.2f},
          .alphaOverLife = {0, 0.85f, 0.7f, 0.4f, 0},
          .colorOverLife = {color::kReward, color::kHot, color::kWhite, color::kIce}};
}

// The phases hand over to one another: each position track starts where the one before it ended,
// from the pad through cleared and highest to the cruise place. The exhaust does the same, so a
// changed end value must be changed in the next phase too.
void AddTakeOff(GOShip& view, Node& exhaust) {
  Node& ship = view.node();
  const Vec2 cleared{0, -0.9f};
  const Vec2 highest{0, 1.2f};
  const Vec2 roaring{1.25f, 1.5f};
  LaunchClips clips{.waiting = Upright(ship), .ignition = Upright(ship, Clip(kIgnitionSeconds))};
  // The offset is cleared and the exhaust shrunk to nothing, so no shake or flame from an earlier
  // flight shows on the pad.
  clips.waiting.Position(ship, {{0, kPadPlace}}).Offset(ship, {{0, {0, 0}}}).Scale(exhaust, {{0, 0}});

  clips.ignition.Position(ship, {{0, kPadPlace}}).Offset(ship, Shake(kIgnitionSeconds, 0.015f, 0.05f));
  clips.ignition.ScaleXY(exhaust, {{0, {0.3f, 0}}, {0.12f, {1.3f, 0.3f}}, {kIgnitionSeconds, {1.3f, 0.4f}}});

  clips.liftOff.Position(ship, {{0, kPadPlace}, {kLiftOffSeconds, cleared, Ease::InQuad}});
  clips.liftOff.Offset(ship, Shake(kLiftOffSeconds, 0.05f, 0.025f));
  clips.liftOff.ScaleXY(exhaust, {{0, {1.3f, 0.4f}}, {kLiftOffSeconds, roaring, Ease::InSine}});
  auto& contrail = AddParticles(AddLayer(ship, "Contrail", kEffectsBehindShip), "Smoke", Contrail(), {0, -2.4f});
  clips.liftOff.Event(0.8f, [&contrail] { contrail.Play(); });

  clips.climb.Position(ship, {{0, cleared}, {kClimbSeconds, highest, Ease::OutQuad}});
  clips.climb.Offset(ship, Shake(kClimbSeconds, 0.025f, 0.04f));

  clips.escape.Position(ship, {{0, highest}, {kEscapeSeconds, kCruisePlace, Ease::InOutSine}});
  clips.escape.ScaleXY(exhaust, {{0, roaring}, {0.15f, {1.4f, 2}}, {kEscapeSeconds, {1, 1}, Ease::InOutSine}});

  // The view hears that the launch is complete from the end of the last phase, before the ship
  // passes into NormalFly.
  clips.after.AtEnd([&view] { view.CompleteLaunch(); });
  clips.AddTo(*ship.Get<Animator>()).Then(GOShip::ShipAniName(ShipAniState::NormalFly));
}

}  // namespace

void AddJourneyClips(GOShip& ship, Node& exhaust) {
  using enum ShipAniState;
  Node& node = ship.node();
  auto& animator = *node.Get<Animator>();
  const auto name = GOShip::ShipAniName;
  animator.AddState(name(NormalFly), Upright(node).Position(node, {{0, kCruisePlace}})).AsDefault();
  animator.AddState(name(EnterPlanet), EnterOrbit(node)).Then(name(AfterEnterPlanet));
  // The orbit loops and names no next state, so the ship circles until another state, such as
  // LeavePlanet, is asked for.
  animator.AddState(name(AfterEnterPlanet), Orbit(node));
  animator.AddState(name(LeavePlanet), LeaveOrbit(node)).Then(name(NormalFly));
  AddTakeOff(ship, exhaust);
}

}  // namespace templates::flight
