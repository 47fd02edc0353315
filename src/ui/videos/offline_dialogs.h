#pragma once

#include <functional>

#include "framework/dialog.h"
#include "platform/date_time.h"

/// Shows the offline income that a video has doubled. The plain income is paid already, so it credits half of what it
/// shows: once, however it closes. That half is owed from the moment the video has been watched, so that a start after
/// a crash pays it instead.
class DlgOfflineADReward final : public Tarnwell::Dialog {
 public:
  /// Notes the unpaid half of these doubled amounts as owed, and saves the game with the note. Each dialog that is
  /// opened pays what was noted for it.
  static void Owe(double sc, double science);
  /// Names the doubled amounts of the next dialog that is opened.
  static void PrepareReward(double sc, double science);

  void OnBtnCollect() { Close(); }
  void Close() override;

  void LateUpdate() override { node().SetAsLastSibling(); }
  void OnApplicationQuit() override { Credit(); }
  void OnDestroy() override { Credit(); }

  static inline double scAmount = 0;
  static inline double scienceAmount = 0;

  std::function<void()> actionOnCollect;
  engine::Ref<engine::Text> textSC;
  /// Empty in the dialog that shows Coins only.
  engine::Ref<engine::Text> textScience;

 protected:
  void OnBegin() override;

 private:
  /// False when the reward has been paid before.
  bool Credit();

  // Copies, since another reward may be prepared while this dialog is open.
  const double sc_ = scAmount;
  const double science_ = scienceAmount;
  bool credited_ = false;
};

/// Explains why there is no offline income while the device's clock is behind the last save, and counts down until it
/// has caught up.
class DlgNoOfflineIncome final : public Tarnwell::Dialog {
 public:
  engine::Ref<engine::Text> textCD;

 protected:
  void OnBegin() override;

 private:
  void UpdateCountdown();

  DateTime _endTime;
};
