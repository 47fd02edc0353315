/*
 * Builds the ship as a chain of nested nodes and fills its animator. The journey clips move the
 * root, the cruise layer moves Sway, the recoil layer moves Recoil and the jump layer moves Hull,
 * so motions that run together add up through the nesting. The body's flame has an animator of its
 * own, which switches between an orange and a blue fire. AddShip ties this together and takes the
 * engines and the journey clips from their own builders.
 */
#include "engine/drawing/text.h"
#include "platform/random.h"
#include "scene/flight/go_ship.h"
#include "scene/flight/ship_parts.h"
#include "templates/flight/stage.h"

namespace templates::flight {
namespace {

constexpr Vec2 kNozzle{0, -1.12f};
constexpr int kCruiseLayer = 1;
constexpr int kRecoilLayer = 2;

ParticleSettings Embers() {
  return {.sprite = Sprite::Load("effects/spark"),
          .blend = Blend::Additive,
          .rate = 16,
          .box = {0.36f, 0.3f},
          .direction = {262, 278},
          .lifetime = {0.5f, 0.9f},
          .speed = {3, 5},
          .size = {0.1f, 0.24f},
          .sizeOverLife = {1, 0.8f, 0}};
}

ParticleSettings TapSparks() {
  // The preset is copied and then narrowed to a downward fan, 35 degrees to either side of 270.
  ParticleSettings sparks = Sparks(color::kReward, 0, 8);
  sparks.direction = {235, 305};
  sparks.size = {0.3f, 0.55f};
  return sparks;
}

/// A flame that burns at about that size.
Clip Flicker(Node& flame, Node& glow, Vec2 size) {
  Clip clip(0.36f);
  // The first and last keys are equal, for the flame and for the glow, so the loop has no jump.
  // For the size {1.15, 1.6} the flame is about {1.09, 1.73} at 0.07 seconds.
  clip.ScaleXY(flame, {{0, size},
                       {0.07f, size * Vec2(0.95f, 1.08f)},
                       {0.14f, size * Vec2(1.03f, 0.95f)},
                       {0.2f, size * Vec2(0.97f, 1.04f)},
                       {0.29f, size * Vec2(1.02f, 0.92f)},
                       {0.36f, size}});
  return clip.Opacity(glow, {{0, 0.85f}, {0.07f, 1}, {0.29f, 0.75f}, {0.36f, 0.85f}}).Loop();
}

void AddFire(Node& exhaust, GOShipBody& body) {
  Node& fire = exhaust.AddChild("bodyFire");
  body.bodyFire = fire;
  auto& embers = AddParticles(exhaust, "Embers", Embers(), {0, -0.7f});
  body.fireParticle = AddParticles(exhaust, "fireParticle", TapSparks(), {0, -0.4f});

  Node& orange = fire.AddChild("Normal");
  Node& halo = AddSprite(orange, "ship/halo", {0, -0.5f}).SetScale(1.2f);
  Node& flame = AddSprite(orange, "ship/flame").SetPivot(engine::anchor::kTop);
  Node& blue = fire.AddChild("High");
  Node& glow = AddLight(blue, "effects/glow", color::kSpeed.WithAlpha(0.75f), 1.7f, {0, -0.8f});
  Node& jet = AddSprite(blue, "ship/flame_boost").SetPivot(engine::anchor::kTop);

  // Both states set both flames, one on and the other off, and recolour the shared embers. A state
  // that left one of these out would keep what the state before it had set.
  const auto burn = [&](Clip clip, bool high) {
    clip.Active(orange, {{0, !high}}).Active(blue, {{0, high}});
    return clip.Tint(embers, {{0, high ? color::kSpeed : color::kFire}});
  };
  auto& animator = fire.Add<Animator>();
  animator.AddState("Normal", burn(Flicker(flame, halo, {1, 0.92f}), false)).AsDefault();
  animator.AddState("High", burn(Flicker(jet, glow, {1.15f, 1.6f}), true));
  // Tap scales the parent of both flames on a layer of its own, so the burst multiplies the
  // flicker and works the same for either colour. It starts at its largest and settles back to {1,
  // 1}.
  animator.AddState("Tap", Clip(0.35f).ScaleXY(fire, {{0, {1.2f, 1.45f}}, {0.35f, {1, 1}, Ease::OutQuad}}), 1);
}

/// Holds all that the cruising clips move at rest, so that each need only name what it changes.
Clip Cruise(Node& sway, Node& bowWave, float seconds) {
  Clip clip(seconds);
  clip.Position(sway, {{0, {0, 0}}}).Offset(sway, {{0, {0, 0}}}).Rotation(sway, {{0, 0}}).Scale(sway, {{0, 1}});
  // The bow wave is dark by default, so Static and Running, which do not mention it, put it out
  // after a faster state.
  return clip.Opacity(bowWave, {{0, 0}});
}

void AddCruiseClips(GOShip& ship, Animator& animator, Node& sway, Node& bowWave) {
  // State names come from ShipAniName, so a clip and the code that asks for its state by enum
  // value agree on the name.
  const auto add = [&](ShipAniState state, Clip clip) -> Animator::State& {
    return animator.AddState(GOShip::ShipAniName(state), std::move(clip), kCruiseLayer);
  };
  add(ShipAniState::Static, Cruise(sway, bowWave, 0));

  Clip running = Cruise(sway, bowWave, 5);
  running.Offset(sway, {{0, {0, 0}},
                        {1.25f, {0.04f, 0.09f}, Ease::OutSine},
                        {3.75f, {-0.04f, -0.09f}, Ease::InOutSine},
                        {5, {0, 0}, Ease::InSine}});
  // The tilt shares its key times with the drift above: the ship leans one way at the right end of
  // its sway and the other way at the left end.
  running.Rotation(sway, {{0, 0}, {1.25f, -0.9f, Ease::OutSine}, {3.75f, 0.9f, Ease::InOutSine}, {5, 0, Ease::InSine}});
  add(ShipAniState::Running, running.Loop()).AsDefault();

  Clip high = Cruise(sway, bowWave, 0.5f);
  // HighSpeed and TimeShift light the same bow wave in different colours, so each sets the tint
  // itself.
  high.Offset(sway, Shake(0.5f, 0.018f, 0.018f)).Tint(*bowWave.graphic(), {{0, color::kSpeed}});
  high.Opacity(bowWave, {{0, 0.7f}, {0.12f, 1}, {0.25f, 0.75f}, {0.4f, 0.95f}, {0.5f, 0.7f}});
  add(ShipAniState::HighSpeed, high.Loop());

  // It crouches, leaps into the tunnel drawn out thin, and snaps back at its end.
  constexpr float kShift = 2.8f;
  Clip shift = Cruise(sway, bowWave, kShift);
  shift.Position(sway, {{0, {0, 0}},
                        {0.2f, {0, -0.5f}, Ease::OutQuad},
                        {0.5f, {0, 0.7f}, Ease::OutCubic},
                        {2.4f, {0, 0.9f}},
                        {kShift, {0, 0}, Ease::OutBack}});
  // The stretch has the same key times as the position, so crouch, leap and return stay together.
  // Width and height change in opposite directions, for example 0.8 by 1.22 at the top of the
  // leap.
  shift.ScaleXY(sway, {{0, {1, 1}},
                       {0.2f, {1.08f, 0.9f}, Ease::OutQuad},
                       {0.5f, {0.8f, 1.22f}, Ease::OutCubic},
                       {2.4f, {0.76f, 1.28f}},
                       {kShift, {1, 1}, Ease::OutBack}});
  shift.Offset(sway, Shake(kShift, 0.04f, 0.02f)).Tint(*bowWave.graphic(), {{0, color::kGems}});
  shift.Opacity(bowWave, {{0.2f, 0}, {0.4f, 1}, {2.4f, 1}, {kShift, 0}});
  // The ship learns that the shift is over from the end of this clip, so changing kShift also
  // changes when that call comes.
  add(ShipAniState::TimeShift, shift.AtEnd([&ship] { ship.OnAniEventTimeShiftFinish(); }));
}

/// A push that takes a tenth of the time to build up, and the rest to fade.
Clip Nudge(Node& node, float height, float seconds) {
  return Clip(seconds).Offset(node, {{0, {0, 0}}, {seconds / 10, {0, height}}, {seconds, {0, 0}}});
}

void BuildSpeedLabel(Node& label) {
  using platform::random::Range;
  constexpr float kSeconds = 0.9f;
  // The text is laid out in pixels, and the node is scaled down to world units.
  constexpr float kScale = 1 / engine::kPixelsPerUnit;
  label.name = "speedLabel";
  auto& text = label.SetScale(kScale).Add<engine::Text>("", 32);
  text.SetBold().SetOutline(color::kSky.WithAlpha(0.85f), 3).color = color::kReward;

  const float side = Range(0, 2) == 0 ? -1 : 1;
  // The start is picked anew for each label, so that several in a row do not cover one another
  // exactly. A label that starts at x -1.3 drifts outwards to -1.6 as it rises.
  const Vec2 start{side * Range(1.1f, 1.5f), Range(0.7f, 1.3f)};
  Clip rise(kSeconds);
  rise.Position(label, {{0, start}, {kSeconds, start + Vec2(side * 0.3f, 1.1f), Ease::OutQuad}});
  // The label removes itself when the clip ends; whoever creates one need not keep track of it.
  rise.Opacity(label, {{0, 0.3f}, {0.08f, 1}, {0.5f, 1}, {kSeconds, 0}}).AtEnd([&label] { label.Destroy(); });
  label.Add<Animator>().AddState("Rise", std::move(rise)).AsDefault();
}

}  // namespace

// Each layer of the animator moves a node of its own, and these lie one inside the other.
GOShip& AddShip(Node& parent) {
  Node& root = AddLayer(parent, "ship", kShip);
  auto& ship = root.Add<GOShip>();
  // The builder function itself is stored here, not a finished label.
  ship.speedLabel = BuildSpeedLabel;
  ship.shipPart = root.AddChild("shipPart");
  Node& sway = ship.shipPart->AddChild("Sway");
  Node& recoil = sway.AddChild("Recoil");
  Node& hull = recoil.AddChild("Hull");

  // Children are added from back to front: the rear engines, the body, the front engines and then
  // the bow wave. Moving one of these calls changes what covers what.
  AddEngines(hull, ship, true);
  Node& bodyNode = hull.AddChild("shipBody");
  auto& body = bodyNode.Add<GOShipBody>();
  ship.shipBody = body;
  Node& exhaust = bodyNode.AddChild("Exhaust").SetPosition(kNozzle);
  AddFire(exhaust, body);
  body.bodyRocket = AddSprite(bodyNode, "ship/body");
  AddEngines(hull, ship, false);
  Node& bowWave = AddLight(hull, "effects/bow_wave", color::kSpeed, 1, {0, 0.45f});

  // The animator has to be on the root before AddJourneyClips, which fetches it from the ship's
  // node.
  auto& animator = root.Add<Animator>();
  AddJourneyClips(ship, exhaust);
  AddCruiseClips(ship, animator, sway, bowWave);
  // An engine that docks knocks the ship back by 0.14, and one that ignites pushes it forward by
  // 0.35, at its peak after 0.09 seconds. Both use the same layer, since both move Recoil.
  animator.AddState(GOShip::ShipAniName(ShipAniState::EngineInstallComplete), Nudge(recoil, -0.14f, 0.35f),
                    kRecoilLayer);
  animator.AddState(GOShip::ShipAniName(ShipAniState::EngineStart), Nudge(recoil, 0.35f, 0.9f), kRecoilLayer);
  animator.AddState(GOShip::ShipAniName(ShipAniState::Jump), Nudge(hull, 0.26f, 0.6f), GOShip::kJumpLayer);
  return ship;
}

}  // namespace templates::flight
