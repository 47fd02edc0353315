/*
 * Builds the space behind the flight from tiled nebula and star sheets, distant bodies that pass
 * by, twinkling stars and speed lines. Each sheet or body that moves has an animator, or shares
 * one, with an endless Drift and a Launch that starts fast, slows down and hands over to Drift.
 * AddBackground gathers these animators in listAnimator and the drifting particles in
 * listParticle, where GOBackground can reach them. Children added later cover earlier ones, so the
 * order of the calls sets the depth.
 */
#include <cmath>

#include "platform/random.h"
#include "scene/flight/go_background.h"
#include "templates/flight/stage.h"

namespace templates::flight {
namespace {

// Spans the climb, the escape and the time after them, so a Launch started with the climb calms
// down as that sequence ends.
constexpr float kLaunchRunSeconds = kClimbSeconds + kEscapeSeconds + kAfterLaunchSeconds;
constexpr float kNebulaPixelsPerSecond = 15;
/// One round of the nebula's three colours. It is a whole number of its tiles.
constexpr float kNebulaRoundSeconds = 600;

// The sheet is sized in pixels and scaled back to units. It fills the screen, while its tiles and
// their offset are counted in pixels.
engine::Image& AddTiles(Node& parent, std::string_view picture) {
  Node& sheet = parent.AddChild("Tiles").SetScale(1 / engine::kPixelsPerUnit);
  sheet.SetSize(kWholeScreen * engine::kPixelsPerUnit);
  return sheet.Add<engine::Image>(Sprite::Load(picture), engine::Image::Mode::Tiled);
}

/// Moves tiles down by so many design pixels.
auto Scroller(engine::Image& tiles) {
  // The remainder keeps the offset within one tile, which looks the same and stays exact in a
  // float: on a tile 512 high, 600 becomes -88. The max keeps fmod from dividing by 0 if the
  // sprite has no height. The image is held by reference, so it must live as long as the clip.
  return [&tiles](float pixels) { tiles.tileOffset.y = -std::fmod(pixels, std::max(tiles.sprite.Size().y, 1.f)); };
}

/// The take-off run ends where the endless drift begins.
Animator& AddDrift(Node& node, Clip drift, Clip launch) {
  auto& animator = node.Add<Animator>();
  animator.AddState("Drift", std::move(drift.Loop())).AsDefault();
  // Drift is entered at its time 0, so a Launch must end on the values that Drift has there, or
  // the change shows as a jump.
  animator.AddState("Launch", std::move(launch)).Then("Drift");
  return animator;
}

Animator& AddNebula(Node& space) {
  // Each colour has 200 s, and the next fades in over the last 40 s of them.
  constexpr float kThird = kNebulaRoundSeconds / 3;
  constexpr float kBlend = 40;
  Node& nebula = space.AddChild("Nebula");
  // The order matters: teal has to cover violet, and rose both, for the lower sheet to be switched
  // off unseen.
  auto& violet = AddTiles(nebula, "backgrounds/nebula");
  auto& teal = AddTiles(nebula, "backgrounds/nebula_teal");
  auto& rose = AddTiles(nebula, "backgrounds/nebula_rose");

  Clip drift(kNebulaRoundSeconds);
  for (engine::Image* tiles : {&violet, &teal, &rose}) {
    // All three scroll alike, by 600 * 15 = 9000 pixels a round, so the pattern does not shift
    // while colours blend.
    drift.Value({{0, 0}, {kNebulaRoundSeconds, kNebulaRoundSeconds * kNebulaPixelsPerSecond}}, Scroller(*tiles));
  }
  // A colour that is covered is not drawn.
  drift.Opacity(violet.node(), {{0, 1}, {kThird, 0, Ease::Step}, {3 * kThird - kBlend, 1, Ease::Step}});
  // Fades in over violet from 160 s to 200 s, and is cut at 400 s, when rose covers it.
  drift.Opacity(teal.node(), {{kThird - kBlend, 0}, {kThird, 1}, {2 * kThird, 0, Ease::Step}});
  // Nothing lies over rose, so it has to fade out itself. From 560 s to 600 s it uncovers violet,
  // with which the next round begins.
  drift.Opacity(rose.node(), {{2 * kThird - kBlend, 0}, {2 * kThird, 1}, {3 * kThird - kBlend, 1}, {3 * kThird, 0}});

  Clip launch(kLaunchRunSeconds);
  launch.Value({{0, -700}, {kLaunchRunSeconds, 0, Ease::OutQuad}}, Scroller(violet));
  // A launch may break into the drift at any colour, so all three are set.
  launch.Opacity(violet.node(), {{0, 1}}).Opacity(teal.node(), {{0, 0}}).Opacity(rose.node(), {{0, 0}});
  return AddDrift(nebula, std::move(drift), std::move(launch));
}

Animator& AddStars(Node& space, std::string_view picture, float pixelsPerSecond) {
  constexpr float kLaunchRush = 24;  // Seconds' worth of drift.
  auto& stars = AddTiles(space, picture);
  const float tile = stars.sprite.Size().y;
  // One loop moves the sheet by exactly one tile, so it closes without a seam at any speed.
  const float seconds = tile / pixelsPerSecond;
  Clip launch(kLaunchRunSeconds);
  // For the far stars, at 26 pixels a second, the run covers 24 * 26 = 624 pixels.
  launch.Value({{0, -kLaunchRush * pixelsPerSecond}, {kLaunchRunSeconds, 0, Ease::OutQuad}}, Scroller(stars));
  return AddDrift(stars.node(), Clip(seconds).Value({{0, 0}, {seconds, tile}}, Scroller(stars)), std::move(launch));
}

/// Something far away that sinks through the screen again and again, each time as another picture and on the other
/// side.
struct Passer {
  // Must not be empty: the first is shown from the start, and the others are drawn by chance.
  std::vector<const char*> pictures;
  /// Where it is when the scene starts.
  Vec2 start;
  float speed;
  /// How far beyond the screen it travels, which makes the pause between two passes.
  float reach;
  // Exact on the first pass; later ones take 0.6 to 1.05 times this.
  float scale;
  Color haze;
};

Animator& AddPasser(Node& scenery, Passer passer) {
  // The position holds just the side. The height is left to the clips' Offset, so changing sides
  // does not disturb the drift.
  Node& node = AddSprite(scenery, passer.pictures.front(), {passer.start.x, 0}).SetScale(passer.scale);
  auto& picture = *node.Get<engine::SpriteRenderer>();
  picture.color = passer.haze;

  const Vec2 start{0, passer.start.y};
  const Vec2 top{0, passer.reach};
  // The galaxies start at -2.2 and sink at 0.2, so they reach -12 after 49 s, jump to 12 and are
  // back at their start after 120 s. The start must lie within the reach.
  const float leaves = (start.y + passer.reach) / passer.speed;
  const float seconds = 2 * passer.reach / passer.speed;
  Clip drift(seconds);
  drift.Offset(node, {{0, start}, {leaves, -top}, {leaves, top}, {seconds, start}});
  // Runs at the jump, out of sight, so the change of picture, side and size is not seen. The
  // passer is copied, as the clip outlives this call.
  drift.Event(leaves, [&node, &picture, passer] {
    using platform::random::Range;
    picture.sprite = Sprite::Load(passer.pictures[Range(0, int(passer.pictures.size()))]);
    node.SetPosition({std::copysign(Range(1.5f, 2.6f), -node.Position().x), 0});
    node.SetScale(passer.scale * Range(0.6f, 1.05f));
  });
  Clip launch(kLaunchRunSeconds);
  launch.Offset(node, {{0, start + Vec2(0, 14 * passer.speed)}, {kLaunchRunSeconds, start, Ease::OutQuad}});
  return AddDrift(node, std::move(drift), std::move(launch));
}

void AddScenery(Node& scenery, GOBackground& background) {
  const Passer galaxies{.pictures = {"scenery/galaxy_blue", "scenery/galaxy_rose", "scenery/cluster"},
                        .start = {-2.1f, -2.2f},
                        .speed = 0.2f,
                        .reach = 12,
                        .scale = 0.85f,
                        .haze = color::kWhite.WithAlpha(0.8f)};
  const Passer worlds{.pictures = {"planets/planet_06_small", "planets/planet_03_small", "planets/planet_11_small",
                                   "planets/planet_20_small", "planets/planet_26_small", "planets/planet_32_small",
                                   "planets/planet_38_small", "planets/planet_47_small", "planets/planet_58_small"},
                      .start = {1.9f, 3.1f},
                      .speed = 0.5f,
                      .reach = 12,
                      .scale = 1.3f,
                      .haze = Color::Hex(0xd4d0ee)};
  const Passer moons{.pictures = {"planets/planet_01_small", "planets/planet_02_small", "planets/planet_05_small",
                                  "planets/planet_16_small", "planets/planet_35_small"},
                     .start = {-1.9f, 8},
                     .speed = 0.33f,
                     .reach = 11,
                     .scale = 0.5f,
                     .haze = Color::Hex(0x9a98c8)};
  // Slowest first, so that what seems nearer passes in front.
  for (const Passer& passer : {galaxies, moons, worlds}) background.listAnimator.push_back(AddPasser(scenery, passer));
}

/// Stars that flare up and fade, anywhere on the screen.
ParticleSettings Twinkles(float rate, float speed, float size) {
  // A speed of 0 gives stars that stay in place; otherwise they sink, as 270 points down.
  return {.sprite = Sprite::Load("effects/star"),
          .prewarm = true,
          .rate = rate,
          .box = kWholeScreen,
          .direction = 270,
          .lifetime = {2, 4},
          .speed = {speed / 2, speed},
          .size = {size / 2, size},
          .colors = {color::kWhite, color::kIce, color::kWhite, color::kHot},
          .sizeOverLife = {0, 1, 0.75f, 1, 0}};
}

ParticleSettings ShootingStars() {
  // The rotation belongs to the direction: 215 is 55 short of straight down. Change both together,
  // or the streaks fly askew.
  return {.sprite = Sprite::Load("effects/streak"),
          .blend = Blend::Additive,
          .rate = 0.14f,
          .box = {6, 8},
          .direction = 215,
          .lifetime = 0.8f,
          .speed = 7,
          .size = 0.08f,
          .rotation = -55,
          .colors = {color::kIce, color::kHot},
          .alphaOverLife = {0, 1, 0.8f, 0}};
}

}  // namespace

// It hangs from the camera, as what is that far away does not move with it.
void AddBackground(Node& camera) {
  Node& space = AddLayer(camera, "Background", kSpace);
  auto& background = space.Add<GOBackground>();
  // This assignment replaces the whole list, so it must come before anything is appended.
  background.listAnimator = {AddNebula(space), AddStars(space, "backgrounds/stars_far", 26),
                             AddStars(space, "backgrounds/stars_mid", 52)};
  // These two go on at a planet, where all else stands still.
  AddParticles(space, "FixedStars", Twinkles(2.5f, 0, 0.2f));
  AddParticles(space, "ShootingStars", ShootingStars(), {2, 3});

  background.scenery = space.AddChild("scenery");
  AddScenery(*background.scenery, background);
  // Added after the scenery, so that these stars pass in front of the planets.
  background.listAnimator.push_back(AddStars(space, "backgrounds/stars_near", 110));
  background.listParticle = {AddParticles(*background.scenery, "DriftingStars", Twinkles(3.5f, 1.6f, 0.3f))};

  const Vec2 above{0, kOffScreen + 2};
  ParticleSettings lines = Streaks({color::kIce.WithAlpha(0.2f), color::kWhite.WithAlpha(0.55f)}, 9, 11, 1.3f);
  lines.prewarm = true;
  background.psSpeedLineNormal = AddParticles(space, "psSpeedLineNormal", lines, above);
  // Replaces all the settings, so the prewarm of the normal lines is not carried over. These wait
  // until they are played.
  lines = Streaks({color::kSpeed.WithAlpha(0.4f), color::kIce.WithAlpha(0.7f)}, 9, 9, 2.4f);
  lines.playOnEnable = false;
  background.psSpeedLineHigh = AddParticles(space, "psSpeedLineHigh", lines, above);
}

}  // namespace templates::flight
