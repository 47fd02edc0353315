#pragma once

#include <memory>
#include <string>

#include "engine/ref.h"
#include "scene/skills/go_skill.h"

/// Turns each tap into a short burst of speed. Taps overlap, and the cooldown never holds one back.
class GOSkillTap final : public GOSkill {
 public:
  static constexpr const char* NOTIFY_SKILLTAP = "Notify_SkillTap";
  static constexpr const char* SkillKey = "SK_TAP";

  double SpeedPerTap() const { return WithBonuses(ModelAs<MDSkillTap>().SpeedPerTap()); }

  std::string Desc() const override;
  void BeginSkill() override;
  void FinishSkill() override;
};

/// Taps by itself for as long as it casts.
class GOSkillAutoTap final : public GOSkill {
 public:
  static constexpr const char* Notify_SKillAutoTapOnce = "Notify_SKillAutoTapOnce";

  double TapsPerSecond() const { return WithBonuses(ModelAs<MDSkillAutoTap>().TapsPerSecond()); }
  /// Seconds between two taps.
  double RepeateTime() const { return 1 / TapsPerSecond(); }

  std::string Desc() const override;
  void BeginSkill() override;
  void FinishSkill() override;
  void PauseSkill() override;
  void ResumeSkill() override;
  void SetupRelatedObjects() override;

 private:
  void StartTapping();

  engine::Ref<GOSkillTap> _tapSkill;
};

/// Multiplies the strength of the taps made while it casts.
class GOSkillTapBoost final : public GOSkill {
 public:
  static constexpr const char* Notify_SkillTapBoostBegin = "Notify_SkillTapBoostBegin";
  static constexpr const char* Notify_SkillTapBoostFinish = "Notify_SkillTapBoostFinish";

  double Boost() const { return WithBonuses(ModelAs<MDSkillTapBoost>().BoostRate()); }

  std::string Desc() const override;
  void BeginSkill() override;
  void FinishSkill() override;
  void ResumeSkill() override;
  void SetupRelatedObjects() override;

 private:
  void BoostTaps();

  std::shared_ptr<MDSkillTap> _mdSkillTap;
};

/// Multiplies the Coins earned while a finger is held on the screen. It has no timing and is always `Ready`.
class GOSkillGoldFinger final : public GOSkill {
 public:
  static constexpr const char* Notify_SkillGoldFingerBegin = "Notify_SkillGoldFingerBegin";
  static constexpr const char* Notify_SkillGoldFingerFinish = "Notify_SkillGoldFingerFinish";
  static constexpr const char* SkillKey = "SK_GOLDFINGER";

  GOSkillGoldFinger() { pausable_ = false; }

  bool Using() const { return _using; }
  /// Whether the player has taken the power-up offer.
  bool CanUsed() const { return mdSkill->level > 0; }
  double GoldMultiplier() const { return ModelAs<MDSkillGoldFinger>().GoldMultiplier(); }

  void BeginSkill() override;
  void FinishSkill() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool _using = false;
};
