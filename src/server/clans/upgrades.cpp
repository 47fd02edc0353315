/*
 * Runs the cycle of a clan: an upgrade in which members earn energy through tasks, then a rest.
 * SettleUpgrades moves due clans from one phase to the next, and `resting` says which phase a clan
 * is in. StartTask opens a task for free or for a price, and CompleteTask closes it and credits
 * the score to both the member and the clan. Both are refused during the rest.
 */
#include <algorithm>

#include "server/clans/clans.h"
#include "server/features.h"

namespace server::clans {
namespace {

/// When the next upgrade of a clan at the top level begins: the year 3000.
constexpr int64_t kNever = 32'503'680'000'000;

void FinishUpgrade(World& world, const Json& clan) {
  const Rules& rules = world.rules;
  int level = clan["level"];
  // A level without an entry in the table cannot be passed. Reaching the needed energy exactly is
  // enough.
  const auto needed = rules.energyByLevel.find(level);
  const bool gained = !rules.IsTopLevel(level) && needed != rules.energyByLevel.end() &&
                      clan["energy"].get<int64_t>() >= needed->second;
  if (gained) ++level;

  const int64_t finish = clan["upgradeFinish"];
  // This looks at the level after the gain, so a clan that has just reached the top rests for
  // good. The times count from the planned finish and not from now, so a late call does not shift
  // the cycle.
  const int64_t nextBegin = rules.IsTopLevel(level) ? kNever : finish + rules.upgradeRestMs;
  world.store.Run(
      "UPDATE clans SET level = ?, resting = 1, lastFinish = ?, upgradeBegin = ?, upgradeFinish = ? WHERE id = ?",
      {level, finish, nextBegin, nextBegin + rules.upgradeMs, clan["id"]});
  Announce(world, clan["id"], {"LEVELUP", "", gained ? "1" : "0", level});
}

void FinishRest(World& world, const Json& clan) {
  // Cycles that passed while the server was off collected nothing, and are skipped.
  const int64_t begin = clan["upgradeBegin"];
  const int64_t cycle = world.rules.upgradeMs + world.rules.upgradeRestMs;
  // The division drops the remainder, which keeps the start on the clan's own rhythm. With an
  // upgrade of 20, a rest of 4, a begin of 100 and now at 160, 60 / 24 * 24 is 48, so the upgrade
  // begins at 148 and ends at 168.
  BeginUpgrade(world, clan["id"], begin + (world.now - begin) / cycle * cycle);
  AnnounceChange(world, clan["id"]);
}

Member CallerInUpgrade(Call& call) {
  const Member member = Caller(call, "ClanId");
  Require(FindClan(call.store, member.clan)["resting"] == 0, refusal::kNoUpgrade);
  return member;
}

void UseFreeTask(Call& call) {
  // The wait is tested in the update itself, so testing and taking the task are one step. No
  // changed row means that the wait is not over.
  const int used = call.store.Run("UPDATE players SET nextFreeTask = ? WHERE id = ? AND nextFreeTask <= ?",
                                  {call.world.now + call.rules.freeTaskWaitMs, call.player, call.world.now});
  Require(used > 0, refusal::kNoFreeTask);
}

void BuyTask(Call& call, int64_t price) {
  const int paidTasks = call.store.Value("SELECT paidTasks FROM members WHERE player = ?", {call.player});
  // The count the player saw must still hold. A request sent twice with PaidTimes 2 passes once,
  // after which the count is 3 and the repeat is refused.
  Require(call.Integer("PaidTimes") == paidTasks && price == call.rules.TaskPrice(paidTasks), refusal::kOutOfDate);
  call.store.Run("UPDATE members SET paidTasks = paidTasks + 1 WHERE player = ?", {call.player});
}

}  // namespace

Json StartTask(Call& call) {
  CallerInUpgrade(call);
  const int64_t price = call.Integer("ConsumeHC");
  price == 0 ? UseFreeTask(call) : BuyTask(call, price);
  call.store.Run("UPDATE members SET taskOpen = 1 WHERE player = ?", {call.player});
  return {};
}

Json CompleteTask(Call& call) {
  const Member member = CallerInUpgrade(call);
  // Scores above the cap are cut down to it, while negative ones are refused, as they would take
  // energy away.
  const int64_t score = std::min<int64_t>(call.Integer("ClickTimes"), call.rules.taskScoreCap);
  Require(score >= 0, refusal::kBadRequest);
  // The `AND taskOpen` lets one start pay out once: the first completion clears the flag, and a
  // second changes no row.
  const int completed = call.store.Run(R"(
      UPDATE members SET taskOpen = 0, tasks = tasks + 1, totalTasks = totalTasks + 1, contribution = contribution + ?1,
                         totalContribution = totalContribution + ?1
      WHERE player = ?2 AND taskOpen)",
                                       {score, call.player});
  Require(completed > 0, refusal::kNoTaskStarted);
  call.store.Run("UPDATE clans SET energy = energy + ? WHERE id = ?", {score, member.clan});
  Announce(call.world, member.clan, {"JOBDONE", call.player, accounts::NameOf(call.store, call.player), score});
  return {};
}

// The last upgrade's figures stay until here, because the station shows them during the rest.
void BeginUpgrade(World& world, const std::string& clan, int64_t begin) {
  world.store.Run("UPDATE clans SET resting = 0, energy = 0, upgradeBegin = ?, upgradeFinish = ? WHERE id = ?",
                  {begin, begin + world.rules.upgradeMs, clan});
  world.store.Run("UPDATE members SET taskOpen = 0, tasks = 0, paidTasks = 0, contribution = 0 WHERE clan = ?", {clan});
}

void SettleUpgrades(World& world) {
  // The clan is read anew on each pass, so one that is late by several phases is taken through
  // them one after another.
  while (true) {
    const Json clan = world.store.Row("SELECT * FROM clans WHERE phaseEnd <= ? LIMIT 1", {world.now});
    if (clan.is_null()) return;
    clan["resting"] == 0 ? FinishUpgrade(world, clan) : FinishRest(world, clan);
  }
}

}  // namespace server::clans
