/*
 * Runs the page of the clan's station, which shows the progress of the current upgrade and starts
 * tasks for it, free or paid. UpdateData takes over the clan and member data on showing and on
 * events, and UpdateUI redraws from them on a timer so that the countdowns move. A start goes
 * through RequestTask, which asks the server, then deducts the Gems if due and hands over to
 * ClanController. The clan is read through a pointer into Game::clanSys, while the member's
 * figures are a copy that only UpdateData renews.
 */
#include "clan/station/guild_station_controller.h"

#include <algorithm>
#include <string>

#include "clan/canvas/clan_controller.h"
#include "clan/clan_screens.h"
#include "clan/clan_system.h"
#include "clan/station/ui_space_station.h"
#include "data/config.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "online/busy_request.h"
#include "platform/clock.h"
#include "platform/number_text.h"
#include "ui/tips/dlg_space_obj_tips.h"

using platform::Format;
using Tarnwell::L10N;

namespace {

constexpr double kMillisPerSecond = 1000;

const SDGuildLevel* LevelRow(int64_t level) { return Game::GuildLevelManager.GetObjectByID(static_cast<int>(level)); }

std::string TimeUntil(int64_t timestamp, double now) {
  // Timestamps are in milliseconds: 90000 seen at 30000 leaves 60 seconds, and a moment already
  // past gives 0.
  return Util::FormatLBAwardTime(std::max(0.0, (timestamp - now) / kMillisPerSecond));
}

// The Ref is taken by value, so the routine keeps its own across the wait for the end of the
// frame.
engine::Routine HandOverToTask(engine::Ref<ClanController> controller) {
  co_await engine::EndOfFrame();
  controller->StartClanTask();
}

}  // namespace

void GuildStationController::OnInit() {
  for (const char* event : {Config::Notify_ClanCompleteOneTask, Config::Notify_ClanInfoChanged}) {
    ListenWhileShown(event, [this] { UpdateData(); });
  }
}

void GuildStationController::OnEnable() {
  UpdateData();
  InvokeWhileShown(0, 1, [this] { UpdateUI(); });
}

double GuildStationController::ServerTime() {
  // deltaTime is how many seconds the local clock runs ahead: with 5, the result is 5000 ms less
  // than the local time.
  return Util::TimestampByDateTime(platform::clock::UtcNow()) - Game::clanSys->selfClan.deltaTime * kMillisPerSecond;
}

void GuildStationController::UpdateData() {
  if (!Game::clanSys->HaveJoinedClan()) return;
  const auto& self = Game::clanSys->SelfShortInfo();
  GuildInfo = &Game::clanSys->selfClan;
  PlayerInfo = self ? self->clan : PlayerClanInfo();
  GuildLevelInfo = LevelRow(GuildInfo->level);
  UpdateUI();
}

void GuildStationController::UpdateUI() {
  // The clan may be lost between two ticks of the timer, and LevelRow may have found no row;
  // either way the page stays as last drawn.
  if (!Game::clanSys->HaveJoinedClan() || !GuildLevelInfo) return;
  TextLv->SetText(Format("{0} {1}", L10N::T("TEXT_LEVEL_ABBREVIATION"), GuildInfo->level));
  TextMultiple->SetText(
      Format(L10N::T("TEXT_STATION_SPEED"), Util::FormatAmount(GuildLevelInfo->SpeedMultiplier * 100) + "%"));
  SpaceStation->SetGuildLevelInfo(GuildLevelInfo);

  const double now = ServerTime();
  const bool complete = GuildInfo->IsMaxLevel();
  // Resting and running exclude each other. Say the upgrade begins at 5000 and the next free task
  // comes at 8000: at 4000 the station rests, at 6000 it runs with paid tasks only, and from 8000
  // on a task is free.
  const bool resting = !complete && now < GuildInfo->TimeStampNextUpgradeBegin;
  const bool running = !complete && !resting;
  const bool paid = running && now < PlayerInfo.TimeStampNextFreeTask;
  TextMyContribution->node().SetActive(!complete);
  GoCDInfo->SetActive(resting);
  GoProgress->SetActive(running);
  GoChannelCD->SetActive(paid);
  GoChannelOpen->SetActive(running && !paid);

  if (resting) {
    TextCDCurrent->SetText(Format(L10N::T("TEXT_STATION_CD_CURRENT"), GuildInfo->level));
    TextCDNext->SetText(Format(L10N::T("TEXT_STATION_CD_NEXT"), TimeUntil(GuildInfo->TimeStampNextUpgradeBegin, now)));
  }
  if (running) ShowProgress(now);
  if (paid) {
    TextCost->SetText(Util::FormatMoney(PlayerInfo.TaskCost()));
    TextChannelCD->SetText(
        Format(L10N::T("TEXT_STATION_START_DESCRIPTION2"), TimeUntil(PlayerInfo.TimeStampNextFreeTask, now)));
  }
  ShowContribution(resting);
}

