/*
 * Builds the pieces that flight scenes are made of: take-off states, nodes with a drawing
 * component, particle settings and shake tracks. The node helpers hang a new child under the
 * parent they get and return a reference, so that the caller can go on setting it up. Sparks,
 * Streaks and Shake touch no scene; they return values, of which the particle settings can go
 * straight into AddParticles.
 */
#include "templates/flight/stage.h"

#include <cmath>

#include "engine/drawing/draw_order.h"
#include "framework/efx.h"
#include "scene/flight/go_ship_launch.h"

namespace templates::flight {

// Moves the clips out, so fill them first and call this once for each object. The waiting state
// has no follow-up: something else must start Launching0, and from there the chain runs by itself.
Animator::State& LaunchClips::AddTo(Animator& animator) {
  using enum AniShipLaunchState;
  animator.AddState(StateName(BeforeLaunch), std::move(waiting));
  animator.AddState(StateName(Launching0), std::move(ignition)).Then(StateName(Launching1));
  animator.AddState(StateName(Launching1), std::move(liftOff)).Then(StateName(Launching2));
  animator.AddState(StateName(Launching2), std::move(climb)).Then(StateName(Launching3));
  animator.AddState(StateName(Launching3), std::move(escape)).Then(StateName(AfterLaunch));
  return animator.AddState(StateName(AfterLaunch), std::move(after));
}

Node& AddLayer(Node& parent, std::string name, Order order) {
  Node& layer = parent.AddChild(std::move(name));
  layer.Add<engine::SortingGroup>(order);
  return layer;
}

Node& AddSprite(Node& parent, std::string_view picture, Vec2 position) {
  // The node takes the last part of the path as its name: "effects/star" gives "star". Without a
  // slash, rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
  Node& node = parent.AddChild(std::string(picture.substr(picture.rfind('/') + 1))).SetPosition(position);
  node.Add<engine::SpriteRenderer>(Sprite::Load(picture));
  return node;
}

Node& AddLight(Node& parent, std::string_view picture, Color ink, float scale, Vec2 position) {
  Node& node = AddSprite(parent, picture, position).SetScale(scale);
  auto& light = *node.Get<engine::SpriteRenderer>();
  light.blend = Blend::Additive;
  light.color = ink;
  return node;
}

Node& AddWash(Node& parent, Color ink, Blend blend) {
  // Twice the screen's size, so that it still covers it when the camera has moved.
  Node& wash = parent.AddChild("Wash").SetSize(kWholeScreen * 2.f);
  wash.Add<engine::Image>(ink).blend = blend;
  return wash;
}

ParticleSystem& AddParticles(Node& parent, std::string name, ParticleSettings settings, Vec2 position) {
  return parent.AddChild(std::move(name)).SetPosition(position).Add<ParticleSystem>(std::move(settings));
}

ParticleSettings Sparks(Color ink, int count, float speed) {
  return {.sprite = Sprite::Load("effects/star"),
          .blend = Blend::Additive,
          .duration = 0.05f,
          .looping = false,
          .playOnEnable = false,
          .bursts = {{0, count}},
          .lifetime = {0.35f, 0.75f},
          .speed = {speed / 3, speed},
          .drag = 3,
          .size = {0.14f, 0.36f},
          .colors = {color::kWhite, ink, ink},
          .sizeOverLife = {0.6f, 1, 0.7f, 0}};
}

ParticleSettings Streaks(std::vector<Color> inks, float rate, float speed, float length) {
  constexpr float kSlowest = 0.7f;
  // The lifetime is that of the slowest streak: at speed 10 it falls 7 units a second and lives 22
  // / 7, about 3.1 seconds, enough for the screen's 18 units and 4 more. `speed` must be above
  // zero.
  return {.sprite = Sprite::Load("effects/streak"),
          .blend = Blend::Additive,
          .rate = rate,
          .maxParticles = 120,
          .box = {kWholeScreen.x, 0},
          .direction = 270,
          .lifetime = (kWholeScreen.y + 4) / (speed * kSlowest),
          .speed = {speed * kSlowest, speed},
          .size = {0.04f, 0.09f},
          .stretch = length,
          .colors = std::move(inks)};
}

engine::Keys<Vec2> Shake(float seconds, float firstReach, float lastReach) {
  constexpr float kJoltsPerSecond = 24;
  constexpr float kTurnPerJolt = 2.4f;  // Radians; no direction ever comes twice.
  // Half a second gives 12 jolts, thus 11 keys between the two at rest. Under 1/24 of a second
  // there are none, and the track just stays at the origin.
  const int jolts = static_cast<int>(seconds * kJoltsPerSecond);
  engine::Keys<Vec2> keys{{0, {0, 0}}};
  for (int jolt = 1; jolt < jolts; ++jolt) {
    const float share = float(jolt) / float(jolts);
    const float angle = float(jolt) * kTurnPerJolt;
    const float reach = engine::Lerp(firstReach, lastReach, share);
    keys.push_back({share * seconds, Vec2(std::cos(angle), std::sin(angle)) * reach});
  }
  keys.push_back({seconds, {0, 0}});
  return keys;
}

}  // namespace templates::flight
