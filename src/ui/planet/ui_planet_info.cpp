/*
 * Runs the panel through a stay at a planet: explore, watch the reveal, leave.
 * `haveExploreCurPlanet` decides which button is offered, and `ShowProgress` redraws from it after
 * each step. Exploring moves the panel out and posts an event; the finish event from the
 * exploration scene brings it back. Screenshot mode only hides nodes, and `ResetStatus` restores
 * them.
 */
#include "ui/planet/ui_planet_info.h"

#include <utility>

#include "data/global.h"
#include "data/progression_tables.h"
#include "data/travel_tables.h"
#include "engine/animator.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "game/planets/planet_system.h"
#include "game/ship/ship.h"
#include "game/ship/voyage.h"
#include "online/qv_notification_controller.h"
#include "platform/number_text.h"
#include "scene/exploration/go_explore_planet.h"
#include "scene/exploration/go_planet_loot.h"
#include "scene/flight/go_ship.h"
#include "services/analytics/vx_analytics.h"
#include "tools/tester_switches.h"

namespace {

void ShowShip(bool show) {
  if (GOShip* ship = GOShip::instance()) ship->ShowShip(show);
}

}  // namespace

void UIPlanetInfo::OnInit() {
  ListenWhileAlive(GOExplorePlanet::Notify_ExplorePlanetFinish, [this] { OnNotifyExplorePlanetFinish(); });
  // Arrival at the next planet arms the leave button again.
  ListenWhileAlive(Ship::Notify_ShipEnterPlanet, [this] { leaving_ = false; });
}

void UIPlanetInfo::ResetStatus() {
  const SDPlanet* planet = voyage::CurrentPlanet();
  // An endless target has no planet, so the panel keeps what it showed.
  if (!planet) return;

  const int id = Game::ship->currentTarget->id;
  textDebugID->SetText(platform::Format("ID:{0}", id));
  textDebugID->node().SetActive(TesterSwitches::PassExploreAni);
  textNumber->SetText(platform::Format(Tarnwell::L10N::T("TEXT_PLANET_NUMBER"), id));
  textName->SetText(planet->Name());
  textDesc->SetText(planet->Desc());
  ShowProgress();
  // The ship and its toggle are set together, so that a ship hidden at the last planet does not
  // stay hidden while the toggle says otherwise.
  ShowShip(true);
  tglShowShip->SetIsOn(true);
}

void UIPlanetInfo::ShowProgress() {
  const SDPlanet* planet = voyage::CurrentPlanet();
  // Without a planet, `live` is 0 and the panel shows the mark for an uninhabitable one.
  const int live = planet ? planet->live : 0;
  const bool explored = Game::ship->haveExploreCurPlanet;
  btnExplore->node().SetActive(!explored);
  btnLeave->node().SetActive(explored);
  goPanelLiveable->SetActive(explored && live > 0);
  goImgCanLive->SetActive(live != 0);
  goImgNoLive->SetActive(live == 0);
  // These two lines undo screenshot mode; the other nodes it hides are set above.
  btnScreenshot->node().SetActive(true);
  goPanelScreenshot->SetActive(false);
}

void UIPlanetInfo::ChangeAniState(UIAniState state) { animator()->Play(ToString(state)); }

bool UIPlanetInfo::CollectLoot() {
  const std::vector<LootData> loot = Game::planetSys->CollectCurPlanetLoot();
  if (loot.empty()) return false;
  // What the player has seen turn over must still be theirs after a crash.
  Game::SaveData();

  std::vector<const SDAlien*> aliens;
  for (const LootData& entry : loot) {
    if (entry.type == LootType::Alien) aliens.push_back(Game::alienDataManager.GetObjectByID(entry.paraId));
  }
  // The reveal takes its currency amounts from the target and only the aliens from the loot list,
  // whose other entries are not passed on.
  const SDTarget& target = *Game::ship->currentTarget;
  GOPlanetLoot::SetAllLootData(target.sc, target.hc, aliens);
  return true;
}

void UIPlanetInfo::OnBtnExplore() {
  // The order matters: `CollectLoot` pays out, so it must not run until the ship is known to be
  // circling.
  if (!Game::ship->IsRealLooping() || !CollectLoot()) return;
  // With the tester switch on, the loot is paid and saved as usual, but no event is posted and the
  // panel goes straight to its next step.
  if (TesterSwitches::PassExploreAni) return ShowProgress();

  ChangeAniState(UIAniState::MoveOut);
  NotificationCenter::PostEvent(Notify_ExplorePlanetBegin, this);
  VXAnalytics::ProgressionPlanet(GAProgressionStatus::Complete, Game::ship->currentTarget->id);
}

void UIPlanetInfo::OnNotifyExplorePlanetFinish() {
  // Redrawn before it moves in, so the panel returns with the leave button already in place.
  ShowProgress();
  ChangeAniState(UIAniState::MoveIn);
}

void UIPlanetInfo::OnBtnLeave() {
  // `exchange` sets the flag and returns its old value: the first tap gets false and goes on, a
  // second gets true and stops. A tap before the ship is circling returns earlier and leaves the
  // flag alone.
  if (!Game::ship->IsRealLooping() || std::exchange(leaving_, true)) return;
  VXAnalytics::ProgressionPlanet(GAProgressionStatus::Start, Game::ship->currentTarget->id);
  Game::ship->ShipBeginLeavePlanet();
  if (Game::ship->currentTarget->id >= Global::PUSH_CONFIRM_PLANET_MIN) {
    QVNotificationController::TryPromptOpenNotification(PushPromptType::Planet);
  }
}

void UIPlanetInfo::OnBtnScreenshot() {
  // The leave button goes too, whichever of the two was showing; `ShowProgress` works out the
  // right one again on the way back.
  for (const auto& button : {btnExplore, btnLeave, btnScreenshot}) button->node().SetActive(false);
  goImgCanLive->SetActive(false);
  goImgNoLive->SetActive(false);
  goPanelScreenshot->SetActive(true);
}

void UIPlanetInfo::OnToggleShowShip() { ShowShip(tglShowShip->IsOn()); }
