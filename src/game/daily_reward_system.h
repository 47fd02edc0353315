#pragma once

#include <cstdint>

#include "game/json_persistable.h"
#include "game/synced_section.h"

class SDDailyReward;

/// One row of the daily rewards, and whether it has been taken.
class MDDailyReward final : public IJsonPersistable {
 public:
  explicit MDDailyReward(int id);

  /// Grants the row whatever the day and the time.
  void CollectReward();

  void loadJson(const Json& json) override;
  Json dumpJson() override;

  const SDDailyReward* model;
  bool haveCollect = false;
};

/// The cycle of login rewards. The next is due some hours after the last was taken; no absence loses one.
class DailyRewardSystem final : public SyncedSection {
 public:
  /// Payload: `const SDDailyReward*`.
  static constexpr const char* Notify_CollectDailyReward = "Notify_CollectDailyReward";

  DailyRewardSystem();

  /// Null when the table has no row for the next day.
  const SDDailyReward* NextDailyReward() const;
  bool CanGetReward() const { return CDForNextReward() < 0; }
  /// Whether a reward is due and it is this one.
  bool CanCollect(const SDDailyReward* reward) const;
  bool IsToday(const SDDailyReward* reward) const;
  /// Seconds until the next reward; negative once it is due.
  double CDForNextReward() const;

  /// Grants the reward and returns it, with the aliens it drew in `rewardAliens`. Null when it cannot be collected.
  const SDDailyReward* CollectReward(const SDDailyReward* reward);
  const SDDailyReward* CollectTodayReward() { return CollectReward(NextDailyReward()); }

  void SetupRelationship() {}
  void ResetData();
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// Milliseconds since 1970.
  int64_t dateLastCollectReward = 0;
  /// The day of the last reward taken; 0 at the start of a cycle.
  int daysContinuous = 0;
};
