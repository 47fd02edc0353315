#pragma once

#include "framework/behaviour.h"
#include "ui/common/ui_ani_state.h"
#include "ui/hud/ui_menu_bar.h"

/// Shows the list of the open tab on the sheet, and slides the sheet in and out in exchange for the skill bar.
class SystemNavigation final : public Tarnwell::SceneBehaviour {
 public:
  /// Any tab was switched on or off.
  void OnTglValueChanged();
  void OnBtnCloseList();

  /// Shows the open tab's list. When none is open, the last one stays while the sheet slides out.
  void OnMenuTypeChanged();
  void OnAniEventNormalHideComplete() { ShowOnlyTheOpenList(); }

  /// Plays a state of the sheet, but never shows a sheet without an open tab, nor slides out one that is closed.
  void ChangedAniState(UIAniState state);
  /// Puts the sheet at rest where the menu bar says that it is.
  void ResetAnimatorStatusByMenuBarState();

  engine::Ref<UIMenuBar> menuBar;
  engine::Ref<engine::Node> upgradeAdjuster;
  engine::Ref<engine::Node> skillUpgradeAdjuster;
  engine::Ref<engine::Node> goSkillBar;
  engine::Ref<engine::Node> skillList;
  engine::Ref<engine::Node> engineList;
  engine::Ref<engine::Node> researchList;
  engine::Ref<engine::Node> buildingList;
  engine::Ref<engine::Node> alienList;
  engine::Ref<engine::Node> shopList;

  /// During a planet visit the play scene slides the sheet, and the tabs do not.
  bool enteringPlanet = false;

 protected:
  void OnBegin() override;

 private:
  bool IsTabOpen() const { return menuBar->curState != UIMenuBar::State::None; }
  UIAniState StateAtRest() const { return IsTabOpen() ? UIAniState::NormalShow : UIAniState::NormalHide; }
  void ShowOnlyTheOpenList();

  UIMenuBar::State _oldBarState = UIMenuBar::State::None;
};
