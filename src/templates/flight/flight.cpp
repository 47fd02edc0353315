#include "templates/flight/flight.h"

#include "scene/flight/go_main_camera.h"
#include "scene/flight/go_planet_creater.h"
#include "scene/flight/sound_system.h"
#include "templates/flight/stage.h"
#include "templates/kit/frames.h"
#include "templates/kit/sounds.h"

namespace templates {
namespace {

using namespace flight;

/// With a list open the camera looks this much lower, and the ship is this much smaller, so that it fits above it.
constexpr float kTopDrop = 2.2f;
constexpr float kTopScale = 0.78f;
constexpr float kMoveSeconds = 0.35f;

void AddFraming(Node& camera, Node& shipFrame) {
  const auto frame = [&camera, &shipFrame](float top) {
    camera.SetPosition({0, -kTopDrop * top});
    shipFrame.SetScale(engine::Lerp(1.f, kTopScale, top));
  };
  // A move sets out from wherever the camera is: going from one list to another must not move it at all.
  const auto moveTo = [&](float goal) {
    return Clip(kMoveSeconds)
        .Value({{0, 0}, {kMoveSeconds, 1, Ease::OutCubic}}, [&camera, frame, goal, start = 0.f](float share) mutable {
          if (share == 0) start = -camera.Position().y / kTopDrop;
          frame(engine::Lerp(start, goal, share));
        });
  };
  auto& animator = camera.Add<Animator>();
  animator.AddState("StaticMiddle", Clip().Value({{0, 0}}, frame)).AsDefault();
  animator.AddState("StaticTop", Clip().Value({{0, 1}}, frame));
  animator.AddState("MoveMiddle", moveTo(0)).Then("StaticMiddle");
  animator.AddState("MoveTop", moveTo(1)).Then("StaticTop");
  camera.Add<GOMainCamera>();
}

void AddSoundSystem(Node& scene) {
  Node& node = scene.AddChild("SoundSystem");
  auto& sounds = node.Add<SoundSystem>();
  sounds.efxSkillSpeedBoost = kit::AddSound(node, "efxSkillSpeedBoost", "boost");
  sounds.efxSkillTap = kit::AddSound(node, "efxSkillTap", "tap");
  sounds.efxSkillTimeShift = kit::AddSound(node, "efxSkillTimeShift", "time_shift");
  sounds.efxEngineUpgradeBoost = kit::AddSound(node, "efxEngineUpgradeBoost", "milestone");
}

}  // namespace

FlightParts AddFlight(Node& scene) {
  Node& camera = kit::AddCamera(scene);
  AddBackground(camera);
  GOShipLaunch& launchSite = AddLaunchSite(scene);

  Node& planets = scene.AddChild("transGOPlanet");
  planets.Add<GOPlanetCreater>().transGOPlanet = planets;

  Node& shipFrame = scene.AddChild("ShipFrame");
  GOShip& ship = AddShip(shipFrame);
  AddFraming(camera, shipFrame);
  AddSkillEffects(scene);
  AddSoundSystem(scene);
  return {ship, launchSite};
}

}  // namespace templates
