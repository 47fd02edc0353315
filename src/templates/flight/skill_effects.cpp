/*
 * Builds the effects that go with the ship's skills and hands their builder functions to
 * GOSkillEffect. The storm coin and the exchange each play one clip and are destroyed when its
 * time is up. The speed boost loops until its End state is played, which fades it and destroys it.
 * The time shift has one clip and does not remove itself.
 */
#include <cmath>
#include <numbers>

#include "framework/scene_utilities.h"
#include "scene/flight/go_skill_effect.h"
#include "templates/flight/stage.h"
#include "templates/kit/motion.h"

namespace templates::flight {
namespace {

// Takes a copy of a preset and makes it start as soon as its node is active, for bursts that no
// event plays.
ParticleSettings Started(ParticleSettings settings) {
  settings.playOnEnable = true;
  return settings;
}

/// A ring that spreads and fades, from that time in the clip on.
void AddShockWave(Clip& clip, Node& parent, Color ink, float time, Vec2 lastScale) {
  constexpr float kSeconds = 0.6f;
  // The ring is added at size 0, so nothing shows before its first key. In the exchange it starts
  // at 1 second and is gone at 1.6.
  Node& ring = AddLight(parent, "effects/ring", ink, 0);
  clip.ScaleXY(ring, {{time, {0, 0}}, {time + kSeconds, lastScale, Ease::OutCubic}});
  clip.Opacity(ring, {{time, 1}, {time + kSeconds, 0, Ease::InQuad}});
}

void PlayAndVanish(Node& node, Clip clip) {
  // The length is read before the clip is moved into the animator on the next line; the other way
  // round it would be read from a clip already given away.
  node.Add<AutoDestroy>().destroyAfter = clip.Length();
  node.Add<Animator>().AddState("Play", std::move(clip)).AsDefault();
}

/// Blue light pours down both edges of the screen, and hoops of it are left behind the ship.
void BuildSpeedBoost(Node& root) {
  using Status = GOSkillSpeedLine1::SkillStatus;
  root.Add<GOSkillSpeedLine1>();
  Node& stream = AddLayer(root, "Stream", kEffectsBehindShip);
  // Both edges get the same light and streaks, mirrored by the sign of side: the glow at 4 units
  // from the middle and the streaks at 3.
  for (const float side : {-1.f, 1.f}) {
    AddLight(stream, "effects/glow", color::kSpeed.WithAlpha(0.45f), 1, {side * 4, -1}).SetScale({1.7f, 10});
    ParticleSettings lines = Streaks({color::kSpeed, color::kIce}, 22, 40, 2.2f);
    lines.box.x = 1.6f;
    lines.size = {0.06f, 0.14f};
    AddParticles(stream, "Lines", lines, {side * 3, kOffScreen + 2});
  }
  AddParticles(stream, "Hoops",
               {.sprite = Sprite::Load("effects/ring"),
                .blend = Blend::Additive,
                .rate = 3.5f,
                .direction = 270,
                .lifetime = 0.9f,
                .speed = 2,
                .gravity = {0, -7},
                .size = 3.6f,
                .stretch = 0.26f,
                .colors = {color::kSpeed},
                .sizeOverLife = {0.25f, 0.75f, 1},
                .alphaOverLife = {0, 0.9f, 0.5f, 0}},
               {0, -1.4f});

  // Start fades in the stream alone, so that the shock wave, a child of the root, is at full
  // strength from the first moment. End fades the root, and with it whatever is still showing.
  Clip start(0.6f);
  start.Opacity(stream, {{0, 0}, {0.3f, 1}});
  AddShockWave(start, root, color::kSpeed, 0, {5, 5});
  Clip end(0.5f);
  end.Opacity(root, {{0, 1}, {0.5f, 0}}).AtEnd([&root] { root.Destroy(); });

  const auto name = GOSkillSpeedLine1::StateName;
  auto& animator = root.Add<Animator>();
  animator.AddState(name(Status::Start), std::move(start)).Then(name(Status::Loop));
  // An empty clip changes nothing, so the stream stays as Start left it until End is played.
  animator.AddState(name(Status::Loop), Clip());
  animator.AddState(name(Status::End), std::move(end));
}

/// A flash, and then a violet tunnel that rushes out of a point ahead of the ship.
void BuildTimeShift(Node& root) {
  constexpr float kSeconds = 2.3f;
  root.Add<GOSkillSpeedLine2>();
  // The tunnel's middle is 2.6 units above the ship, and rings and streaks spread from that point.
  // The layer lies behind the ship, so the ship stays visible in front of them.
  Node& tunnel = AddLayer(root, "Tunnel", kEffectsBehindShip).SetPosition({0, 2.6f});
  AddWash(tunnel, Color::Hex(0x14063a, 0.7f), Blend::Normal);
  kit::Spin(AddLight(tunnel, "effects/rays", color::kWarp.WithAlpha(0.8f), 4.2f), 5);
  // Prewarming fills the tunnel from the first frame. The sizes grow slowly and then fast, from
  // 0.66 to 22 units, as rings seem to when they come nearer.
  AddParticles(tunnel, "Rings",
               {.sprite = Sprite::Load("effects/ring"),
                .blend = Blend::Additive,
                .prewarm = true,
                .rate = 5,
                .lifetime = 1,
                .size = 22,
                .colors = {color::kWarp, color::kGems, color::kSpeed},
                .sizeOverLife = {0.03f, 0.08f, 0.18f, 0.42f, 1},
                .alphaOverLife = {0, 0.9f, 0.6f, 0.3f, 0}});
  AddParticles(tunnel, "Lines",
               {.sprite = Sprite::Load("effects/streak"),
                .blend = Blend::Additive,
                .prewarm = true,
                .rate = 170,
                .radius = {1, 3},
                .lifetime = 0.55f,
                .speed = {9, 20},
                .size = {0.07f, 0.16f},
                .stretch = 1.5f,
                .rotation = 180,
                .alignToDirection = true,
                .colors = {color::kGems, color::kWhite, color::kSpeed},
                .sizeOverLife = {0.2f, 1},
                .alphaOverLife = {0, 1, 1, 0.6f}});
  // The scale sits on a parent node, apart from the light that Pulse works on.
  kit::Pulse(AddLight(tunnel.AddChild("Core").SetScale(2.2f), "effects/glow", color::kGems, 1), 1.2f, 0.4f);

  // It is removed at a stroke, so by then it has faded behind a second flash.
  Clip loop(kSeconds);
  // The second flash peaks at 2.05 seconds, just after the tunnel starts to fade at 2, and both
  // reach 0 at the end of the clip.
  loop.Opacity(AddWash(root, color::kIce, Blend::Additive),
               {{0, 0.7f}, {0.35f, 0}, {1.9f, 0}, {2.05f, 0.45f}, {kSeconds, 0}});
  loop.Opacity(tunnel, {{0, 0}, {0.15f, 1}, {2, 1}, {kSeconds, 0}});
  root.Add<Animator>().AddState("Loop", std::move(loop));
}

// One burst of count coins, thrown upwards in a fan and pulled down by gravity. Speed and size are
// upper limits: a speed of 9 gives coins between 4.5 and 9.
ParticleSettings CoinFountain(int count, float speed, float size) {
  return {.sprite = Sprite::Load("icons/coin"),
          .duration = 0.05f,
          .looping = false,
          .bursts = {{0, count}},
          .direction = {20, 160},
          .lifetime = {0.9f, 1.3f},
          .speed = {speed / 2, speed},
          .gravity = {0, -9},
          .size = {size * 0.6f, size},
          .spin = {-240, 240},
          .sizeOverLife = {0.4f, 1, 1, 1, 0.8f},
          .alphaOverLife = {1, 1, 1, 1, 0}};
}

/// A big coin pops up in a spray of small ones, spins, and falls.
void BuildStormCoin(Node& root) {
  constexpr float kSeconds = 1.5f;
  AddParticles(root, "Spray", CoinFountain(7, 4.2f, 0.42f));
  AddParticles(root, "Sparks", Started(Sparks(color::kReward, 10, 4)));
  // The flier carries position, scale and opacity for glow and picture together. The spin acts on
  // the picture alone, so the glow is not squeezed with it.
  Node& flier = root.AddChild("Coin");
  AddLight(flier, "effects/glow", color::kReward.WithAlpha(0.8f), 0.9f);
  Node& face = AddSprite(flier, "icons/coin");

  Clip clip(kSeconds);
  clip.Position(flier, {{0, {0, 0}}, {0.5f, {0, 0.9f}, Ease::OutQuad}, {kSeconds, {0, -3}, Ease::InQuad}});
  clip.Scale(flier, {{0, 0}, {0.25f, 1.35f, Ease::OutBack}}).Opacity(flier, {{1.1f, 1}, {kSeconds, 0}});
  // The angle reaches 4 pi, two full turns. The absolute value keeps the picture from being
  // mirrored, and the lower limit of 0.12 keeps a thin edge visible when the coin is side on.
  clip.Value({{0, 0}, {kSeconds, 4 * std::numbers::pi_v<float>}}, [&face](float turn) {
    face.SetScale({std::max(std::abs(std::cos(turn)), 0.12f), 1});
  });
  PlayAndVanish(root, std::move(clip));
}

/// Gems spiral into the ship, and burst out of it as Coins.
void BuildExchange(Node& root) {
  constexpr int kGemCount = 8;
  constexpr float kBurst = 1;
  // The burst comes at 1 second, which leaves 1.4 for the payout; its coins live at most 1.3, so
  // they have faded before the effect is destroyed.
  Clip clip(2.4f);
  Node& wheel = root.AddChild("Gems");
  for (int gem = 0; gem < kGemCount; ++gem) {
    // The gems stand 45 degrees apart on a circle of radius 3; gem 2, for example, starts at 90
    // degrees, straight above the middle.
    const Vec2 place = engine::Transform::From({0, 0}, 360.f * float(gem) / kGemCount, {1, 1}).Apply(Vec2(3, 0));
    Node& holder = wheel.AddChild("Gem");
    AddLight(holder, "effects/glow", color::kGems, 0.7f);
    AddSprite(holder, "icons/gem");
    // Each holder turns back by as much as the wheel turns forward, with the same easing, so the
    // gems stay upright while they spiral in.
    clip.Position(holder, {{0, place}, {kBurst, {0, 0}, Ease::InBack}})
        .Rotation(holder, {{0, 0}, {kBurst, -300, Ease::InQuad}});
  }
  clip.Rotation(wheel, {{0, 0}, {kBurst, 300, Ease::InQuad}});
  // The step keeps the gems fully visible until the burst and then hides them at once, under the
  // flash at its brightest.
  clip.Opacity(wheel, {{0, 0}, {0.2f, 1}, {kBurst, 0, Ease::Step}});

  Node& flash = AddLight(root, "effects/glow", color::kGems, 3);
  clip.Opacity(flash, {{0, 0}, {kBurst, 1, Ease::InCubic}, {kBurst + 0.6f, 0}});
  clip.Tint(*flash.graphic(), {{kBurst - 0.1f, color::kGems}, {kBurst, color::kReward}});
  AddShockWave(clip, root, color::kReward, kBurst, {3.6f, 3.6f});

  // The payout waits inactive, because its particles would otherwise start with the effect;
  // switching the node on at the burst sets them off.
  Node& payout = root.AddChild("Payout").SetActive(false);
  AddParticles(payout, "Coins", CoinFountain(40, 9, 0.7f));
  AddParticles(payout, "Sparks", Started(Sparks(color::kReward, 30, 10)));
  clip.Active(payout, {{0, false}, {kBurst, true}});
  PlayAndVanish(root, std::move(clip));
}

}  // namespace

void AddSkillEffects(Node& scene) {
  auto& effects = AddLayer(scene, "SkillEffects", kEffects).Add<GOSkillEffect>();
  // The fields receive the builder functions, so no effect is built at this point.
  effects.prefabGoldStorm = BuildStormCoin;
  effects.prefabHCToSC = BuildExchange;
  effects.prefabHighSpeed1 = BuildSpeedBoost;
  effects.prefabHighSpeed2 = BuildTimeShift;
}

}  // namespace templates::flight
