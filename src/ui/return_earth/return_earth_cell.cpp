/*
 * Points the tutorial's arrow at the row and, on a press, opens one of three dialogs. The press
 * hands over the figures through the static `DlgReturnEarth::parameter`, so that is set before the
 * dialog is shown.
 */
#include "ui/return_earth/return_earth_cell.h"

#include "data/global.h"
#include "engine/widgets/scroll_view.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "scene/tutorial/tutorial_creater.h"
#include "ui/return_earth/return_dialogs.h"

void UIReturnEarthCell::Update() {
  const bool points = Game::tutCreater->TriggerTutStep(TutStep::TUT_FIRST_PRESTIGE);
  Game::tutCreater->SetArrow(node(), TutArrowDirection::Down, points);
  // The row lies below the fold, where nobody would see the arrow.
  if (points && !pointedAt_) node().GetInParents<engine::ScrollView>()->ScrollIntoView(node());
  // Remembered so that the list scrolls once when the step starts; scrolling in each frame would
  // hold the player at this row.
  pointedAt_ = points;
}

void UIReturnEarthCell::OnBtnReturnEarth() {
  DlgReturnEarth::parameter = {Game::ship->AmountOfPrestigeHuman(), Game::ship->MultiplierPrestige()};
  Tarnwell::UI::ShowDialog(FittingDialog());
  Game::tutCreater->CompleteTutStep(TutStep::TUT_FIRST_PRESTIGE);
}

const engine::Prefab& UIReturnEarthCell::FittingDialog() const {
  // A ship without a target whose record is still below `PRESTIGE_PLANET` gets this dialog before
  // `CanPrestige` is asked.
  if (!Game::ship->lastCanLiveTarget && Game::statistic->maxHistoryPlanetId < Global::PRESTIGE_PLANET) {
    return prefabNotFoundYet;
  }
  return Game::ship->CanPrestige() ? prefabCanReturn : prefabCannotReturnYet;
}
