/*
 * Plays the states of a planet's animator and posts the moments that its clips reach. The planet
 * starts in `Init` and leaves when the ship does; its creator chooses the state in between.
 */
#include "scene/flight/go_planet.h"

#include <array>

#include "engine/animator.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "platform/log.h"

void GOPlanet::OnInit() {
  ListenWhileAlive(Ship::Notify_ShipLeavePlanet, [this] { ChangeState(PlanetAniState::Leave); });
  ChangeState(PlanetAniState::Init);
}

void GOPlanet::ChangeState(PlanetAniState state) {
  static constexpr std::array kNames{"Init", "Enter", "Loop", "Explore", "Leave", "AutoPass"};
  animatorPlanet->Play(kNames.at(static_cast<size_t>(state)));
  // The other states leave the speed as it is.
  if (state == PlanetAniState::AutoPass) animatorPlanet->speed = Game::AnimatorSpeed();
}

void GOPlanet::Announce(std::string_view event, std::string_view moment) {
  platform::log::Info("{0} {1}...", node().name, moment);
  NotificationCenter::PostEvent(event, this);
}
