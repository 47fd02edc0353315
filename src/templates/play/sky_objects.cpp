/*
 * Builds what drifts through the sky and what answers a tap. AddSpaceObjects gives
 * SpaceObjectManager one builder for each kind of object, and AddTapEffect prepares the tap bursts
 * and the gold trail. The builders share AddBody, which makes the touch area, an animator, a
 * visible look and a hidden burst. A tap state, stored under the object's own tapAnimationName,
 * then changes the look and switches the burst on.
 */
#include "templates/play/sky_objects.h"

#include <fmt/format.h>

#include "engine/drawing/particle_system.h"
#include "engine/input/hit_test.h"
#include "scene/play/go_tap_effect.h"
#include "scene/space_objects/go_space_object.h"
#include "scene/space_objects/space_object_motion.h"
#include "templates/flight/stage.h"
#include "templates/kit/kit.h"

namespace templates {
namespace {

using namespace kit;
using engine::Animator;
using engine::Blend;
using engine::Clip;
using engine::Ease;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::Sprite;
using engine::SpriteRenderer;
using flight::AddParticles;

constexpr Color kRock = Color::Hex(0x8d87a6);
constexpr int kAsteroidBodies = 3;
// The default fade-in and the black hole's own normal state both last this long.
constexpr float kAppearSeconds = 0.35f;

SpriteRenderer& AddSprite(Node& parent, std::string name, std::string_view sprite) {
  return parent.AddChild(std::move(name)).Add<SpriteRenderer>(Sprite::Load(sprite));
}

// The additive glow is a child of the look, so it scales and fades with the object.
void AddGlow(Node& parent, Color ink, float scale) {
  auto& glow = AddSprite(parent, "Glow", "effects/glow");
  glow.color = ink.WithAlpha(0.5f);
  glow.blend = Blend::Additive;
  Breathe(glow.node().SetScale(scale), 0.55f);
}

/// Particles that fly apart once, slow down and fade.
ParticleSettings Burst(std::string_view sprite, int count, std::vector<Color> colors, float speed, float size) {
  // All particles leave at time 0 and nothing loops. The speed and size given are upper limits: 7
  // and 0.5 yield speeds from 3.15 to 7 and sizes from 0.3 to 0.5.
  return {.sprite = Sprite::Load(sprite),
          .duration = 0.05f,
          .looping = false,
          .bursts = {{0, count}},
          .lifetime = {0.4f, 0.65f},
          .speed = {speed * 0.45f, speed},
          .drag = 4,
          .size = {size * 0.6f, size},
          .rotation = {0, 360},
          .spin = {-240, 240},
          .colors = std::move(colors),
          .sizeOverLife = {1, 1, 0.4f},
          .alphaOverLife = {1, 1, 0}};
}

// A single ring that grows from 15% of `size` to all of it within 0.35 seconds, fading as it goes.
ParticleSettings ShockWave(Color ink, float size) {
  return {.sprite = Sprite::Load("effects/ring"),
          .blend = Blend::Additive,
          .duration = 0.05f,
          .looping = false,
          .bursts = {{0, 1}},
          .lifetime = 0.35f,
          .size = size,
          .colors = {ink},
          .sizeOverLife = {0.15f, 0.7f, 0.9f, 1},
          .alphaOverLife = {1, 0.7f, 0}};
}

/// What every space object has.
struct ObjectParts {
  // Already holds the default "Appear" state; the builders add the tap state to it.
  Animator& animator;
  /// What the clips scale and fade.
  Node& look;
  /// Hidden until the object is tapped.
  Node& burst;
};

// The look and the burst are siblings, so a clip can fade the look to nothing while the burst
// still shows. The collider sits on the root, outside the animated body, and keeps its size when
// the look is scaled. The wave is sized from the touch radius: 0.9 gives a ring of 3.6.
ObjectParts AddBody(GOSpaceObject& object, float touchRadius, Color ink) {
  object.node().Add<engine::Collider>(touchRadius);
  Node& body = object.node().AddChild("body");
  object.body = body;
  Node& look = body.AddChild("Look");
  Node& burst = body.AddChild("Burst").SetActive(false);
  AddParticles(burst, "Wave", ShockWave(ink, touchRadius * 4));
  AddParticles(burst, "Sparks", Burst("effects/star", 10, {ink, color::kWhite}, 7, 0.5f));

  // On a tall screen an object starts within view.
  auto& animator = body.Add<Animator>();
  animator.AddState("Appear", Clip(kAppearSeconds).Opacity(look, {{0, 0}, {kAppearSeconds, 1}})).AsDefault();
  return {animator, look, burst};
}

// The look swells to 1.4 and is gone after 0.2 seconds, while the burst, switched on at 0,
// outlasts it with sparks that live up to 0.65 seconds. The removeDelay of an object that uses
// this must leave time for that.
void PopOnTap(const GOSpaceObject& object, const ObjectParts& parts, const char* sound) {
  Clip pop(0.2f);
  pop.Scale(parts.look, {{0, 1}, {0.2f, 1.4f, Ease::OutCubic}})
      .Opacity(parts.look, {{0.04f, 1}, {0.2f, 0}})
      .Active(parts.burst, {{0, true}})
      .Event(0, SoundCue(sound));
  parts.animator.AddState(object.tapAnimationName, std::move(pop));
}

// The label is laid out in pixels, so its parent is scaled down by kPixelsPerUnit to fit the
// world. It climbs from 70 to 170 pixels and fades over the last 0.4 of its 1.3 seconds.
Node& AddRisingNumber(Node& root, std::string_view icon, Color ink) {
  Node& number = root.AddChild("numberFly").SetScale(1 / engine::kPixelsPerUnit);
  const auto amount = Box(number).Amount("textAmount", icon, {44, true, ink}).Hug();
  amount->SetOutline(color::kSky, 3);
  Clip rise(1.3f);
  rise.Offset(amount.node(), {{0, {0, 70}}, {1.3f, {0, 170}, Ease::OutCubic}})
      .Scale(amount.node(), {{0, 0.4f}, {0.25f, 1, Ease::OutBack}})
      .Opacity(amount.node(), {{0.9f, 1}, {1.3f, 0}});
  number.Add<Animator>().AddState("Rise", std::move(rise)).AsDefault();
  return number;
}

/// `ore` is "coin" or "gem".
void BuildAsteroid(Node& root, std::string_view ore, Color ink) {
  auto& asteroid = root.Add<GOSpaceObjectFlyNumber>();
  // A little longer than the 1.3 seconds that the rising number takes.
  asteroid.removeDelay = 1.4f;
  root.Add<GOSpaceObjectMoveTopDown>();
  // Must run before the next line, because AddBody is what sets `asteroid.body`.
  const ObjectParts parts = AddBody(asteroid, 0.9f, ink);
  asteroid.body->Add<GOSpaceObjectRandomSize>();
  AddGlow(parts.look, ink, 0.9f);

  auto& rock = parts.look.AddChild("Rock").Add<SpriteRenderer>();
  // Only the rock turns; the glow and the burst are outside this node.
  rock.node().Add<GOSpaceObjectAutoRotate>().rotateRate = 25;
  auto& bodies = rock.node().Add<GOSpaceObjectRandomBody>();
  bodies.sprRenderer = rock;
  for (int i = 1; i <= kAsteroidBodies; ++i) {
    // For "coin" this loads objects/asteroid_coin_1 to objects/asteroid_coin_3, so each ore needs
    // kAsteroidBodies pictures, numbered from 1.
    bodies.listSprites.push_back(Sprite::Load(fmt::format("objects/asteroid_{}_{}", ore, i)));
  }

  // Joins the wave and the sparks from AddBody under the burst node, so the pop's one switch shows
  // all three.
  AddParticles(parts.burst, "Shards", Burst("effects/shard", 14, {kRock, kRock, ink}, 6, 0.42f));
  PopOnTap(asteroid, parts, "asteroid");
  asteroid.numberFly = AddRisingNumber(root, fmt::format("icons/{}", ore), ink);
}

// Unlike the other objects it does not pop. A tap widens it and speeds up its disc, and the look
// stays opaque throughout.
void BuildBlackHole(Node& root) {
  auto& hole = root.Add<GOSpaceObjectBlackHole>();
  auto& fall = root.Add<GOSpaceObjectMoveTopDown>();
  fall.minSpeed = 1.2f;
  fall.maxSpeed = 1.5f;
  const ObjectParts parts = AddBody(hole, 1.15f, color::kGems);
  AddGlow(parts.look, color::kGems, 1.4f);
  Node& disc = AddSprite(parts.look, "Disc", "objects/black_hole").node();
  Spin(disc, 4);
  // The negative speed draws the sparks inward. In 0.9 seconds at 1.45 they cover about 1.3 units,
  // so one that starts at the rim, 1.7 out, ends some 0.4 from the centre.
  AddParticles(parts.look, "Infall",
               {.sprite = Sprite::Load("effects/spark"),
                .blend = Blend::Additive,
                .rate = 18,
                .radius = 1.7f,
                .lifetime = 0.9f,
                .speed = -1.45f,
                .size = {0.12f, 0.24f},
                .colors = {color::kGems, color::kReward},
                .alphaOverLife = {0, 1, 1, 0}});

  Clip drift(kAppearSeconds);
  drift.Opacity(parts.look, {{0, 0}, {kAppearSeconds, 1}}).Scale(parts.look, {{0, 0.9f}});
  // "Appear" remains the default state. This one repeats its fade and holds the look at 0.9, the
  // scale at which the tap state begins, so the two join without a jump.
  parts.animator.AddState("GOSpaceObject_BlackHoleNormal", std::move(drift));

  Clip open(0.6f);
  // The value track drives the speed of the disc's own animator from 1 to 4. It relies on Spin
  // having put an Animator on the disc.
  open.Scale(parts.look, {{0, 0.9f}, {0.6f, 1.7f, Ease::OutBack}})
      .Opacity(parts.look, {{0, 1}})
      .Active(parts.burst, {{0, true}})
      .Value({{0, 1}, {0.6f, 4}}, [&disc](float speed) { disc.Get<Animator>()->speed = speed; })
      .Event(0, SoundCue("black_hole"));
  parts.animator.AddState(hole.tapAnimationName, std::move(open));
}

/// Gives the craft's picture.
Node& AddVisitor(Node& root, std::string_view sprite, Color ink, std::string_view dialog) {
  // Shared by the saucer and the satellite. The returned node holds the picture alone, so a caller
  // can bob or turn it without moving the glow or the touch area.
  auto& visitor = root.Add<GOSpaceObjectShowDialog>();
  visitor.dialogPrefab = engine::PrefabAt(dialog);
  // Covers the 0.2 seconds of the pop and the sparks, which live at most 0.65.
  visitor.removeDelay = 0.7f;
  const ObjectParts parts = AddBody(visitor, 1, ink);
  AddGlow(parts.look, ink, 1.05f);
  PopOnTap(visitor, parts, "message");
  return AddSprite(parts.look, "Craft", sprite).node();
}

void BuildVideoSaucer(Node& root) {
  // The spots lead in from the left at -5.2 and out on the right at 5.2. The times set here add up
  // to 6.8 seconds of moving and 11 of hovering.
  Bob(AddVisitor(root, "objects/ufo", color::kReward, "Dialogs/DlgSpaceObjVideo"), {0, 0.1f}, 1.4f);
  // It hovers clear of the ship, the side buttons and an open list.
  root.Add<GOSpaceObjectMoveAD>().spots = {{.position = {-5.2f, 4}, .hoverTime = 0},
                                           {.position = {-1.7f, 2.9f}, .moveTime = 1.6f, .hoverTime = 4},
                                           {.position = {1.8f, 2.2f}, .moveTime = 1.8f, .hoverTime = 4},
                                           {.position = {-1.8f, 1.1f}, .moveTime = 1.8f, .hoverTime = 3},
                                           {.position = {5.2f, 3.6f}, .moveTime = 1.6f}};
}

// The slow turn goes on the picture and the fall on the root, so the path stays straight.
void BuildTipsSatellite(Node& root) {
  AddVisitor(root, "objects/satellite", color::kSpeed, "Dialogs/DlgSpaceObjTips")
      .Add<GOSpaceObjectAutoRotate>()
      .rotateRate = 4;
  auto& fall = root.Add<GOSpaceObjectMoveTopDown>();
  fall.minSpeed = 1;
  fall.maxSpeed = 1.3f;
}

engine::Prefab TapBurst(Color ink, int sparks, float scale) {
  // The settings are worked out once and captured; the lambda is not mutable, so it can run for
  // many taps without using them up. Inside the initializer `sparks` still means the count. A
  // scale of 1.5 gives a top speed of 6.75, a top size of 0.54 and a ring of 2.4.
  return [sparks = Burst("effects/star", sparks, {ink, color::kWhite}, 4.5f * scale, 0.36f * scale),
          wave = ShockWave(ink, 1.6f * scale)](Node& root) {
    root.Add<ParticleTap>();
    root.Add<ParticleSystem>(sparks);
    AddParticles(root, "Wave", wave);
  };
}

ParticleSystem& AddGoldTrail(Node& parent) {
  // In world space the stars stay where they were shed, which makes a trail when the node moves.
  auto& trail = AddParticles(parent, "particleGoldFinger",
                             {.sprite = Sprite::Load("effects/star"),
                              .blend = Blend::Additive,
                              .rate = 55,
                              .radius = {0, 0.25f},
                              .worldSpace = true,
                              .lifetime = {0.5f, 0.9f},
                              .speed = {0.6f, 2},
                              .gravity = {0, -3},
                              .size = {0.25f, 0.55f},
                              .spin = {-180, 180},
                              .colors = {color::kReward, color::kReward, color::kWhite},
                              .sizeOverLife = {0.6f, 1, 0}});
  // Starts inactive, and the glow is its child, so one switch shows or hides both.
  AddGlow(trail.node().SetActive(false), color::kReward, 1);
  return trail;
}

}  // namespace

// The coin and gem asteroids share a builder, so lambdas fill in the ore and colour. The other
// builders need only the root and are assigned directly.
void AddSpaceObjects(Node& scene) {
  auto& manager = scene.AddChild("SpaceObjects").Add<SpaceObjectManager>();
  manager.softCurrency = [](Node& root) { BuildAsteroid(root, "coin", color::kReward); };
  manager.hardCurrency = [](Node& root) { BuildAsteroid(root, "gem", color::kGems); };
  manager.blackHole = BuildBlackHole;
  manager.videoAD = BuildVideoSaucer;
  manager.tips = BuildTipsSatellite;
}

GOTapEffect& AddTapEffect(Node& scene) {
  auto& effect = scene.AddChild("tapEffect").Add<GOTapEffect>();
  effect.prefabTap = TapBurst(color::kSpeed, 7, 1);
  effect.prefabTapWithBoost = TapBurst(color::kReward, 12, 1.5f);
  effect.particleGoldFinger = AddGoldTrail(effect.node());
  return effect;
}

}  // namespace templates
