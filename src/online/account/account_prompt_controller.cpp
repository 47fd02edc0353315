/*
 * Once a departure animation ends, waits three seconds and, if the planet left is a configured one
 * and the user name is empty, offers the account dialog.
 */
#include "online/account/account_prompt_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/global.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "online/api.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "scene/planet_events.h"

using Tarnwell::UI;

void AccountPromptController::OnInit() {
  SceneBehaviour::OnInit();
  for (const std::string& part : platform::Split(Global::CREATE_ACCOUNT_MIN_PLANET, ',')) {
    // A part that does not parse or fit an int is skipped; the rest still count.
    const auto id = platform::ParseInt64(part);
    if (id && std::in_range<int>(*id)) targetPlanetId.push_back(static_cast<int>(*id));
  }
  ListenWhileShown(PlanetEvents::Notify_PlanetAniLeaveFinish, [this] { StartRoutine(RemindAfterDeparture()); });
}

engine::Routine AccountPromptController::RemindAfterDeparture() {
  co_await engine::Seconds(3);  // Let the main screen slide back in first.
  // The target is already the next planet: target 8 means planet 7 was left.
  const int planetLeft = Game::ship->currentTarget->id - 1;
  if (!API::UserName().empty() || std::ranges::count(targetPlanetId, planetLeft) == 0) co_return;
  // The prefab is captured by value, so the action does not need this controller.
  UI::ShowConfirm(Tarnwell::L10N::T("TEXT_REMIND_CREAT_ACCOUNT"))->actionConfirm = [prefab = prefabAccountSetting] {
    UI::ShowDialog(prefab);
  };
}
