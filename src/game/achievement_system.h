#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/json_persistable.h"
#include "game/synced_section.h"

class SDAchievement;

/// How far the player has come with one achievement. Only the collected stages are kept; progress is read live.
class MDAchievement final : public IJsonPersistable {
 public:
  explicit MDAchievement(int id);

  int id() const;
  bool HaveCollectAll() const;
  /// The next stage's target and award; -1 and 0 once all are collected.
  double CurTarget() const;
  double CurAward() const;
  bool CanCollect() const;
  /// Moves on to the next stage. AchievementSystem::CollectAward also pays.
  void CollectAward() { ++collectCount; }

  /// "reached/target"; empty once all are collected.
  std::string TextProgerss() const;
  /// The description followed by the progress, which is wrapped in a colour tag.
  std::string Desc() const;

  void loadJson(const Json& json) override;
  Json dumpJson() override;

  const SDAchievement* model;
  int collectCount = 0;
};

/// The achievements, which pay Gems for long-run milestones.
class AchievementSystem final : public SyncedSection {
 public:
  /// Payload: `MDAchievement*`.
  static constexpr const char* Notify_CollectAward = "Notify_CollectAward";

  AchievementSystem();

  bool HaveNewAward() const;
  /// Pays the next stage and returns the Gems. The caller checks `CanCollect` first.
  double CollectAward(MDAchievement& achievement);
  /// The collected stages of all achievements together.
  int CountHaveComplete() const;

  void OnStaticDataLoaded();
  void ResetData() { OnStaticDataLoaded(); }
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  std::vector<std::shared_ptr<MDAchievement>> achievements;
};
