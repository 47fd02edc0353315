/*
 * Builds the ship's twelve engines from two tables of mounts, one drawn behind the body and one
 * before it. For each engine, AddFlame and AddPart write their tracks into one shared set of
 * clips, so both halves of a pair play from a single animator. AddEngine then adds the callbacks
 * to the view and moves the clips into the animator's states. The speed parameter switches between
 * Running and HighSpeed, while upgrades and taps play on layers above.
 */
#include <fmt/format.h>

#include <array>

#include "scene/flight/go_ship.h"
#include "scene/flight/ship_parts.h"
#include "templates/flight/stage.h"

namespace templates::flight {
namespace {

/// Where an engine sits on the ship. One that is off the middle is a pair, drawn for the right side.
struct Mount {
  // Used less one as the index into the ship's engines, so the ids in both tables together must be
  // 1 to 12 without a gap or a repeat.
  int id;
  Vec2 position;
  // Measured from the engine's node, as position is, and not from position: the flame of engine 4
  // sits at y -1.1, 0.58 below its part.
  Vec2 nozzle{0, 0};
  /// 0 for an engine without a flame.
  float flameScale = 0;
  float shipScale = 1;
};

// Both from back to front.
constexpr std::array<Mount, 8> kBehindBody{{
    {.id = 12, .position = {1.48f, 1.66f}, .shipScale = 0.84f},
    {.id = 11, .position = {0, 0.2f}, .shipScale = 0.9f},
    {.id = 7, .position = {1.18f, 1.18f}, .shipScale = 0.97f},
    {.id = 10, .position = {1.28f, 0.96f}, .shipScale = 0.92f},
    {.id = 5, .position = {1.26f, -0.44f}},
    {.id = 4, .position = {1.38f, -0.52f}, .nozzle = {1.38f, -1.1f}, .flameScale = 1.1f},
    {.id = 3, .position = {0.66f, 0.88f}, .nozzle = {0.84f, 0.65f}, .flameScale = 0.36f},
    {.id = 1, .position = {0.84f, 0.04f}, .nozzle = {0.84f, -0.36f}, .flameScale = 0.62f},
}};
constexpr std::array<Mount, 4> kBeforeBody{{
    {.id = 6, .position = {0, -1.46f}},
    {.id = 2, .position = {0.96f, -1.18f}, .nozzle = {0.96f, -1.39f}, .flameScale = 0.6f},
    {.id = 8, .position = {2.06f, -0.88f}, .nozzle = {2.06f, -1.32f}, .flameScale = 0.7f, .shipScale = 0.94f},
    {.id = 9, .position = {0, 2}, .shipScale = 0.92f},
}};

// Installation runs in this order: the part docks at 0.55 seconds, the flame lights at 0.85 and
// the clip ends at 1.1. The tracks below need the three times to stay ascending.
constexpr float kDockSeconds = 0.55f;
constexpr float kIgniteSeconds = 0.85f;
constexpr float kInstallSeconds = 1.1f;
constexpr int kUpgradeLayer = 1;
constexpr int kTapLayer = 2;

// Collects the tracks of one engine until they are complete. Running and highSpeed have no length
// here, because AddFlame replaces them with looping clips when the engine has a flame.
struct EngineClips {
  Clip install{kInstallSeconds};
  Clip running;
  Clip highSpeed;
  Clip smallUpgrade{0.35f};
  Clip bigUpgrade{0.8f};
  Clip tap{0.3f};
};

void AddFlame(EngineClips& clips, Node& fires, const Mount& mount, float side) {
  constexpr float kFlicker = 0.24f;
  Node& nozzle = fires.AddChild("Nozzle").SetPosition(mount.nozzle * Vec2(side, 1));
  Node& flame = AddSprite(nozzle, "effects/flame_ion").SetPivot(engine::anchor::kTop);
  const auto burn = [&](Clip& clip, float length) {
    const Vec2 size = Vec2(1, length) * mount.flameScale;
    // The middle key falls at 0.16 seconds on the right and 0.08 on the left, so the two flames of
    // a pair flicker out of step. At high speed engine 4 has a base size of 1.1 by 2.09.
    clip.ScaleXY(flame, {{0, size}, {kFlicker / 2 + side * 0.04f, size * Vec2(0.94f, 1.16f)}, {kFlicker, size}});
  };
  // This assignment discards earlier tracks in both clips. The right side must therefore come
  // first, before the left side and before AddPart adds its own tracks to running.
  if (side > 0) clips.running = clips.highSpeed = Clip(kFlicker).Loop().Active(fires, {{0, true}});
  burn(clips.running, 1);
  burn(clips.highSpeed, 1.9f);
  clips.install.Active(fires, {{0, false}, {kIgniteSeconds, true}});
  // The flame lights at twice its size and shrinks to normal by the end, where Running takes over.
  clips.install.Scale(flame, {{kIgniteSeconds, 2 * mount.flameScale}, {kInstallSeconds, mount.flameScale}});
  // The tap scales the nozzle, the flame's parent, so it multiplies the flicker that is playing on
  // the flame.
  clips.tap.ScaleXY(nozzle, {{0, {1.1f, 1.6f}}, {clips.tap.Length(), {1, 1}, Ease::OutQuad}});
}

void AddPart(EngineClips& clips, Node& engine, const Mount& mount, float side) {
  Node& seat = engine.AddChild("Seat").SetPosition(mount.position * Vec2(side, 1));
  const std::string name = fmt::format("engine_{:02}_", mount.id);
  Node& part = AddSprite(seat, "ship/" + name + "1").SetScale({side, 1});
  auto& colour = part.Add<EngineSpriteRenderer>();
  // For engine 4 this is engine_04_{0}; the sprite above starts with picture 1 of the same series.
  colour.fileNameFormat = name + "{0}";
  colour.id = mount.id;

  // A pair flies in from the sides, and a single one along the ship's axis.
  const Vec2 away = mount.position.x > 0 ? Vec2(side * 2.6f, -0.8f) : Vec2(0, std::copysign(3.f, mount.position.y));
  // An engine on the axis comes from the end it is nearer to: engine 9 from 3 units above its
  // seat, engine 6 from 3 units below.
  clips.install.Offset(seat, {{0, away}, {kDockSeconds, {0, 0}, Ease::InCubic}}).Opacity(seat, {{0, 0}, {0.2f, 1}});
  // Running holds the seat in place and opaque, whatever the state before it left behind.
  clips.running.Offset(seat, {{0, {0, 0}}}).Opacity(seat, {{0, 1}});

  Node& glow = AddLight(seat, "effects/glow", color::kIce, 0.8f).SetOpacity(0);
  auto& sparks = AddParticles(AddLayer(seat, "Front", kEffects), "Sparks", Sparks(color::kReward, 16, 4));
  // The step keeps the glow dark until the part docks, then shows it at full strength at once.
  clips.install.Opacity(glow, {{0, 0}, {kDockSeconds, 1, Ease::Step}, {kInstallSeconds, 0}});
  clips.install.Event(kDockSeconds, [&sparks] { sparks.Play(); });
  const auto swell = [&](Clip& clip, float scale, int sparkCount) {
    clip.Scale(seat, {{0, 1}, {0.07f, scale}, {clip.Length(), 1, Ease::OutBack}});
    clip.Opacity(glow, {{0, 0.9f}, {clip.Length(), 0}}).Event(0, [&sparks, sparkCount] { sparks.Emit(sparkCount); });
  };
  swell(clips.smallUpgrade, 1.16f, 5);
  swell(clips.bigUpgrade, 1.45f, 24);
}

GOEngine& AddEngine(Node& hull, const Mount& mount) {
  Node& node = hull.AddChild(fmt::format("Engine{}", mount.id)).SetActive(false);
  auto& view = node.Add<GOEngine>();
  view.shipScale = mount.shipScale;
  // Engines without a flame get no fires node, and the check below relies on that. Each mount with
  // a flame is a pair, which is why both sides are added without looking at x.
  if (mount.flameScale > 0) view.fires = node.AddChild("fires");

  EngineClips clips;
  if (view.fires) {
    AddFlame(clips, *view.fires, mount, 1);
    AddFlame(clips, *view.fires, mount, -1);
  }
  AddPart(clips, node, mount, 1);
  if (mount.position.x > 0) AddPart(clips, node, mount, -1);
  // These callbacks are added here and not in AddPart, so that a pair reports once and not once
  // per side.
  clips.install.Event(kDockSeconds, [&view] { view.OnInstallComplete(); });
  clips.install.Event(kIgniteSeconds, [&view] { view.OnEngineStart(); });
  clips.install.AtEnd([&view] { view.OnDebugInstallAnimationFinished(); });

  constexpr const char* kSpeed = GOEngine::kSpeedParameter;
  auto& animator = node.Add<Animator>();
  animator.AddState("BeforeInstall", std::move(clips.install)).Then("Running");
  animator.AddState("Running", std::move(clips.running)).When(kSpeed, GOShip::kHighSpeed, "HighSpeed");
  animator.AddState("HighSpeed", std::move(clips.highSpeed)).When(kSpeed, GOShip::kNormalSpeed, "Running");
  animator.AddState("SmallUpgrade", std::move(clips.smallUpgrade), kUpgradeLayer);
  animator.AddState("BigUpgrade", std::move(clips.bigUpgrade), kUpgradeLayer);
  animator.AddState("Tap", std::move(clips.tap), kTapLayer);
  return view;
}

}  // namespace

void AddEngines(Node& hull, GOShip& ship, bool behindBody) {
  using Mounts = std::span<const Mount>;
  // AddShip calls this twice, so the list gets its full size each time; the second call changes
  // nothing and keeps the engines already stored.
  ship.engines.resize(kBehindBody.size() + kBeforeBody.size());
  for (const Mount& mount : behindBody ? Mounts(kBehindBody) : Mounts(kBeforeBody)) {
    ship.engines[mount.id - 1] = AddEngine(hull, mount);
  }
}

}  // namespace templates::flight
