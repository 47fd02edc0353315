/*
 * Decides, when a planet has been left, whether to ask the player for an opinion or a rating.
 * OnStart reads the planets that count and listens for the end of the leaving animation, which
 * starts PromptAfterDeparture. The progress is kept in three preferences, so it carries over to
 * later runs: whether the question was shown, whether the answer was yes, and whether the player
 * went on to rate.
 */
#include "services/rating/rate_controller.h"

#include <algorithm>

#include "data/global.h"
#include "data/travel_tables.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "scene/planet_events.h"
#include "services/analytics/vx_analytics.h"
#include "services/feedback/support_mail.h"
#include "services/rating/rate_manager.h"

namespace preferences = platform::preferences;

bool RateController::HaveShowDlgLikeGame() { return preferences::GetBool(KEY_HaveShowDlgLikeGame); }

bool RateController::PlayerLikeGame() { return preferences::GetBool(KEY_PlayerLikeGame); }

bool RateController::PlayerHaveRate() { return preferences::GetBool(KEY_PlayerHaveRate); }

void RateController::OnStart() {
  for (const std::string& piece : platform::Split(Global::RATEUS_POPOUT_Android, ',')) {
    // A piece that is no number is skipped: "3,x,7" gives 3 and 7.
    if (const auto id = platform::ParseInt(piece)) targetPlanetId.push_back(*id);
  }
  ListenWhileShown(PlanetEvents::Notify_PlanetAniLeaveFinish, [this] { StartRoutine(PromptAfterDeparture()); });
}

engine::Routine RateController::PromptAfterDeparture() {
  co_await engine::Seconds(3);  // Let the main screen slide back in first.
  // The list is compared with the current target's id less one, so a listed 4 matches a target
  // with id 5. The target is read after the wait, not when the animation ended.
  if (std::ranges::count(targetPlanetId, Game::ship->currentTarget->id - 1) == 0) co_return;
  if (!HaveShowDlgLikeGame()) {
    AskWhetherLiked();
  } else if (PlayerLikeGame()) {
    AskForRating();
  }
}

void RateController::AskWhetherLiked() {
  const auto dialog = Tarnwell::UI::ShowDialog(prefabDlgLikeGame);
  dialog->actionConfirm = [self = engine::Ref(this)] {
    // The controller may be gone by the time the player answers. The answer is stored and reported
    // even then.
    if (self) self->AskForRating();
    preferences::SetBool(KEY_PlayerLikeGame, true);
    VXAnalytics::EventLikeGame(true);
  };
  dialog->actionCancel = [] {
    support_mail::Open("[Feedback] " + platform::settings::GetString("gameTitle"), support_mail::Body());
    preferences::SetBool(KEY_PlayerLikeGame, false);
    VXAnalytics::EventLikeGame(false);
  };
  // Set on showing, not on answering, so a dialog left without an answer does not come back.
  preferences::SetBool(KEY_HaveShowDlgLikeGame, true);
}

void RateController::AskForRating() {
  // Declining stores nothing, so a player who likes the game is asked again after the next listed
  // planet, until a confirmation sets this.
  if (PlayerHaveRate()) return;
  const auto dialog = Tarnwell::UI::ShowDialog(prefabDlgRate);
  dialog->actionConfirm = [] {
    Game::rateManager->GoRate();
    preferences::SetBool(KEY_PlayerHaveRate, true);
    VXAnalytics::EventRateUs(true);
  };
  dialog->actionCancel = [] { VXAnalytics::EventRateUs(false); };
}
