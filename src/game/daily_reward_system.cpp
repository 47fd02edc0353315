/*
 * Pays the login rewards in day order and keeps the player's place in the cycle. Two saved values
 * drive it: the time of the last collection, from which the countdown runs, and the day it was
 * for. Collecting checks both, grants the row and moves both on. The table must be filled before a
 * save is read, because the saved day is checked against its number of rows.
 */
#include "game/daily_reward_system.h"

#include "data/config.h"
#include "data/global.h"
#include "data/reward_tables.h"
#include "framework/notification_center.h"
#include "framework/util.h"
#include "game/aliens/alien_loot.h"
#include "game/amount.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/player.h"
#include "platform/json.h"
#include "services/operate_log/operate_log_manager.h"

namespace json = platform::json;

namespace {

/// A saved time this far from 1970 is taken for damage.
constexpr int64_t kTimestampLimit = 200'000'000'000'000;

int DaysInCycle() { return static_cast<int>(Game::dailyRewardDataManager.objects.size()); }

void Grant(const SDDailyReward& reward, int sourceId) {
  if (reward.objClass == SDDailyReward::Class::HC) {
    Game::player->AddCurrency(Currency::HC, reward.count, LogSource::DR, sourceId);
  } else {
    // The row is const, yet the aliens drawn are written into it, so they stay there until the
    // next grant of the same row replaces them.
    reward.rewardAliens = FindAliensOfLoot(reward.objID, LogSource::DR);
  }
}

}  // namespace

MDDailyReward::MDDailyReward(int id) : model(Game::dailyRewardDataManager.GetObjectByID(id)) {}

void MDDailyReward::CollectReward() {
  haveCollect = true;
  Grant(*model, model->id);
}

void MDDailyReward::loadJson(const Json& json) { haveCollect = json::GetBool(json, "haveCollect", haveCollect); }

Json MDDailyReward::dumpJson() { return {{"id", model->id}, {"haveCollect", haveCollect}}; }

DailyRewardSystem::DailyRewardSystem() : SyncedSection(Config::KEY_D_DAILYREWARD_SYS) { ResetData(); }

const SDDailyReward* DailyRewardSystem::NextDailyReward() const {
  return Game::dailyRewardDataManager.GetDailyRewardByDay(daysContinuous < DaysInCycle() ? daysContinuous + 1
                                                                                         : daysContinuous);
}

bool DailyRewardSystem::CanCollect(const SDDailyReward* reward) const {
  return reward && CanGetReward() && reward->day == daysContinuous + 1;
}

bool DailyRewardSystem::IsToday(const SDDailyReward* reward) const {
  return (reward && CanGetReward() && reward->day == daysContinuous) || CanCollect(reward);
}

double DailyRewardSystem::CDForNextReward() const {
  const DateTime due = Util::DateTimeByTimestamp(dateLastCollectReward).AddHours(Global::DAILY_AWARDS_INTERVAL);
  // With an interval of 20 hours and the last reward taken 21 hours ago this gives -3600, so a
  // reward is due.
  return (due - game_clock::UtcNow()).TotalSeconds();
}

const SDDailyReward* DailyRewardSystem::CollectReward(const SDDailyReward* reward) {
  if (!CanCollect(reward)) return nullptr;
  Grant(*reward, kNoSourceId);
  dateLastCollectReward = Util::TimestampByDateTime(game_clock::UtcNow());
  // With 7 rows, day 3 leaves 3 and day 7 leaves 0, so day 1 comes next. Both values are set
  // before the event goes out, so its listeners meet the new state.
  daysContinuous = reward->day % DaysInCycle();
  NotificationCenter::PostEvent(Notify_CollectDailyReward, reward);
  OperateLogManager::Instance().LogGetDailyReward(reward->id);
  return reward;
}

void DailyRewardSystem::ResetData() {
  // Dated one full interval back, so that a new game need not wait for its first reward.
  dateLastCollectReward = Util::TimestampByDateTime(game_clock::UtcNow().AddHours(-Global::DAILY_AWARDS_INTERVAL));
  daysContinuous = 0;
}

void DailyRewardSystem::loadJson(const Json& json) {
  if (json.is_null()) return;
  const int64_t date = json::GetInt64(json, "dateLastCollectReward");
  // A time out of range is ignored and the one already held stays.
  if (-kTimestampLimit < date && date < kTimestampLimit) dateLastCollectReward = date;
  daysContinuous = BoundedCount(json::GetInt(json, "daysContinuous", daysContinuous));
  // A day beyond the table could never be followed, and would end the rewards for good.
  if (daysContinuous >= DaysInCycle()) daysContinuous = 0;
}

Json DailyRewardSystem::dumpJson() {
  return {{"dateLastCollectReward", dateLastCollectReward}, {"daysContinuous", daysContinuous}};
}
