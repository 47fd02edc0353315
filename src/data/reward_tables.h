#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/csv_data_manager.h"
#include "data/currency.h"

class SDAlien;

/// An achievement: a statistic, and six stages with a target and an award of Gems each.
class SDAchievement final : public CSVDataObject {
 public:
  enum class Type {
    TapCount = 0,
    EngineUpgradeCount,
    AlienCount,
    PlanetCount,
    PersonCount,
    StoneTapCount,
    WatchADCount,
    UseSkillCount,
    BlackHoleCount,
    ReturnEarthCount,
    Speed,
    ShareCount,
    ResearchCount,
    LoginDays,
    SCCount,
  };

  static constexpr const char* Format_TargetKey = "value_{0}";
  static constexpr const char* Format_AwardKey = "award_{0}";

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// Stages count from 0 here. One that does not exist has target 0 and award 0.
  double TargetByCollectIndex(int index) const;
  double AwardByCollectIndex(int index) const;
  std::string Name() const;
  std::string Desc() const;
  const std::string& Image() const { return _image; }

  Type type = Type::TapCount;
  std::string remark;
  std::string _name;
  std::string _desc;
  std::map<std::string, double> dictTargets;
  std::map<std::string, double> dictAwards;
  std::string _image;
};

class SDAchievementDataManager final : public CSVDataManager<SDAchievement> {
 public:
  SDAchievementDataManager() : CSVDataManager("SDAchievementDataManager") {}

  const SDAchievement* GetArchievementByType(SDAchievement::Type type) const;
};

class SDDailyReward final : public CSVDataObject {
 public:
  enum class Class { HC = 0, ALIEN = 1 };

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  std::string Desc() const;

  int day = 1;
  Class objClass = Class::HC;
  /// The loot row that an ALIEN reward draws.
  int objID = 0;
  int count = 0;
  std::string image;
  std::string remark;
  /// The aliens drawn when this reward was last collected.
  mutable std::vector<const SDAlien*> rewardAliens;
};

class SDDailyRewardDataManager final : public CSVDataManager<SDDailyReward> {
 public:
  SDDailyRewardDataManager() : CSVDataManager("SDDailyRewardDataManager") {}

  const SDDailyReward* GetDailyRewardByDay(int day) const;
};

/// A link in the chain of guided goals.
class SDTask final : public CSVDataObject {
 public:
  enum class Class {
    None = 0,
    TaskTap,
    TaskSkillLevel,
    TaskEngineLevel,
    TaskReachPlanet,
    TaskAsteroid,
    TaskBlackHole,
    TaskBuildingLevel,
    TaskResearchLevel,
  };

  SDTask() = default;
  explicit SDTask(bool isEnd) : _isEnd(isEnd) {}

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// True for the marker that stands after the last task.
  bool IsEnd() const { return _isEnd; }
  /// The name of the skill, engine, building or research that a level task is about; otherwise "--".
  std::string ObjectName() const;
  std::string Desc() const;

  std::string text;
  Class objClass = Class::None;
  int objectID = -1;
  double value = 0;
  Currency rewardType = Currency::SC;
  double rewardValue = 0;

 private:
  bool _isEnd = false;
};

class SDTasksDataManager final : public CSVDataManager<SDTask> {
 public:
  SDTasksDataManager() : CSVDataManager("SDTasksDataManager") {}

  /// The task with this id, else the end marker. Never null.
  const SDTask* GetTaskByID(int id) const;
  const SDTask* NextTask(const SDTask* task) const;

 private:
  mutable SDTask end_{true};
};

class SDTips final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  std::string Tips() const;

  std::string text;
};

class SDTipsDataManager final : public CSVDataManager<SDTips> {
 public:
  SDTipsDataManager() : CSVDataManager("SDTipsDataManager") {}

  /// The text of a random tip; empty when there is none.
  std::string RandomOneTips() const;
};

/// What a band of ranks on the weekly leaderboard wins.
class SDLBReward final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// The band as a label, such as "4-10".
  std::string RankRank() const;

  int rankFrom = 0;
  int rankTo = 0;
  double rewardHC = 0;
  int rewardLoot = 0;
};

class SDLBRewardDataManager final : public CSVDataManager<SDLBReward> {
 public:
  SDLBRewardDataManager() : CSVDataManager("SDLBRewardDataManager") {}
};
