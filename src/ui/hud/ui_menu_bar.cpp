/*
 * Runs the main menu's tabs. OnTglValueChanged derives `curState` from the toggles and announces
 * when the menu opens or closes. Update then refreshes the marks, the tutorial arrows and the set
 * of visible tabs, which IsEarned decides from the player's progress.
 */
#include "ui/hud/ui_menu_bar.h"

#include <algorithm>

#include "data/global.h"
#include "engine/drawing/image.h"
#include "engine/tween.h"
#include "engine/widgets/toggle.h"
#include "framework/efx.h"
#include "game/aliens/alien_market_system.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/game.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/ship.h"
#include "game/ship/voyage.h"
#include "game/statistic.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/tutorial/dlg_tutorial.h"
#include "scene/tutorial/tutorial_creater.h"
#include "ui/prompts/ui_prompt_manager.h"

namespace {

using State = UIMenuBar::State;

// Six loops of 0.2 seconds make a flash of 1.2 seconds.
constexpr double kFlashSeconds = 0.2;
constexpr int kFlashLoops = 6;

/// Whether the tip of that lesson has been shown and closed.
bool WasTaught(TutStep step) { return Game::player->tutTipsStep > static_cast<int>(step) && DlgTutorial::Step != step; }

// Computed anew at each call, with nothing stored. The Alien tab therefore depends on the present
// count and is unearned again if that returns to 0.
bool IsEarned(State tab) {
  switch (tab) {
    case State::Skill:
      return WasTaught(TutStep::TUT_FIRST_UPGRADE);
    case State::Engine:
      return WasTaught(TutStep::TUT_FIRST_ENGINE);
    case State::Building:
      return WasTaught(TutStep::TUT_FIRST_BUILDING);
    case State::Research:
      return WasTaught(TutStep::TUT_FIRST_RESEARCH);
    case State::Alien:
      return Game::alienSys->AlienCount() > 0;
    case State::Shop:
      // Adding the Gems spent keeps the tab once it is earned. If a player started with 10, having
      // 4 left and 6 spent still makes 10 and earns nothing; one Gem more does.
      return Game::player->HC() + Game::statistic->consumeHC > Global::PLAYER_INIT_HC;
    case State::None:
      break;
  }
  return false;
}

}  // namespace

std::array<UIMenuBar::Tab, 6> UIMenuBar::Tabs() const {
  return {{{State::Skill, *menuTglSkill},
           {State::Engine, *menuTglEngine},
           {State::Research, *menuTglResearch},
           {State::Building, *menuTglBuilding},
           {State::Alien, *menuTglAlien},
           {State::Shop, *menuTglShop}}};
}

void UIMenuBar::OnTglValueChanged() {
  const bool wasOpen = curState != State::None;
  curState = State::None;
  for (const Tab& tab : Tabs()) {
    // Should several toggles be on, the last one in the order of Tabs wins.
    if (tab.toggle.isOn()) curState = tab.state;
  }
  // Moving from one tab to another keeps the menu open, so neither the event nor the icon refresh
  // below follows. `curState` has changed all the same.
  if (wasOpen == (curState != State::None)) return;

  NotificationCenter::PostEvent(Notify_MenuListStateChanged, curState);
  for (const Tab& tab : Tabs()) tab.toggle.UpdateIconStatus();
}

void UIMenuBar::SetAllTglFalse() {
  for (const Tab& tab : Tabs()) tab.toggle.SetIsOn(false);
  // Only this call derives `curState` from the toggles. It posts State::None if a tab was open,
  // and then refreshes the icons, which depend on that state.
  OnTglValueChanged();
}

bool UIMenuBar::SkillCanUnlock() const { return Game::goSkillRunner->CanUnlock(); }

bool UIMenuBar::EngineCanUnlock() const { return Game::ship->HaveCanUnlockEngine(); }

bool UIMenuBar::AlienHaveNew() const {
  // Either reason is enough: an alien that is still new, or a market that has refreshed by itself.
  return std::ranges::any_of(Game::alienSys->dictAliens, &MDAlien::IsNew) || Game::alienMarketSys->HaveAutoRefreshed();
}

