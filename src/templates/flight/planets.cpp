/*
 * Registers the planet prefabs, each a root with a GOPlanet, an Animator and a Globe child that
 * carries the pictures. The clips move and scale the globe, not the root, and report to the planet
 * through its OnEventAni methods when a phase starts or ends. Enter and Explore flow back into
 * Loop, while Leave and AutoPass finish by destroying the object.
 */
#include <fmt/format.h>

#include "data/travel_tables.h"
#include "engine/drawing/draw_order.h"
#include "engine/prefab.h"
#include "framework/efx.h"
#include "scene/flight/go_planet.h"
#include "templates/flight/stage.h"
#include "templates/kit/motion.h"
#include "templates/kit/sounds.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace flight;

constexpr int kPlanetPictures = 60;
constexpr Vec2 kAhead{0, kOffScreen + 2.5f};
constexpr Vec2 kBehind{0, -kOffScreen - 4};

Clip Enter(GOPlanet& planet, Node& globe) {
  Clip clip(kEnterSeconds);
  clip.Position(globe, {{0, kAhead}, {kEnterSeconds, kPlanetPlace, Ease::OutCubic}});
  clip.Scale(globe, {{0, 0.55f}, {kEnterSeconds, 1, Ease::InOutSine}});
  clip.Event(0, [&planet] { planet.OnEventAniEnterStart(); });
  // The sound is added to the planet's node once, while the clip is being built; the event at 0.3
  // seconds just plays it.
  clip.Event(0.3f, [&chime = kit::AddSound(planet.node(), "Chime", "arrive")] { chime.Play(); });
  return clip.AtEnd([&planet] { planet.OnEventAniEnterFinish(); });
}

Clip Explore(GOPlanet& planet, Node& globe) {
  Clip clip(1);
  clip.Scale(globe, {{0, 1}, {0.3f, 1.05f, Ease::OutQuad}, {1, 1, Ease::InOutSine}});
  clip.Event(0, [&planet] { planet.OnEventAniExploreStart(); });
  return clip.AtEnd([&planet] { planet.OnEventAniExploreFinish(); });
}

Clip Leave(GOPlanet& planet, Node& globe) {
  Clip clip(kLeaveSeconds);
  clip.Position(globe, {{0, kPlanetPlace}, {kLeaveSeconds, kBehind, Ease::InQuad}});
  clip.Scale(globe, {{0, 1}, {kLeaveSeconds, 0.8f, Ease::InQuad}});
  clip.Event(0, [&planet] { planet.OnEventAniLeaveStart(); });
  // It goes first, so that a listener that fails cannot leave it in the scene.
  return clip.AtEnd([&planet] {
    planet.DestroyGameObject();
    planet.OnEventAniLeaveFinish();
  });
}

/// It sweeps by on one side, slowest when it is abreast of the ship. `side` is 1 for the right and -1 for the left.
Clip PassBy(GOPlanet& planet, Node& globe, float side) {
  constexpr float kSeconds = 3.2f;
  const Vec2 lane{side * 2.1f, 0};
  Clip clip(kSeconds);
  // With side 1 the planet starts at x 1.05, is at 2.1 after 1.44 seconds and ends at 2.94, so it
  // swings outwards as it nears. Position slows to a stop at the middle key; the Offset track has
  // no key there and keeps the planet drifting.
  clip.Position(globe, {{0, kAhead + lane * 0.5f},
                        {kSeconds * 0.45f, lane + Vec2(0, 2.2f), Ease::OutSine},
                        {kSeconds, kBehind + lane * 1.4f, Ease::InSine}});
  clip.Offset(globe, {{0, {0, 1}}, {kSeconds, {0, -2}}});
  clip.Scale(globe, {{0, 0.5f}, {kSeconds, 1, Ease::OutSine}});
  clip.Event(0, [&planet] { planet.OnEventAniAutoPassStart(); });
  clip.Event(kSeconds * 0.45f, [&planet] { planet.OnEventAniAutoPassMiddle(); });
  return clip.AtEnd([&planet] {
    planet.DestroyGameObject();
    planet.OnEventAniAutoPassFinish();
  });
}

void BuildPlanet(Node& root, int number) {
  root.Add<engine::SortingGroup>(kPlanet);
  auto& planet = root.Add<GOPlanet>();
  Node& globe = root.AddChild("Globe");
  // Glow and picture are children of the globe, so their breathing and bobbing come on top of its
  // clips instead of competing for the same node.
  kit::Breathe(AddLight(globe, "effects/glow", color::kIce.WithAlpha(0.5f), 3.9f), 0.7f, 5);
  kit::Bob(AddSprite(globe, fmt::format("planets/planet_{:02}", number)), {0, 0.04f}, 7);

  auto& animator = root.Add<Animator>();
  planet.animatorPlanet = animator;
  // Negated, kBehind is a point above the screen, 1.5 units beyond kAhead where Enter begins.
  animator.AddState("Init", Clip().Position(globe, {{0, -kBehind}}));
  animator.AddState("Enter", Enter(planet, globe)).Then("Loop");
  animator.AddState("Loop", Clip().Position(globe, {{0, kPlanetPlace}}).Scale(globe, {{0, 1}}));
  animator.AddState("Explore", Explore(planet, globe)).Then("Loop");
  animator.AddState("Leave", Leave(planet, globe));
  // Even numbers pass on the right and odd ones on the left, so planet 1 goes by on the left.
  animator.AddState("AutoPass", PassBy(planet, globe, number % 2 == 0 ? 1 : -1));
}

}  // namespace

void ListPlanets() {
  const auto list = [](std::string path, int number) {
    // The number is captured by value, because the builder runs after this call has returned.
    engine::RegisterPrefabs({{std::move(path), [number](Node& root) { BuildPlanet(root, number); }}});
  };
  // Planet 1 is registered twice, under the plain path and again with the suffix _01.
  list(SDPlanet::Default_FilePath, 1);
  for (int number = 1; number <= kPlanetPictures; ++number) {
    list(fmt::format("{}_{:02}", SDPlanet::Default_FilePath, number), number);
  }
}

}  // namespace templates
