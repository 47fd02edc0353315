/*
 * Shows one of three rankings at a time. The toggles decide which list's node is active, and the
 * rank and score getters read whichever list is active, not the toggles. A tap on a row travels
 * from the cell through its list to this dialog, which fetches that player's card and opens it in
 * a dialog of its own. The countdown is worked out afresh from the UTC clock on each update.
 */
#include "online/leaderboards/dlg_leaderboard.h"

#include "data/reward_tables.h"
#include "engine/drawing/text.h"
#include "engine/widgets/toggle.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "online/api.h"
#include "online/busy_request.h"
#include "online/dlg_player_info.h"
#include "online/leaderboards/leaderboard_list.h"
#include "platform/clock.h"
#include "platform/number_text.h"
#include "ui/tips/dlg_space_obj_tips.h"

using Tarnwell::L10N;
using Tarnwell::UI;

namespace {

constexpr const char* kNoFigure = "--";

/// Weeks turn on Monday at 00:00 UTC.
double SecondsUntilWeekTurns() {
  const DateTime now = platform::clock::UtcNow();
  // Sunday is day 0 and needs its own case, since 8 - 0 would skip a week. Wednesday (3) gives 5
  // days and Monday (1) gives 7, so the result is never zero.
  const int days = now.DayOfWeek() == 0 ? 1 : 8 - now.DayOfWeek();
  // Counted from midnight of today: on Wednesday at 18:00 that is 120 - 18 = 102 hours, or 367,200
  // seconds.
  return (now.Date().AddDays(days) - now).TotalSeconds();
}

void ShowBand(int id, engine::Text& ranks, engine::Text& gems) {
  const SDLBReward* band = Game::lbRewardDataManager.GetObjectByID(id);
  // Without a reward row for this id, both labels keep the text they had.
  if (!band) return;
  ranks.SetText(band->RankRank());
  gems.SetText(Util::FormatMoney(band->rewardHC));
}

}  // namespace

void LeaderboardToggle::OnCreate() {
  toggle = node().Get<engine::Toggle>();
  toggle->onValueChanged.Add(*this, [this](bool) { Paint(); });
}

void LeaderboardToggle::Paint() { text->color = toggle->IsOn() ? colorSelected : colorNormal; }

void DlgLeaderboard::OnInit() {
  Dialog::OnInit();
  _instance = this;
}

void DlgLeaderboard::OnBegin() {
  Dialog::OnBegin();
  API::TrySyncLBOfflineScore2Server();
  // Brings the lists in line with the toggles now, without waiting for the first change of a
  // toggle.
  OnTglValueChanged();
  for (LeaderboardList* list : Lists()) {
    // Each list copies this handler into its cells as it makes them, so it has to be in place
    // before the rows are built.
    list->OnActionCellClick = [self = engine::Ref(this)](const std::string& id) { self->OnActionSelectPlayer(id); };
  }
}

void DlgLeaderboard::Update() {
  textAwardCD->SetText(platform::Format("{0}<color=#fbb747ff>{1}</color>", L10N::T("TEXT_LEADERBOARD_AWARD_CD"),
                                        Util::FormatLBAwardTime(SecondsUntilWeekTurns())));
}

void DlgLeaderboard::OnTglValueChanged() {
  currentLBList->node().SetActive(tglCurrent->IsOn());
  lastLBList->node().SetActive(tglLast->IsOn());
  totalLBList->node().SetActive(tglTotal->IsOn());
}

void DlgLeaderboard::OnBtnInfo() {
  UI::ShowDialog<DlgSpaceObjTips>(prefabDlgTips)->strTips = L10N::T("TEXT_LEADER_BODARD_HELP");
}

void DlgLeaderboard::OnActionSelectPlayer(const std::string& playerId) {
  // The pinned row has an empty id if its entry carried no "userId"; a tap on it ends here.
  if (playerId.empty()) return;
  const auto showCard = [self = engine::Ref(this)](bool success, const PlayerShortInfo* info) {
    // The reply may come after the dialog has gone or begun to close, and then no card should
    // open.
    if (!self || self->IsClosing()) return;
    if (!success) return AlertError();
    UI::ShowDialog<DlgPlayerInfo>(self->prefabDlgPlayerInfo, self->node().Parent())->BindData(*info);
  };
  API::GetPlayerShortInfo(playerId, BusyUntil(showCard, node().Parent()));
}

std::string DlgLeaderboard::CurLBRank() const {
  const LeaderboardList* list = ShownList();
  // A rank of 0 means that there is none yet, so it shows as dashes.
  return list && list->selfRank > 0 ? platform::NumberText(list->selfRank) : kNoFigure;
}

std::string DlgLeaderboard::CurLBScore() const {
  const LeaderboardList* list = ShownList();
  // Unlike the rank, a score of 0 is shown as a figure; dashes appear only while no list is
  // active.
  return list ? Util::FormatAmount(list->selfScore) : kNoFigure;
}

std::array<LeaderboardList*, 3> DlgLeaderboard::Lists() const {
  return {currentLBList.Get(), lastLBList.Get(), totalLBList.Get()};
}

const LeaderboardList* DlgLeaderboard::ShownList() const {
  for (const LeaderboardList* list : Lists()) {
    if (list->node().IsActive()) return list;
  }
  return nullptr;
}

void DlgLeaderboardAwardExplain::OnBegin() {
  Dialog::OnBegin();
  ShowBand(1, *txtRank1, *txtAwardHC1);
  ShowBand(2, *txtRank2, *txtAwardHC2);
  ShowBand(3, *txtRank3, *txtAwardHC3);
  ShowBand(4, *txtRank4, *txtAwardHC4);
}
