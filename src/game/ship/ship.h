#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/travel_tables.h"
#include "framework/modifiable.h"
#include "game/ship/md_engine.h"
#include "game/synced_section.h"
#include "platform/date_time.h"

/// The ship of the current run: where it is on the route, how fast it flies, what it earns, and what a return to Earth
/// from here would bring. The views animate it, and call it back when an animation ends.
class Ship final : public SyncedSection {
 public:
  enum class State {
    Stopped,      ///< On Earth.
    Launching,    ///< Until the launch animation ends.
    Straight,     ///< Flying towards `currentTarget`.
    Looping,      ///< Circling a planet that needs exploring, until the player leaves it.
    AutoPassing,  ///< Passing a planet that needs none, until the pass animation ends.
  };

  /// Payload of these three: `Ship*`.
  static constexpr const char* Notify_ShipLaunchComplete = "Notify_ShipLaunchComplete";
  static constexpr const char* Notify_ShipEnterPlanet = "Notify_ShipEnterPlanet";
  static constexpr const char* Notify_ShipLeavePlanet = "Notify_ShipLeavePlanet";
  /// Payload: the modifier's key, a `std::string`.
  static constexpr const char* Notify_EnginesSkillBoostChanged = "Notify_EnginesSkillBoostChanged";

  Ship();

  // The journey.

  /// Flies and earns for `d` seconds.
  void OnUpdate(float d);
  void Launch();
  void LaunchComplete();
  /// Stops at the current target if the ship has reached it, and says whether it had.
  bool CheckArriveTarget();
  /// Marks this stop as explored and draws the planet's aliens; giving them to the player is the caller's part.
  std::vector<const SDAlien*> ExploreCurPlanet();
  void ShipBeginLeavePlanet();
  void AheadToNextTarget();
  /// Moves a flying ship on, without earning and without arriving.
  void Advance(double dist);
  bool IsRealLooping() const;
  /// Puts the ship five seconds before a target.
  void DebugGoPlanet(int id);

  // Speed.

  double CurrentSpeed() const { return CalcTotalSpeed(); }
  double SpeedWithoutSkill() const { return CalcSpeedWithoutSkill(); }
  double CalcTotalSpeed() const;
  double CalcSpeedWithoutSkill() const;
  double CalcEnginesSpeed() const;
  double CalcEnginesSpeedWithoutSkill() const;
  double CalcSkillTapSpeed() const;
  double CalcDistance(double dt) const { return CalcTotalSpeed() * dt; }
  double CalcDistanceWithoutSkill(double dt) const { return CalcSpeedWithoutSkill() * dt; }

  /// Taps add their speed until they finish, the oldest first.
  void StartOneTapWithSpeed(double speed) { _tapSpeed.push_back(speed); }
  void FinishOneTap();
  /// Multiplies the base speed and every engine's until the key is removed.
  void SetSkillModifier(const std::string& key, double value);
  void RemoveSkillModifier(const std::string& key);
  /// Whether the key multiplies the base speed and every engine's.
  bool HasSkillModifier(std::string_view key) const;

  // Coins for a distance flown, or for one circled at a planet.

  double CalcMoneyByDistance(double dist) const { return scRate * dist * modifySCMultiplier; }
  double CalcMoneyByDistanceWithouthSkill(double dist) const { return scRate * dist; }
  double CalcMoneyInPlanet(double dist) const;
  double CalcMoneyInPlanetWithoutSkill(double dist) const;
  /// Coins for `dt` seconds of plain flight.
  double CalcMoneyWithoutSkill(double dt) const { return scRate * CalcDistanceWithoutSkill(dt); }

  // Engines.

  std::shared_ptr<MDEngine> GetEngineByID(int id) const;
  int CurMinEngineLevel() const;
  bool HaveCanUnlockEngine() const;
  /// Gives every engine the milestones that the weakest has reached.
  void ApplyAllEngineBoosts();

  // Travel that is not flown frame by frame.

  /// The distance of `seconds` after the last save, with the video's and the shop's boosts for as long as they ran.
  double CalcDistanceWithShopBoost(double seconds) const;
  /// Flies `dist` at once, but no further than the next planet that needs exploring, and gives the Coins for it without
  /// paying them. The arrival is left to the next frame.
  double AddOfflineIncome(double dist);
  /// The Coins of such a flight, without making it.
  double CalcOfflineIncome(double dist) const;
  void AddIncomeBySkillTimeShift(double seconds);
  /// When the ship, left alone, reaches the next planet that needs exploring; the largest date if it never does.
  DateTime DateArriveNextNeedExplorePlanet() const;

  // What a return to Earth from here would bring.

  bool CanPrestige() const;
  double AmountOfPrestigeHuman() const;
  double MultiplierPrestige() const { return MultiplierByPlanetId(currentTarget->id - 1); }
  double MultiplierByPlanetId(int planetId) const;
  double MultiplerByPlanetCount(double planetCount) const;

  // Life cycle.

  void OnStaticDataLoaded();
  void SetupRelationship();
  void ResetData();
  void ReturnEarth();
  void loadJson(const Json& json) override;
  Json dumpJson() override;
  Json JSONForShipModifier() const;
  Json JSONForEnginesModifier() const;

  /// Coins for one unit of distance, before any multiplier.
  double scRate = 0;
  /// Over all runs.
  double totalDistance = 0;
  /// From Earth, in this run.
  double distance = 0;
  /// The position as the save holds it, which stays meaningful when the tables' distances change.
  int targetID = 1;
  float progressNextTarget = 0;
  State status = State::Stopped;
  /// The target ahead, or the one the ship is at. Null until the save is loaded.
  const SDTarget* currentTarget = nullptr;
  bool haveExploreCurPlanet = false;
  /// The furthest target whose planet was found habitable, if any.
  const SDTarget* lastCanLiveTarget = nullptr;
  std::vector<std::shared_ptr<MDEngine>> engines;
  Tarnwell::Modifiable<double> modifySCMultiplier{1, Tarnwell::Aggregate::Product};
  Tarnwell::Modifiable<double> modifyHumanMultiplier{0, Tarnwell::Aggregate::Sum};
  Tarnwell::Modifiable<double> modifySkillMultiplier{1, Tarnwell::Aggregate::Product};
  Tarnwell::Modifiable<double> modifyOfflineSpeed{1, Tarnwell::Aggregate::ProductOfOnePlus};
  Tarnwell::Modifiable<double> modifyOfflineSCRate{1, Tarnwell::Aggregate::ProductOfOnePlus};

 private:
  void FlyStraight(double step);
  void CountHabitablePlanet(const SDPlanet& planet);
  void StartRunOnEarth();
  void ReadSection(const Json& json);
  void RestorePosition();

  std::deque<double> _tapSpeed;
};
