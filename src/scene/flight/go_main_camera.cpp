/*
 * Turns changes of the menu bar and the planets' clips into moves of the camera's animator. A
 * change of the menu bar records the resting place in `_oldState`. The planet events only read it,
 * so the camera can go down for a visit and come back up afterwards.
 */
#include "scene/flight/go_main_camera.h"

#include <array>

#include "engine/animator.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "scene/planet_events.h"

void GOMainCamera::OnInit() {
  ListenWhileAlive(UIMenuBar::Notify_MenuListStateChanged,
                   [this](UIMenuBar::State state) { OnMenuBarStateChanged(state); });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniEnterStart, [this] {
    if (_oldState == CameraAniState::StaticTop) ChanAniState(CameraAniState::MoveMiddle);
  });
  ListenWhileAlive(PlanetEvents::Notify_PlanetAniLeaveFinish, [this] {
    // A list closed during a visit leaves `_oldState` at `StaticTop`, so the list itself must be
    // checked too.
    const bool listOpen = _menuBarState != UIMenuBar::State::None;
    if (_oldState == CameraAniState::StaticTop && listOpen) ChanAniState(CameraAniState::MoveTop);
  });
}

void GOMainCamera::ChanAniState(CameraAniState state) {
  static constexpr std::array kNames{"StaticTop", "StaticMiddle", "MoveTop", "MoveMiddle"};
  animator()->Play(kNames.at(static_cast<size_t>(state)));
}

void GOMainCamera::OnMenuBarStateChanged(UIMenuBar::State state) {
  _menuBarState = state;
  if (Game::ship->status == Ship::State::Looping) return;
  const bool listOpen = state != UIMenuBar::State::None;
  ChanAniState(listOpen ? CameraAniState::MoveTop : CameraAniState::MoveMiddle);
  _oldState = listOpen ? CameraAniState::StaticTop : CameraAniState::StaticMiddle;
}
