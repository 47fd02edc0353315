/*
 * Replaces the planet on show whenever the ship arrives at one, and restores it when the scene
 * begins in the middle of a visit or a pass. An arrival chooses between a visit and a pass, then
 * builds the view a frame later.
 */
#include "scene/flight/go_planet_creater.h"

#include "data/travel_tables.h"
#include "engine/drawing/texture.h"
#include "engine/prefab.h"
#include "game/game.h"
#include "game/planets/planet_system.h"
#include "game/ship/ship.h"
#include "game/ship/voyage.h"

namespace {

constexpr int kPlanetsBetweenReleases = 3;

}  // namespace

void GOPlanetCreater::OnInit() {
  ListenWhileAlive(Ship::Notify_ShipEnterPlanet, [this] { OnShipEnterPlanet(); });
}

void GOPlanetCreater::OnBegin() {
  if (Game::ship->status == Ship::State::Looping) CreatePlanetWithState(PlanetAniState::Loop);
  if (Game::ship->status == Ship::State::AutoPassing) CreatePlanetWithState(PlanetAniState::AutoPass);
}

void GOPlanetCreater::OnShipEnterPlanet() {
  const SDPlanet* planet = voyage::CurrentPlanet();
  if (!planet) return;
  const bool stays = Game::planetSys->JudgeNeedExplore(planet);
  StartRoutine(AsyncCreatePlanetWithState(stays ? PlanetAniState::Enter : PlanetAniState::AutoPass));
  // Spreads out the cost of the release: planets 3, 6 and 9 trigger it, 7 does not.
  if (planet->id % kPlanetsBetweenReleases == 0) engine::Texture::ReleaseUnused();
}

void GOPlanetCreater::CreatePlanetWithState(PlanetAniState state) {
  const SDPlanet* planet = voyage::CurrentPlanet();
  // A target without a planet leaves the earlier view alone.
  if (!planet) return;
  // The end of each view moves the ship on, so two at once would make it skip a target.
  if (shown_) shown_->DestroyGameObject();
  shown_ = planet->LoadPlanetPrefab().Instantiate<GOPlanet>(*transGOPlanet);
  shown_->ChangeState(state);
}

engine::Routine GOPlanetCreater::AsyncCreatePlanetWithState(PlanetAniState state) {
  co_await engine::NextFrame();
  // Asks for the current planet again, as a frame has gone by since the arrival.
  CreatePlanetWithState(state);
}
