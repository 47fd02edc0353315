#pragma once

#include <cstdint>
#include <map>

#include "game/json_persistable.h"
#include "game/synced_section.h"

/// What the player has done over all runs: counters, records, login days and the rewards of returning to Earth.
class Statistic final : public SyncedSection {
 public:
  /// A number kept for one planet, engine or skill.
  class Counter final : public IJsonPersistable {
   public:
    Counter() = default;
    Counter(int id, double count) : id(id), count(count) {}

    void AddCount() { ++count; }
    void loadJson(const Json& json) override;
    Json dumpJson() override;

    int id = 0;
    double count = 0;
  };
  using Counters = std::map<int, Counter>;

  Statistic();

  // These three also count towards a current task of their kind.
  void TapScreen();
  void TapFallingStone();
  void TapBlackHole();

  void TapVideoShip() { ++countTapVideoShip; }
  void ShareOnce() { ++countShare; }
  void PassPlanet() { ++_countPassPlanet; }
  void PassNPlanetWhenOffline(int amount) { _countPassPlanet += amount; }
  /// Raises the count of passed planets to the least that this position and the returns so far imply.
  void CheckPassPlanetAmount(int curTargetID);
  void ArrivedPlanet(int planetId);
  void OnDistanceChanged(double newDis);
  void OnSpeedChanged(double newSpeed);
  void OnCoinsChanged(double newCoins);
  void CollectCoins(double coin);
  void ResearchUpgrade(double deltaLevel) { countResearchUpgrade += deltaLevel; }
  /// `id` is that of the skill's level model.
  void SkillUsed(int id);
  void EngineUpgrade(int id, double newLv);
  /// Records a return. It reads the ship's position, so it comes before the ship is reset. `human` is the player's
  /// running score, this run included.
  void ReturnEarth(double human);

  double CountPassPlanet() const { return _countPassPlanet; }
  double PrestigeHuman() const { return _prestigeHuman; }
  void SetPrestigeHuman(double human) { _prestigeHuman = human; }
  double TotalPrestigeHuman() const { return _totalPrestigeHuman; }
  void SetTotalPrestigeHuman(double human) { _totalPrestigeHuman = human; }
  /// What the returns so far multiply every speed by. It never falls.
  double MultiplierReturnEarth() const { return _multiplierReturnEarth; }
  int64_t CurAllEngineLevels() const;
  /// The highest sum of engine levels seen, the present one included.
  double MaxAllEngineLevels();
  double CountSkillUsed() const;
  double SkillUsedCount(int id) const;
  double PrestigeCountByPlanet(int planetId) const;
  /// Whole days since the first game.
  int64_t DaysHavePlay() const;
  /// The days in a row with a login, and all days with one. Days are UTC days, and the first game's is not counted.
  int64_t DaysContinuous() const { return _daysHaveContinues; }
  double DaysHaveLogin() const { return _daysHaveLogin; }

  void SetupRelationship();
  void ReturnGameFromPause();
  void ResetData() { *this = Statistic(); }
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// In seconds.
  double realPlayTime = 0;
  double consumeHC = 0;
  /// UTC moments in `DateTime`'s binary form: the first game, and the login before this one.
  int64_t dateFirstGame = 0;
  int64_t dateLastGame = 0;
  double countShare = 0;
  double maxDistance = 0;
  double maxSpeed = 0;
  double countCoin = 0;
  double maxCoin = 0;
  double countTapScreen = 0;
  double countTapFallingStone = 0;
  double countTapVideoShip = 0;
  double countTapBlackHole = 0;
  double countReturnEarth = 0;
  double countResearchUpgrade = 0;
  /// The highest target id ever arrived at.
  double maxHistoryPlanetId = 1;
  /// How many returns were made from each planet.
  Counters dictPlanetPrestigeCount;
  double countEnginesUpgrade = 0;
  Counters dictEngineMaxLevel;
  Counters dictSkillUsedCount;

 private:
  void LogPlayTime();

  int64_t _dateLogin = 0;
  int64_t _daysHaveContinues = 0;
  double _daysHaveLogin = 0;
  double _countPassPlanet = 0;
  double _prestigeHuman = 0;
  double _totalPrestigeHuman = 0;
  double _multiplierReturnEarth = 1;
  double _maxAllEngineLevels = 0;
};
