/*
 * Asks the system behind each button, on every Update, whether to show it, so no system has to
 * announce a change.
 */
#include "ui/hud/ui_activity.h"

#include "game/daily_reward_system.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/player.h"
#include "game/statistic.h"
#include "game/task_system.h"
#include "online/social_system.h"
#include "services/offers/pack_controllers.h"

void UIActivity::UpdateChildrenActive() {
  // A reward that is ready still waits until CountPassPlanet is above 0.
  goDailyReward->SetActive(Game::statistic->CountPassPlanet() > 0 && Game::dailyRewardSys->CanGetReward());
  goTask->SetActive(Game::taskSys->HaveTasks());
  goEmail->SetActive(Game::emailSys->HaveEmails());
  // Negated: the button appears when the last save time is not right.
  goNoOfflineIncome->SetActive(!Game::player->IsRightLastSaveTime());
  goInviteFriend->SetActive(Game::socialSys->ShowActiveButton());
  goPowerupPack->SetActive(PowerupPackController::instance()->IsPackShowing());
  goBeginnerPack->SetActive(BeginnerPackController::instance()->IsPackShowing());
  goVIPPack->SetActive(VIPPackController::instance()->IsPackShowing());
}
