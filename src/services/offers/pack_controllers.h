#pragma once

#include <cstdint>

#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "platform/date_time.h"

/// The stretch of time in which an offer is shown. It opens once, and is kept in the preferences.
class OfferWindow {
 public:
  virtual ~OfferWindow() = default;

  /// In UTC.
  DateTime PackStartTime() const;
  void SetPackStartTime(DateTime time);
  /// Whether the window has been opened.
  bool HaveStartShowPack() const { return _haveShowPack; }
  void SetHaveStartShowPack(bool shown);
  virtual bool HaveBoughtPack() const = 0;

  /// Seconds: 0 before the window opens and once the offer is bought, negative after the window has passed.
  double RemainTime() const;
  bool IsPackShowing() const { return RemainTime() > 0; }
  /// Whether the offer is over, bought or not.
  bool HaveShowedPack() const { return !IsPackShowing() && (_haveShowPack || HaveBoughtPack()); }

 protected:
  /// Reads the stored window. `hours` is a tuning value, which outlives it.
  OfferWindow(const char* startTimeKey, const char* shownKey, const double& hours);

  void OpenWindow();

 private:
  static constexpr int64_t kNotStarted = -1;

  const char* startTimeKey_;
  const char* shownKey_;
  const double& hours_;
  int64_t _startTime;
  bool _haveShowPack;
};

/// An offer that opens once the ship is beyond a planet. The events carry a pointer to the controller.
template <class Controller>
class PlanetOfferController : public Tarnwell::SceneSingleton<Controller>, public OfferWindow {
 public:
  bool HaveBoughtPack() const override { return _haveBoughtPack; }
  void SetHaveBoughtPack(bool bought);

  engine::Prefab prefabDlg;

 protected:
  struct Terms {
    const char* event;
    const char* startTimeKey;
    const char* shownKey;
    const char* boughtKey;
    const int& planet;
    const double& hours;
  };

  explicit PlanetOfferController(const Terms& terms);

  void OnBegin() override;
  /// The window has just opened because the ship left a planet.
  virtual void OnOpenedByDeparture() {}

 private:
  bool IsDue() const;
  engine::Routine CheckAtStart();
  engine::Routine CheckAfterDeparture();
  void Announce();

  Terms terms_;
  bool _haveBoughtPack;
};

/// Gems and an alien. The three controllers are in the play scene.
class BeginnerPackController final : public PlanetOfferController<BeginnerPackController> {
 public:
  static constexpr const char* Notify_ShowBeginnerPackButton = "Notify_ShowBeginnerPackButton";
  static constexpr const char* KeyBeginnerPackStartTime = "KeyBeginnerPackStartTime";
  static constexpr const char* KeyHaveShowBeginnerPack = "KeyHaveShowBeginnerPack";
  static constexpr const char* KeyHaveBoughtBeginnerPack = "KeyHaveBoughtBeginnerPack";

  BeginnerPackController();
  bool HaveBoughtPack() const override;

 protected:
  void OnOpenedByDeparture() override;
};

/// The VIP status.
class VIPPackController final : public PlanetOfferController<VIPPackController> {
 public:
  static constexpr const char* Notify_ShowVIPPackButton = "Notify_ShowVIPPackButton";
  static constexpr const char* KeyVIPPackStartTime = "KeyVIPPackStartTime";
  static constexpr const char* KeyHaveShowVIPPack = "KeyHaveShowVIPPack";
  static constexpr const char* KeyHaveBoughtVIPPack = "KeyHaveBoughtVIPPack";

  VIPPackController();
  bool HaveBoughtPack() const override;
};

/// Gems and the Gold Finger skill. Its window opens some time after the beginner offer is over.
class PowerupPackController final : public Tarnwell::SceneSingleton<PowerupPackController>, public OfferWindow {
 public:
  static constexpr const char* Notify_ShowPowerupPackButton = "Notify_ShowPowerupPackButton";
  static constexpr const char* KeyPowerupPackStartTime = "KeyPowerupPackStartTime";
  static constexpr const char* KeyHaveShowPowerupPack = "KeyHaveShowPowerupPack";

  PowerupPackController();
  bool HaveBoughtPack() const override;
  /// Does nothing once the pack is owned.
  void ShowDlgPowerupPack();

  void Update() override;

  engine::Prefab prefabDlg;

 protected:
  void OnBegin() override;

 private:
  static constexpr float delay = 60;

  bool IsPending() const { return !HaveStartShowPack() && !HaveBoughtPack(); }
  engine::Routine CheckAfter(double seconds);

  float timeSinceLastCalled = 0;
};
