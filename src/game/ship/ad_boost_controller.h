#pragma once

#include "framework/behaviour.h"
#include "platform/date_time.h"

/// Doubles the ship's speed for some hours after each watched video, and always for a VIP. It sits on the root object.
class AdBoostController final : public Tarnwell::SceneSingleton<AdBoostController> {
 public:
  static constexpr const char* KeyModiferShopAdBoost = "KeyModiferShopAdBoost";
  static constexpr const char* KeyAdBoostFinishTime = "KeyAdBoostFinishTime";
  static constexpr int AddHoursPerAd = 4;
  /// The most videos whose time the shop lets the player stack.
  static constexpr int MaxWatchTimes = 6;
  static constexpr int AdBoostValue = 2;

  /// In UTC.
  DateTime BoostFinishTime() const { return _finishTime; }
  /// Negative once the boost is over.
  TimeSpan RemaindTime() const;

  void WatchAdSuccess();
  void AddModifer();
  void Removemodifer();

  void Update() override;

 protected:
  void OnInit() override;

 private:
  DateTime _finishTime;
  bool _isBoosting = false;
};
