/*
 * Plays the stages of the take-off at the launch site and passes on what its clips report. The
 * last clip completes the launch in the model first, then the tutorial's step.
 */
#include "scene/flight/go_ship_launch.h"

#include <array>

#include "engine/animator.h"
#include "engine/drawing/particle_system.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "scene/tutorial/tutorial_creater.h"

const char* StateName(AniShipLaunchState state) {
  static constexpr std::array kNames{"BeforeLaunch", "Launching0", "Launching1",
                                     "Launching2",   "Launching3", "AfterLaunch"};
  // The names must stay in the enum's order; `GOShip` finds its launch states here too.
  return kNames.at(static_cast<size_t>(state));
}

void GOShipLaunch::AniLaunch(AniShipLaunchState state) {
  const float speed = Game::AnimatorSpeed();
  animator()->Play(StateName(state));
  animator()->speed = speed;
  // The smoke gets the animator's speed as well, to keep pace with the clips.
  particleSmokeBG->simulationSpeed = speed;
  particleSmokeFG->simulationSpeed = speed;
}

void GOShipLaunch::OnEventAniBGStartOut() { NotificationCenter::PostEvent(Notify_ShipLaunchBGStartOut, this); }

void GOShipLaunch::OnAniAfterLaunchComplete() {
  Game::ship->LaunchComplete();
  Game::tutCreater->CompleteTutStep(TutStep::TUT_LAUNCH);
}
