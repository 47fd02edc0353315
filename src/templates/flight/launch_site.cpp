/*
 * Builds the launch site, hidden, and the clips that take it from waiting through ignition,
 * lift-off, climb and escape to the time after. The ship's rise is shown by sinking the ground,
 * the clouds and the sky at different rates, until the earth is left as a globe. Each helper adds
 * its own tracks to one LaunchClips, which AddLaunchSite finally puts on the root's animator.
 * Where a movement runs through several clips, each has to begin on the values that the one before
 * ended with. GOShipLaunch is called back as the climb starts and when all is over.
 */
#include "engine/drawing/gradient.h"
#include "framework/efx.h"
#include "scene/flight/go_ship_launch.h"
#include "templates/flight/stage.h"
#include "templates/kit/motion.h"
#include "templates/kit/sounds.h"

namespace templates::flight {
namespace {

// Measured from the ground node; the smoke and the blaze come from here.
constexpr Vec2 kTrench{0, -1.6f};
// The lower edge of the ground's picture. The dark land below it and the foot of the sky are
// placed by it.
constexpr float kGroundBottom = -3.91f;
constexpr Color kNight = Color::Hex(0x101838);
constexpr Color kSmoke = Color::Hex(0xf6e4ee);
constexpr Color kDuskSmoke = Color::Hex(0xb9a4d6);

/// The nodes that the clips move. As the ship climbs, the nearer a layer is the faster it sinks.
struct Site {
  // The parent of all the layers. The shaking is put on it, so that it adds to the sinking of each
  // layer and does not replace it.
  Node& shaken;
  Node& earth;
  Node& sky;
  Node& farClouds;
  Node& ground;
  Node& nearClouds;
  // This and the blaze are null until AddGround has made them, so Ignite must come after that.
  Node* arm = nullptr;
  Node* blaze = nullptr;
};

// Waits to be played and gives out 70% of the way through the lift-off. The upward gravity makes
// the puffs rise once the drag has slowed them.
ParticleSettings Smoke(ParticleSettings::Range direction, float rate, float size) {
  return {.sprite = Sprite::Load("effects/smoke"),
          .duration = kIgnitionSeconds + kLiftOffSeconds * 0.7f,
          .looping = false,
          .playOnEnable = false,
          .rate = rate,
          .box = {0.9f, 0.1f},
          .direction = direction,
          .lifetime = {1.4f, 2.2f},
          .speed = {1.5f, 6.5f},
          .gravity = {0, 0.35f},
          .drag = 1.7f,
          .size = {size * 0.6f, size},
          .rotation = {-30, 30},
          .spin = {-25, 25},
          .sizeOverLife = {0.25f, 0.75f, 1, 1.15f, 1.25f},
          .alphaOverLife = {0.8f, 1, 0.95f, 0.7f, 0},
          .colorOverLife = {Color::Hex(0xffc070), Color::Hex(0xffe2c4), kSmoke, kSmoke, kDuskSmoke}};
}

/// The cold vapour of a fuelled ship.
ParticleSettings Vapour() {
  // The directions go past 360 so that the range runs through 270: from just above the left,
  // through straight down, to 15 degrees above the right.
  return {.sprite = Sprite::Load("effects/smoke"),
          .prewarm = true,
          .rate = 5,
          .box = {0.7f, 0},
          .direction = {165, 375},
          .lifetime = {2, 3},
          .speed = {0.2f, 0.6f},
          .gravity = {0, 0.12f},
          .size = {0.5f, 0.9f},
          .spin = {-15, 15},
          .colors = {kSmoke},
          .sizeOverLife = {0.3f, 1},
          .alphaOverLife = {0, 0.3f, 0.16f, 0}};
}

void AddClouds(Node& layer, std::initializer_list<glm::vec3> placesAndScales) {
  for (const glm::vec3& cloud : placesAndScales) {
    // Clouds on the right are mirrored, so that the one picture looks less repeated.
    Node& node =
        AddSprite(layer, "launch/cloud", {cloud.x, cloud.y}).SetScale({cloud.x < 0 ? cloud.z : -cloud.z, cloud.z});
    // The height goes into the timing, so that the clouds do not sway in step: 7.45 for one at
    // 0.9, 12.75 for one at 11.5. The cloud itself sways, as its layer is moved by Sink.
    kit::Bob(node, {0.25f, 0}, 7 + cloud.y / 2);
  }
}

void AddGround(Site& site, GOShipLaunch& rig) {
  Node& ground = site.ground.SetPosition(kPadPlace);
  AddSprite(ground, "launch/ground", {0, -1.71f}).SetScale({1.04f, 1});
  // On a tall screen the land goes on below its picture, in the dark.
  Node& dusk = ground.AddChild("Dusk").SetPivot(engine::anchor::kBottom).SetPosition({0, kGroundBottom});
  dusk.SetSize({8, 1.1f}).Add<engine::Gradient>(kNight.WithAlpha(0), kNight);
  // Starts 0.03 above the picture's lower edge, so that no gap opens between them.
  Node& night = ground.AddChild("Night").SetPivot(engine::anchor::kTop).SetPosition({0, kGroundBottom + 0.03f});
  night.SetSize({8, 3}).Add<engine::Gradient>(kNight, color::kSky);
  // The pivot is the hinge, about 7% in from the left end, around which Ignite swings the arm
  // aside.
  site.arm = &AddSprite(ground, "launch/arm", {-1.69f, 0.83f}).SetPivot({9.f / 130, 0.5f});
  AddSprite(ground, "launch/tower", {-2.05f, 0.43f});
  kit::Breathe(AddLight(ground, "effects/glow", color::kBadge, 0.4f, {-2.05f, 2.68f}), 0.1f, 1.4f);
  // Added before the pad, which therefore covers its source. The other smoke is on the front
  // layer.
  rig.particleSmokeBG = AddParticles(ground, "particleSmokeBG", Smoke({-5, 185}, 30, 2), kTrench);
  AddSprite(ground, "launch/pad", {0, -1.67f});
  AddParticles(ground, "Vapour", Vapour(), {0, -1.25f});

  Node& front = AddLayer(ground, "Front", kEffects);
  rig.particleSmokeFG = AddParticles(front, "particleSmokeFG", Smoke({180, 360}, 34, 1.6f), kTrench + Vec2(0, -0.2f));
  // Squeezed, it rolls along the ground instead of towards the viewer.
  rig.particleSmokeFG->node().SetScale({1.25f, 0.45f});
  rig.particleSmokeFG->settings.stretch = 2.6f;
  // Stretched puffs have to lie along their path, so the random turn and spin from Smoke are taken
  // out.
  rig.particleSmokeFG->settings.rotation = rig.particleSmokeFG->settings.spin = 0;
  site.blaze = &AddLight(front, "effects/glow", color::kFire, 3.2f, kTrench);
}

/// Sinks a layer through the lift-off and the climb, ever faster, to `depth` below its place.
void Sink(LaunchClips& clips, Node& layer, float depth) {
  // For the ground, with a depth of 26, the lift-off ends at -3.12. The climb goes on through
  // -5.46 and -10.3 to -26, and the escape ends at -49.4.
  const Vec2 early{0, -0.12f * depth};
  // Puts the layer back in its place after an earlier launch.
  for (Clip* still : {&clips.waiting, &clips.ignition}) still->Offset(layer, {{0, {0, 0}}});
  clips.liftOff.Offset(layer, {{0, {0, 0}}, {kLiftOffSeconds, early, Ease::InCubic}});
  clips.climb.Offset(layer, {{0, early}, {0.3f, early * 1.75f}, {0.7f, early * 3.3f}, {kClimbSeconds, {0, -depth}}});
  clips.escape.Offset(layer, {{0, {0, -depth}}, {kEscapeSeconds, {0, -1.9f * depth}}});
}

/// The air thins out, and the world that was the ground falls away as a globe.
void LeaveEarth(LaunchClips& clips, Site& site) {
  // Sets the start again for each launch: a full sky, and no globe.
  for (Clip* low : {&clips.waiting, &clips.ignition}) low->Opacity(site.sky, {{0, 1}}).Opacity(site.earth, {{0, 0}});
  clips.climb.Opacity(site.sky, {{kClimbSeconds - 0.4f, 1}, {kClimbSeconds, 0.75f}});
  clips.escape.Opacity(site.sky, {{0, 0.75f}, {0.5f, 0}});

  // At 3.8 times its size and this far down, the globe shows just its upper curve, like a horizon.
  // It fades in during the last 0.4 s of the climb, and the escape then shrinks it as it comes up
  // to `far`.
  const Vec2 near{0, -12.6f};
  const Vec2 far{0, -6.9f};
  clips.climb.Opacity(site.earth, {{kClimbSeconds - 0.4f, 0}, {kClimbSeconds, 1}});
  clips.climb.Position(site.earth, {{0, near}}).Scale(site.earth, {{0, 3.8f}});
  clips.escape.Position(site.earth, {{0, near}, {kEscapeSeconds, far, Ease::OutCubic}});
  clips.escape.Scale(site.earth, {{0, 3.8f}, {kEscapeSeconds, 1.15f, Ease::OutCubic}});
  // Ends below the screen, so the globe is out of sight when the site is done with.
  clips.after.Position(site.earth, {{0, far}, {kAfterLaunchSeconds, {0, -kOffScreen - 3}, Ease::InQuad}});
  clips.after.Scale(site.earth, {{0, 1.15f}, {kAfterLaunchSeconds, 0.85f, Ease::InQuad}});
}

void Ignite(LaunchClips& clips, Site& site, GOShipLaunch& rig) {
  clips.waiting.Rotation(*site.arm, {{0, 0}}).Opacity(*site.blaze, {{0, 0}});
  clips.ignition.Rotation(*site.arm, {{0, 0}, {0.8f, 78, Ease::InOutCubic}});
  // Flares up at once, drops back and grows to 0.8, the value from which the lift-off fades it
  // out.
  clips.ignition.Opacity(*site.blaze, {{0, 0}, {0.12f, 1}, {0.35f, 0.45f}, {kIgnitionSeconds, 0.8f}});
  clips.liftOff.Opacity(*site.blaze, {{0, 0.8f}, {kLiftOffSeconds, 0, Ease::InQuad}});
  // The sound is added once, while the clip is being built, and the event plays that one each
  // time.
  clips.ignition.Event(0, [&rig, &roar = kit::AddSound(rig.node(), "Roar", "launch")] {
    roar.Play();
    rig.particleSmokeBG->Play();
    rig.particleSmokeFG->Play();
  });

  // The shaking grows from 0.02 to 0.08 until the ship leaves the pad, and dies down from there to
  // 0.03.
  clips.ignition.Offset(site.shaken, Shake(kIgnitionSeconds, 0.02f, 0.08f));
  clips.liftOff.Offset(site.shaken, Shake(kLiftOffSeconds, 0.08f, 0.03f));
}

void AddSlipstream(LaunchClips& clips, Node& parent) {
  ParticleSettings lines = Streaks({color::kWhite.WithAlpha(0.3f), color::kWhite.WithAlpha(0.7f)}, 45, 36, 2.2f);
  // Long enough for the climb and half of the escape. They start 0.3 s before the climb, so the
  // air is already rushing when it begins.
  lines.duration = kClimbSeconds + kEscapeSeconds / 2;
  lines.looping = false;
  lines.playOnEnable = false;
  clips.liftOff.Event(kLiftOffSeconds - 0.3f,
                      [&air = AddParticles(parent, "Slipstream", lines, {0, kOffScreen + 2})] { air.Play(); });

  // The boom with which the ship breaks out of the air.
  Node& boom = AddLight(parent, "effects/ring", color::kIce, 1).SetOpacity(0);
  // Both scales keep the ring about 3.3 times as wide as it is high, as if seen from the side.
  clips.escape.ScaleXY(boom, {{0, {0.4f, 0.12f}}, {0.8f, {5, 1.5f}, Ease::OutCubic}});
  clips.escape.Position(boom, {{0, {0, 0.8f}}, {0.8f, {0, -2.6f}, Ease::InSine}});
  clips.escape.Opacity(boom, {{0, 1}, {0.8f, 0, Ease::InQuad}});
  // Hides the ring again, should an earlier launch have been cut short while it was showing.
  clips.waiting.Opacity(boom, {{0, 0}});
}

}  // namespace

GOShipLaunch& AddLaunchSite(Node& scene) {
  Node& root = AddLayer(scene, "shipLaunch", kLaunchSite).SetActive(false);
  auto& rig = root.Add<GOShipLaunch>();
  Node& shaken = root.AddChild("Site");
  // The nodes are created in the order written here, and later ones cover earlier ones. So the sky
  // hides the earth until it fades.
  Site site{.shaken = shaken,
            .earth = AddSprite(shaken, "planets/earth"),
            .sky = AddSprite(shaken, "launch/sky", kPadPlace + Vec2(0, kGroundBottom)),
            .farClouds = shaken.AddChild("FarClouds"),
            .ground = shaken.AddChild("Ground"),
            .nearClouds = AddLayer(shaken, "NearClouds", kEffects).SetOpacity(0.92f)};
  // Standing on its lower edge, the sky grows upwards when scaled, and its foot stays level with
  // the bottom of the ground.
  site.sky.SetPivot(engine::anchor::kBottom).SetScale({1.04f, 1.15f});
  AddClouds(site.farClouds, {{2.3f, 0.9f, 0.75f},
                             {-2.2f, 2.6f, 0.95f},
                             {1.7f, 4.5f, 0.55f},
                             {-1.2f, 7.4f, 0.8f},
                             {2.2f, 9.5f, 1.1f},
                             {-2.4f, 11.5f, 1.2f}});
  AddGround(site, rig);
  AddClouds(site.nearClouds, {{-2.6f, 11, 1.8f}, {2.5f, 14.5f, 2.1f}, {-1.4f, 18.5f, 2.4f}, {2.9f, 22, 1.7f}});

  LaunchClips clips;
  Ignite(clips, site, rig);
  // The depth sets the speed, from 11 for the sky to 38 for the nearest clouds. Keep them rising
  // in this order, or the layers no longer seem to lie one behind the other.
  Sink(clips, site.sky, 11);
  Sink(clips, site.farClouds, 21);
  Sink(clips, site.ground, 26);
  Sink(clips, site.nearClouds, 38);
  AddSlipstream(clips, shaken);
  LeaveEarth(clips, site);
  clips.climb.Event(0, [&rig] { rig.OnEventAniBGStartOut(); });
  clips.after.AtEnd([&rig] { rig.OnAniAfterLaunchComplete(); });
  clips.AddTo(root.Add<Animator>());
  return rig;
}

}  // namespace templates::flight
