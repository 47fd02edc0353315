#pragma once

#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/particle_system.h"
#include "engine/node.h"
#include "templates/kit/theme.h"

class GOShip;
class GOShipLaunch;

/// What the templates of the journey share. Lengths are world units from the middle of the screen.
namespace templates::flight {

using engine::Animator;
using engine::Blend;
using engine::Clip;
using engine::Color;
using engine::Ease;
using engine::Node;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::Sprite;
using engine::Vec2;

/// From back to front.
enum Order {
  kSpace = -100,
  kLaunchSite,
  kShipBehindPlanet,
  kPlanet,
  kEffectsBehindShip,
  kShip,
  kEffects,
};

namespace color {
using namespace kit::color;
inline constexpr Color kFire = Color::Hex(0xff8a3c);
inline constexpr Color kHot = Color::Hex(0xfff0c2);
inline constexpr Color kIce = Color::Hex(0xcfe9ff);
inline constexpr Color kWarp = Color::Hex(0x8a5cff);
}  // namespace color

/// Beyond the top and the bottom of the tallest screen.
inline constexpr float kOffScreen = 9;
inline constexpr Vec2 kWholeScreen{7.5f, 2 * kOffScreen};
inline constexpr Vec2 kCruisePlace{0, 0.15f};
inline constexpr Vec2 kPadPlace{0, -2.76f};
inline constexpr Vec2 kPlanetPlace{0, 1.3f};

// The ship's clips keep time with those of the planet and of the launch site. In seconds.
inline constexpr float kEnterSeconds = 2.4f;
inline constexpr float kLeaveSeconds = 2.2f;
inline constexpr float kIgnitionSeconds = 1.2f;
inline constexpr float kLiftOffSeconds = 1.4f;
inline constexpr float kClimbSeconds = 1.6f;
inline constexpr float kEscapeSeconds = 1.6f;
inline constexpr float kAfterLaunchSeconds = 0.5f;

/// Adds the six states of the take-off. The first waits; from the second on each leads into the next.
struct LaunchClips {
  /// Gives the last state.
  Animator::State& AddTo(Animator& animator);

  Clip waiting;
  Clip ignition{kIgnitionSeconds};
  Clip liftOff{kLiftOffSeconds};
  Clip climb{kClimbSeconds};
  Clip escape{kEscapeSeconds};
  Clip after{kAfterLaunchSeconds};
};

/// A child that is drawn at its own depth, wherever it is in the tree.
Node& AddLayer(Node& parent, std::string name, Order order);
Node& AddSprite(Node& parent, std::string_view picture, Vec2 position = {0, 0});
/// A white picture that shines in a colour.
Node& AddLight(Node& parent, std::string_view picture, Color ink, float scale, Vec2 position = {0, 0});
/// A sheet of one colour over the whole screen.
Node& AddWash(Node& parent, Color ink, Blend blend);
ParticleSystem& AddParticles(Node& parent, std::string name, ParticleSettings settings, Vec2 position = {0, 0});

/// One burst of sparks in all directions, at each `Play`.
ParticleSettings Sparks(Color ink, int count, float speed);
/// Lines that fall through the whole screen from a node above it. `length` is a multiple of the picture's.
ParticleSettings Streaks(std::vector<Color> inks, float rate, float speed, float length);

/// Keys that shake about the origin, their reach going from one value to the other.
engine::Keys<Vec2> Shake(float seconds, float firstReach, float lastReach);

// The parts, which `AddFlight` puts together.

void AddBackground(Node& camera);
GOShipLaunch& AddLaunchSite(Node& scene);
GOShip& AddShip(Node& parent);
/// Mounts the engines whose place is behind the ship's body, or else those in front of it.
void AddEngines(Node& hull, GOShip& ship, bool behindBody);
/// The clips that take the ship off the pad, round a planet and on again.
void AddJourneyClips(GOShip& ship, Node& exhaust);

void AddSkillEffects(Node& scene);

}  // namespace templates::flight