void GuildStationController::ShowProgress(double now) {
  const int64_t required = GuildLevelInfo->ExpRequired;
  const float ratio = required > 0 ? GuildInfo->EnergyCollected / required : 0;
  TextProgressCenter->SetText(Format("{0:0.00}%", ratio * 100));
  TextProgressEnd->SetText(Format("{0}/{1}", GuildInfo->EnergyCollected, required));
  // The bar is held between 0 and 1, so a ratio of 1.2 just fills it while the text reads 120.00%.
  ImageProgressBar->node().SetAnchors({0, 0}, {std::clamp(ratio, 0.0f, 1.0f), 1});
  TextProgressDesc->SetText(
      Format(L10N::T("TEXT_STATION_NOMAL"), TimeUntil(GuildInfo->TimeStampNextUpgradeFinish, now), required));
}

void GuildStationController::ShowContribution(bool resting) {
  // During the rest the figures are still those of the upgrade that has just ended.
  const SDGuildLevel* upgrade = resting ? LevelRow(GuildInfo->level - 1) : GuildLevelInfo;
  const int64_t energy = PlayerInfo.ContributionThisUpgrade;
  // Multiplying by 100.0 first keeps the fraction: 25 of 200 gives 12.5. Without a row or a
  // requirement the share is 0.
  const double percent = upgrade && upgrade->ExpRequired > 0 ? 100.0 * energy / upgrade->ExpRequired : 0;
  TextMyContribution->SetText(Format(L10N::T("TEXT_STATION_HAVE_DONE"), PlayerInfo.TasksCountThisUpgrade, energy,
                                     platform::NumberText(percent, "0.0")));
}

// A price of 0 passes by the Gems checks and the charge in RequestTask.
void GuildStationController::OnFreeChannelButton() { RequestTask(PlayerInfo.CountPaidTaskThisUpgrade, 0); }

void GuildStationController::OnPaidChannelButton() {
  const int price = PlayerInfo.TaskCost();
  if (!HCEnough(price)) return;
  // The price is fixed when the question is asked, so a later change of PlayerInfo cannot alter
  // what the player agreed to.
  clan_screens::Confirm(Format(L10N::T("TEXT_STATION_START_CONFIRM"), price), goDlgParent.Get(),
                        [self = engine::Ref(this), paidTimes = PlayerInfo.CountPaidTaskThisUpgrade, price] {
                          if (self) self->RequestTask(paidTimes, price);
                        });
}

void GuildStationController::OnBtnInfo() {
  Tarnwell::UI::ShowDialog<DlgSpaceObjTips>(templateTips, goDlgParent.Get())->strTips = L10N::T("TEXT_STATION_INFO");
}

bool GuildStationController::HCEnough(int cost) {
  return clan_screens::CheckGems(cost, templateHCNotEnough, goDlgParent.Get());
}

void GuildStationController::RequestTask(int paidTimes, int price) {
  // The server counts a paid task as bought as soon as it is asked, and the next one then costs more. So the Gems are
  // checked again first, as they may have gone elsewhere while the question was open.
  if (price > 0 && GoChannelCD->IsActive() && !HCEnough(price)) return;
  // It captures what it needs instead of this, so that it still works after the page is gone.
  const auto start = [paidGroup = GoChannelCD, paidTimes, price, notEnough = templateHCNotEnough,
                      parent = goDlgParent] {
    // A paid group that is hidden by now means no charge; if its node is gone, the price stands.
    const bool becameFree = paidGroup && !paidGroup->IsActive();
    if (price > 0 && !becameFree) {
      // The Gems may have been spent elsewhere while the server was asked.
      if (!clan_screens::CheckGems(price, notEnough, parent.Get())) return;
      Game::player->Cost(Currency::HC, price, LogSource::CT, paidTimes);
    }
    // The controller runs the hand-over, so that the task opens even if this page has been left meanwhile.
    if (ClanController* controller = ClanController::instance()) controller->StartRoutine(HandOverToTask(controller));
  };
  API::ClanStartTask(Game::clanSys->selfClan.teamId, paidTimes, price, BusyRequest(goDlgParent.Get(), start));
}
