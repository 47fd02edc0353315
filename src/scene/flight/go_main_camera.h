#pragma once

#include "framework/behaviour.h"
#include "ui/hud/ui_menu_bar.h"

/// The states of the camera's animator. Each move ends in its state of rest.
enum class CameraAniState { StaticTop, StaticMiddle, MoveTop, MoveMiddle };

/// Keeps the ship in view: above the list while one is open, and in the middle otherwise and at a planet.
class GOMainCamera final : public Tarnwell::SceneBehaviour {
 public:
  void ChanAniState(CameraAniState state);

 protected:
  void OnInit() override;

 private:
  void OnMenuBarStateChanged(UIMenuBar::State state);

  /// Where the camera rests while the ship is not at a planet.
  CameraAniState _oldState = CameraAniState::StaticMiddle;
  UIMenuBar::State _menuBarState = UIMenuBar::State::None;
};
