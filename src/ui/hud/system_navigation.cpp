/*
 * Keeps the sheet in step with the menu bar. A toggle change first updates the bar's state, then
 * the visible list, and last the animation, which plays only when the sheet opens or closes.
 */
#include "ui/hud/system_navigation.h"

#include "engine/animator.h"

using State = UIMenuBar::State;

void SystemNavigation::OnBegin() {
  OnMenuTypeChanged();
  ChangedAniState(StateAtRest());
}

void SystemNavigation::OnTglValueChanged() {
  menuBar->OnTglValueChanged();
  OnMenuTypeChanged();
  const bool wasOpen = _oldBarState != State::None;
  // Going from Skill to Engine leaves both sides true, so only the list changes. `_oldBarState` is
  // updated afterwards because ChangedAniState refuses a MoveOut when it is None.
  if (!enteringPlanet && wasOpen != IsTabOpen()) ChangedAniState(wasOpen ? UIAniState::MoveOut : UIAniState::MoveIn);
  _oldBarState = menuBar->curState;
}

void SystemNavigation::OnBtnCloseList() {
  if (!IsTabOpen()) return;
  menuBar->SetAllTglFalse();
  if (!enteringPlanet) ChangedAniState(UIAniState::MoveOut);
}

void SystemNavigation::OnMenuTypeChanged() {
  if (IsTabOpen()) ShowOnlyTheOpenList();
}

// With no tab open every comparison fails, which hides all the lists and both adjusters.
void SystemNavigation::ShowOnlyTheOpenList() {
  const State tab = menuBar->curState;
  skillList->SetActive(tab == State::Skill);
  skillUpgradeAdjuster->SetActive(tab == State::Skill);
  engineList->SetActive(tab == State::Engine);
  upgradeAdjuster->SetActive(tab == State::Engine);
  researchList->SetActive(tab == State::Research);
  buildingList->SetActive(tab == State::Building);
  alienList->SetActive(tab == State::Alien);
  shopList->SetActive(tab == State::Shop);
}

void SystemNavigation::ChangedAniState(UIAniState state) {
  if (!IsTabOpen() && (state == UIAniState::NormalShow || state == UIAniState::MoveIn)) return;
  if (state == UIAniState::MoveOut && _oldBarState == State::None) return;

  // The skill bar returns as the sheet starts to leave and goes as it starts to enter; the resting
  // states leave it alone.
  if (state == UIAniState::MoveOut) goSkillBar->SetActive(true);
  if (state == UIAniState::MoveIn) goSkillBar->SetActive(false);
  animator()->Play(ToString(state));
}

void SystemNavigation::ResetAnimatorStatusByMenuBarState() { animator()->Play(ToString(StateAtRest())); }
