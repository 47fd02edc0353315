/*
 * Opens the clan canvas, or explains which planet unlocks it, and keeps the button's badge up to
 * date by polling. A first successful click is remembered in the preferences, which ends the hint
 * to join a clan.
 */
#include "clan/canvas/clan_button.h"

#include "clan/canvas/clan_controller.h"
#include "clan/clan_system.h"
#include "data/global.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/statistic.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "ui/prompts/ui_prompt_manager.h"

namespace {

bool HasReachedUnlockPlanet() { return Game::statistic->maxHistoryPlanetId >= Global::GUILD_UNLOCK_PLANET; }

}  // namespace

void ClanButton::OnInit() {
  button = node().Get<engine::Button>();
  button->onClick.Add(*this, [this] { OnBtnClick(); });
  _haveEnteredClan = platform::preferences::GetBool(KEY_HaveEnterClan, false);
}

void ClanButton::OnEnable() {
  InvokeWhileShown(0, delay, [this] {
    const bool somethingWaits = CanJoinClanTips() || Game::clanSys->CanFreeChannel() || Game::clanSys->HaveNewChatMsg();
    Game::promptManager->SetPrompt(node(), somethingWaits);
  });
}

void ClanButton::OnBtnClick() {
  // A player who is already in a clan gets in even without having reached the planet.
  if (!HasReachedUnlockPlanet() && !Game::clanSys->HaveJoinedClan()) {
    Tarnwell::UI::ShowDialog(templateDlgUnlockTips)
        ->textContent->SetText(platform::Format(Tarnwell::L10N::T("TEXT_GUILD_UNLOCKED"), Global::GUILD_UNLOCK_PLANET));
    return;
  }
  ClanController::instance()->ShowClanCanvas();
  // Comes after the check, so a refused click leaves the hint for later.
  SetHaveEnteredClan(true);
}

bool ClanButton::CanJoinClanTips() const {
  return !Game::clanSys->HaveJoinedClan() && HasReachedUnlockPlanet() && !HaveEnteredClan();
}

void ClanButton::SetHaveEnteredClan(bool entered) {
  // The field and the preference change together, so HaveEnteredClan can answer from memory.
  _haveEnteredClan = entered;
  platform::preferences::SetBool(KEY_HaveEnterClan, entered);
}
