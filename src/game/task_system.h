#pragma once

#include <string>

#include "data/reward_tables.h"
#include "game/synced_section.h"

/// The chain of guided goals, one at a time. Taps and the like count from the moment their task becomes current;
/// levels and planets are read live.
class TaskSystem final : public SyncedSection {
 public:
  /// Payload: `TaskSystem*`.
  static constexpr const char* Notify_TaskSystemCollectAward = "Notify_TaskSystemCollectAward";

  TaskSystem();

  /// False once the chain has ended.
  bool HaveTasks() const { return currentTask && !currentTask->IsEnd(); }
  /// Counts towards the current task if it is of this class.
  void UpgradeProgress(SDTask::Class taskClass, double deltaProgress);
  bool CanCollectCurrentTask() const;
  /// From 0 to 1.
  double CurrentTaskProgress() const;
  /// "reached/goal".
  std::string CurrentTaskProgressToString() const;
  /// Pays the reward and moves on to the next task. Does nothing while the goal is not met.
  void CollectCurrentTaskReward();

  void OnStaticDataLoaded();
  void ResetData() { OnStaticDataLoaded(); }
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// The end marker after the last task; null until the tables are loaded.
  const SDTask* currentTask = nullptr;

 private:
  double Reached() const;

  double _currentValue = 0;
};
