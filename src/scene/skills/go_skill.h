#pragma once

#include <memory>
#include <string>

#include "data/skill_tables.h"
#include "framework/behaviour.h"
#include "framework/modifiable.h"
#include "game/json_persistable.h"
#include "game/skills/skill_group.h"
#include "game/skills/skill_models.h"
#include "platform/date_time.h"

/// The running half of a skill: its cast and its cooldown. Subclasses add the effect, and post their events with a
/// pointer of their own class as the payload.
///
/// Times are on the game clock, which stands still while the app is away. To bridge a pause or a restart the skill also
/// remembers the date at which it is ready again.
class GOSkill : public Tarnwell::SceneBehaviour, public IJsonPersistable {
 public:
  enum class State { Ready, Casting, Cooling, Pausing };

  GOSkill();

  std::string Name() const { return sdSkill->Name(); }
  virtual std::string Desc() const;
  std::string UnlockDesc() const;
  bool InGroup(SkillGroup group) const { return (sdSkill->skillGroup & static_cast<int>(group)) != 0; }

  /// In seconds, with every modifier.
  virtual float Duration() const;
  float CD() const;
  /// Seconds left of a running or paused cast, and of a running cooldown; otherwise 0.
  double RemaindDuration() const;
  double RemaindCD() const;
  /// In UTC.
  DateTime ReadyDateTime() const { return _readyDateTime; }

  /// The price of starting a shop skill.
  virtual double Cost() const;
  /// Whether the ship has passed the planet that unlocks the skill.
  bool CanUnlock() const;
  bool CanUpgrade() const;

  /// Starts a cast in any state: whether it may is for the caller to decide.
  virtual void BeginSkill();
  virtual void FinishSkill() { state = State::Cooling; }
  virtual void PauseSkill();
  virtual void ResumeSkill();
  /// Moves the end of the cooldown.
  void SetReadyTime(double time);

  /// Links the level model, and takes up the state that the remembered date implies.
  virtual void SetupRelatedObjects();
  void ResetData();
  /// A shop skill goes on with its cast or cooldown; any other is ready again.
  void ReturnEarth();
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  void Update() override;
  void OnApplicationPause(bool paused) override;

  Tarnwell::Modifiable<double> modifierValueAlien{1, Tarnwell::Aggregate::Product};
  Tarnwell::Modifiable<double> modifierValueReserch{1, Tarnwell::Aggregate::ProductOfOnePlus};
  Tarnwell::Modifiable<double> modifierDuration{1, Tarnwell::Aggregate::Product};
  Tarnwell::Modifiable<double> modifierCD{1, Tarnwell::Aggregate::Product};
  State state = State::Ready;
  double beginUnityTime = 0;
  double finishUnityTime = 0;
  double readyUnityTime = 0;
  double pauseUnityTime = 0;
  const SDSkill* sdSkill = nullptr;
  /// Null until the game is loaded.
  std::shared_ptr<MDSkillBase> mdSkill;

 protected:
  /// A strength of the level model, with the bonuses of aliens and research.
  double WithBonuses(double value) const { return value * modifierValueAlien * modifierValueReserch; }

  /// Throws `std::bad_cast` when the tables pair the skill with a model of another class.
  template <class Model>
  const Model& ModelAs() const {
    return dynamic_cast<const Model&>(*mdSkill);
  }

  /// False for a skill whose cast runs on through a planet visit.
  bool pausable_ = true;
  /// A cast that pays out once has not done so yet. It is saved for a shop skill, for which the player has spent Gems.
  bool unpaid_ = false;

 private:
  void TimeCastFromItsBeginning();
  void RememberTiming();
  void ForgetTiming();
  double SecondsUntilReadyDate() const;
  void RestoreState();
  void BreakOff();
  void RestartWithoutModifiers();

  DateTime _readyDateTime;
  /// The moment, on the game's clock, at which `_readyDateTime` was reckoned.
  DateTime _timingDateTime;
  double _remaindDuration = 0;
};
