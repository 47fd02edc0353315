/*
 * Shows a ranking of clans fetched from the backend, with the player's own clan bound to a
 * separate cell. Refresh sets the parts that depend on membership and shows the locally held clan
 * at once, then InitList sends the request and OnAnswer rebuilds the rows. The answer also carries
 * an entry for the own clan, which replaces the local figures in the pinned cell.
 */
#include "clan/info/clan_leaderboard.h"

#include <algorithm>

#include "clan/clan_system.h"
#include "clan/info/clan_cells.h"
#include "clan/info/clan_info_dialogs.h"
#include "data/config.h"
#include "game/game.h"
#include "online/busy_request.h"
#include "platform/json.h"

using Tarnwell::UI;

void ClanLeaderboard::OnInit() {
  // The own clan can be left from here, or lost to a kick.
  for (const char* event :
       {Config::Notify_ClanLeaveSuccess, Config::Notify_ClanDropSuccess, Config::Notify_ClanInfoChanged}) {
    ListenWhileShown(event, [this] {
      // The own cell's active state records the membership last drawn, so events that leave it
      // unchanged cost no new request.
      if (goSelfGuildCell->IsActive() != Game::clanSys->HaveJoinedClan()) Refresh();
    });
  }
}

void ClanLeaderboard::Refresh() {
  goNeedJoinGuild->SetActive(!Game::clanSys->HaveJoinedClan());
  goSelfGuildCell->SetActive(Game::clanSys->HaveJoinedClan());
  ShowOwnCell(Game::clanSys->selfClan);
  InitList();
}

void ClanLeaderboard::InitList() {
  // Only an empty list gets the loading sign; otherwise the old rows stay until OnAnswer replaces
  // them.
  goLoading->SetActive(listCells.empty());
  goEmpty->SetActive(false);
  API::GetClanLeaderboard([self = engine::Ref(this)](bool success, const Json& entries, const Json& ownEntry) {
    if (self) self->OnAnswer(success, entries, ownEntry);
  });
}

void ClanLeaderboard::OnAnswer(bool success, const Json& entries, const Json& ownEntry) {
  goLoading->SetActive(false);
  if (!success) {
    // A failed request keeps the old rows, and a page that is no longer running raises no alert.
    if (IsRunning()) AlertError(Config::ErrorInfo_NoNetwork, goDlgParent.Get());
    return;
  }

  listClans.clear();
  for (const Json& entry : entries) listClans.emplace_back().loadJson(entry);
  // Clans of equal rank keep the order in which the backend sent them.
  std::ranges::stable_sort(listClans, {}, &ClanInfo::rank);

  transContent->DestroyChildren();
  listCells.clear();
  for (const ClanInfo& clan : listClans) {
    Bind(*listCells.emplace_back(templateCell.Instantiate<ClanLeaderboardCell>(*transContent)), clan);
  }
  goEmpty->SetActive(listCells.empty());

  ClanInfo own;
  own.loadJson(ownEntry);
  ShowOwnCell(own);
}

void ClanLeaderboard::ShowOwnCell(const ClanInfo& clan) {
  if (Game::clanSys->IsOwnClan(clan.teamId)) Bind(*goSelfGuildCell->Get<ClanLeaderboardCell>(), clan);
}

void ClanLeaderboard::Bind(ClanLeaderboardCell& cell, const ClanInfo& clan) {
  cell.OnActionCellClicked = [self = engine::Ref(this)](const ClanInfo& ci) { self->OnCellClicked(ci); };
  cell.BindData(clan);
}

void ClanLeaderboard::OnCellClicked(const ClanInfo& ci) {
  if (Game::clanSys->IsOwnClan(ci.teamId)) {
    UI::ShowDialog(templateDlgSelfClanInfo, goDlgParent.Get());
  } else {
    UI::ShowDialog<DlgClanInfo>(templateDlgClanInfo, goDlgParent.Get())->BindData(ci);
  }
}
