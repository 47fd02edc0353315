/*
 * Photographs the upgrade lists, an engine's milestone, the skill cooldown and the whole return to
 * Earth. Later steps rest on what earlier ones left open or paid for, so their order matters.
 */
#include <fmt/core.h>

#include "framework/ui.h"
#include "gallery/tour.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/tutorial/tut_step.h"

namespace {

void OpenReturnDialog(Tour& tour, std::string_view picture) {
  tour.Tap("UIReturnEarthCell/OnBtnReturnEarth");
  tour.Shot(picture);
}

}  // namespace

GALLERY_TOUR(upgrades) {
  Json game = Driver::Fixture("early");
  game["player"]["tutStep"] = int(TutStep::TUT_FINISH);
  tour.EnterGame(game);
  // Each name serves as the end of the toggle's path and as the picture's name. Engine comes last,
  // since its list has to be open for the taps that follow.
  for (const char* tab : {"Skill", "Research", "Building", "Engine"}) {
    tour.Tap(fmt::format("UIMenuBar/menuTgl{}", tab));
    tour.Shot(tab);
  }

  Game::player->AddCurrency(Currency::SC, 1e7, LogSource::DEBUG);
  tour.Tap("UIUpgradeAdjuster/tglXNext");
  tour.Tap("UIEngineCell[2]/btnUpgrade");
  tour.Shot("milestone", 0.25);
  tour.Tap("UIEngineCell[3]/OnBtnInfo");
  tour.Shot("engine");
  tour.Back();

  tour.Tap("UIMenuBar/menuTglSkill");
  OpenReturnDialog(tour, "return-too-early");
  tour.Back();
  tour.Shot("locked-skills");
  // With no such target, the same button leads to the other picture of the return dialog.
  Game::ship->lastCanLiveTarget = nullptr;
  OpenReturnDialog(tour, "return-not-found");
  tour.Back();

  tour.Tap("SystemNavigation/OnBtnCloseList");
  tour.Run(0.5);
  tour.Tap("UISkillButton[0]");
  // Ended by hand, so that the second tap meets the skill in its cooldown.
  Game::goSkillRunner->GetSkillsByGroup(SkillGroup::Main).front()->FinishSkill();
  tour.Run(2);
  tour.Tap("UISkillButton[0]");
  tour.Shot("cooldown");
  Game::player->SetIsVIP(true);
  tour.Shot("cooldown-vip", 1.1);
}

GALLERY_TOUR(return_to_earth) {
  tour.EnterGame(Driver::Fixture("late"));
  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/DlgStatistic"));
  tour.Shot("statistics");
  tour.Back();

  tour.Tap("UIMenuBar/menuTglSkill");
  OpenReturnDialog(tour, "offer");
  tour.Tap("DlgReturnEarth/OnBtnReturnEarth");
  tour.Shot("calling", 1.5);
  // The waits add up: the three pictures come about 1.5, 6 and 10.9 seconds after the tap.
  tour.Shot("relaying", 4.5);
  tour.Shot("contact", 4.9);
  tour.Until("DlgReturningEarth");
  tour.Shot("flight", 1.3);
  tour.Shot("landing", 2);
  tour.Until("DlgHumanTransfered");
  tour.Shot("welcome");
  tour.Tap("DlgHumanTransfered/ButtonConfirm");
  tour.Shot("new_voyage", 3);
}
