#pragma once

#include <memory>
#include <string>

#include "scene/skills/go_skill.h"

/// A skill whose factor acts while it casts, and rests while the cast is paused at a planet. Its begin and finish
/// events are posted at each resume and pause too.
class GOSkillFactor : public GOSkill {
 public:
  void BeginSkill() final;
  void FinishSkill() final;
  void PauseSkill() final;
  void ResumeSkill() final;

 private:
  virtual void AddFactor() = 0;
  virtual void RemoveFactor() = 0;
};

/// Multiplies the ship's speed.
class GOSkillSpeedBoost final : public GOSkillFactor {
 public:
  static constexpr const char* Notify_BeginSpeedBoost = "Notify_BeginSpeedBoost";
  static constexpr const char* Notify_FinishSpeedBoost = "Notify_FinishSpeedBoost";
  /// The shop's long boost, which also counts while the player is away.
  static constexpr const char* kShopSkillKey = "SK_SPEEDBOOST_HC2";

  double Boost() const { return WithBonuses(ModelAs<MDSkillSpeedBoost>().BoostRate()); }
  std::string Desc() const override;

 private:
  void AddFactor() override;
  void RemoveFactor() override;
};

/// Multiplies the Coins that the ship earns.
class GOSkillGoldStorm final : public GOSkillFactor {
 public:
  static constexpr const char* Notify_SkillGoldStormBegin = "Notify_SkillGoldStormBegin";
  static constexpr const char* Notify_SkillGoldStormFinish = "Notify_SkillGoldStormFinish";

  double Rate() const { return WithBonuses(ModelAs<MDSkillGoldStorm>().Rate()); }
  std::string Desc() const override;

 private:
  void AddFactor() override;
  void RemoveFactor() override;
};

/// Multiplies both the ship's speed and the strength of taps. A tapped black hole starts it.
class GOSkillBlackHole final : public GOSkill {
 public:
  static constexpr const char* Notify_SkillBlackHoleBegin = "Notify_SkillBlackHoleBegin";
  static constexpr const char* Notify_SkillBlackHoleFinish = "Notify_SkillBlackHoleFinish";
  static constexpr const char* SkillKey = "SK_BLACKHOLE";

  GOSkillBlackHole() { pausable_ = false; }

  double BoostValue() const { return WithBonuses(mdSkill->model()->baseValue); }

  void BeginSkill() override;
  void FinishSkill() override;
  void SetupRelatedObjects() override;

 private:
  std::shared_ptr<MDSkillTap> _mdSkillTap;
};

/// Half a second after it begins, makes a stretch of the journey at once and pays for it.
class GOSkillTimeShift final : public GOSkill {
 public:
  static constexpr const char* Notify_SkillTimeShiftBegin = "Notify_SkillTimeShiftBegin";
  static constexpr const char* Notify_SkillTimeShiftFinish = "Notify_SkillTimeShiftFinish";

  GOSkillTimeShift() { pausable_ = false; }

  /// The seconds of travel that it skips.
  double Time() const { return WithBonuses(ModelAs<MDSkillTimeShift>().ShiftTime()); }

  std::string Desc() const override;
  /// The cast is only the animation, so nothing lengthens it.
  float Duration() const override { return mdSkill->Duration(); }
  void BeginSkill() override;
  void FinishSkill() override;
  void SetupRelatedObjects() override;

 private:
  void ScheduleJump();
};

/// Pays some hours' worth of Coins when its cast ends.
class GOSkillHC2SC final : public GOSkill {
 public:
  static constexpr const char* Notify_GOSkillHC2SCBegin = "Notify_GOSkillHC2SCBegin";

  GOSkillHC2SC() { pausable_ = false; }

  /// At the ship's present speed.
  double Money() const;

  std::string Desc() const override;
  void BeginSkill() override;
  void FinishSkill() override;
  void SetupRelatedObjects() override;

 private:
  void Pay();
};

/// Ends the cooldown of every main skill, for a price that grows with the time saved.
class GOSkillClearCD final : public GOSkill {
 public:
  static constexpr const char* SkillKey = "SK_CLEARCD";

  void BeginSkill() override;
  /// 0 while no main skill cools.
  double Cost() const override;
};