void UIMenuBar::OnStart() {
  // The tabs that the player had before are simply there: only a new one flashes.
  for (const Tab& tab : Tabs()) tab.toggle.node().SetActive(IsEarned(tab.state));
}

void UIMenuBar::Update() {
  UpdatePrompt();
  UpdateTutorial();
  UpdateButtonActive();
}

// Sets each mark on or off from the current state, so a mark goes away by itself once its reason
// does. The Shop tab gets none here.
void UIMenuBar::UpdatePrompt() {
  UIPromptManager& prompts = *Game::promptManager;
  prompts.SetNewOnTabBar(menuTglSkill->node(), SkillCanUnlock());
  prompts.SetNewOnTabBar(menuTglEngine->node(), EngineCanUnlock());
  prompts.SetNewOnTabBar(menuTglBuilding->node(), Game::buildingSys->HaveCanUnlockBuilding());
  prompts.SetNewOnTabBar(menuTglResearch->node(), Game::researchSys->HaveCanUnlockResearch());
  prompts.SetNewOnTabBar(menuTglAlien->node(), AlienHaveNew());
}

void UIMenuBar::UpdateTutorial() {
  TutorialCreater& tutorial = *Game::tutCreater;
  const auto pointAt = [&](const UIMenuToggle& toggle, State tab, auto... lessons) {
    // The fold is true if at least one of the lessons wants the arrow. Opening the tab makes it
    // false, and SetArrow is called in that case too, so that the arrow is withdrawn.
    const bool wanted = curState != tab && (tutorial.ShouldPointAt(lessons) || ...);
    tutorial.SetArrow(toggle.node(), TutArrowDirection::Down, wanted);
  };
  pointAt(*menuTglSkill, State::Skill, TutStep::TUT_FIRST_UPGRADE, TutStep::TUT_FIRST_PRESTIGE);
  pointAt(*menuTglEngine, State::Engine, TutStep::TUT_FIRST_ENGINE);
  pointAt(*menuTglBuilding, State::Building, TutStep::TUT_FIRST_BUILDING);
  pointAt(*menuTglResearch, State::Research, TutStep::TUT_FIRST_RESEARCH);
}

void UIMenuBar::UpdateButtonActive() {
  // Tabs neither appear nor vanish while the ship is not flying.
  if (!voyage::IsFlying()) return;
  for (const Tab& tab : Tabs()) {
    const bool earned = IsEarned(tab.state);
    // Acting only on a difference makes a tab flash once, when it is earned, and not on every
    // Update.
    if (earned == tab.toggle.node().IsActive()) continue;
    tab.toggle.node().SetActive(earned);
    if (earned) tab.toggle.ShowHighLight();
  }
}

bool UIMenuToggle::isOn() const { return toggle->IsOn(); }

void UIMenuToggle::SetIsOn(bool on) {
  toggle->SetIsOn(on);
  UpdateIconStatus();
}

void UIMenuToggle::UpdateIconStatus() {
  // The icon is switched off while its own toggle is on, whereas its sprite depends on whether any
  // tab is open.
  imgIcon->SetEnabled(!isOn());
  imgIcon->sprite = menuBar->curState == State::None ? sprNormalHideList : sprNormal;
}

void UIMenuToggle::ShowHighLight() {
  // Ends a flash that is still running, which would otherwise go on tinting the same icon
  // alongside the new one.
  engine::tween::Kill(*imgIcon);
  efxAppear->Play();
  imgIcon->color = flashStart;
  imgIcon->blend = matHighLight;
  // The callback holds its own copy of the icon's reference because it runs after this function
  // has returned. It puts back the normal blend and the default colour.
  engine::tween::Tint(*imgIcon, {}, kFlashSeconds).SetLoops(kFlashLoops, true).OnComplete([icon = imgIcon] {
    icon->blend = engine::Blend::Normal;
    icon->color = {};
  });
}
