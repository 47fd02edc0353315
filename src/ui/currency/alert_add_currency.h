#pragma once

#include <functional>

#include "data/currency.h"
#include "engine/drawing/sprite.h"
#include "framework/dialog.h"
#include "services/log_source.h"

namespace engine {
class Image;
}

/// Hands over a reward of Coins or Gems. However it ends, a crash included, the reward is paid, and only once.
class AlertAddCurrency final : public Tarnwell::Dialog {
 public:
  /// Names the reward of the next dialog that is opened.
  static void SetParameter(Currency kind, double amount, LogSource source);

  void OnBtnCollect() { Close(); }
  void Close() override;

  void OnApplicationQuit() override { Credit(); }
  void OnDestroy() override { Credit(); }

  static inline Currency currency = Currency::SC;
  static inline double Amount = 0;
  static inline LogSource logSource = LogSource::AD;

  /// Called after the reward is paid, when the player closes the dialog.
  std::function<void()> onActionCellect;

  engine::Ref<engine::Image> imgIcon;
  engine::Sprite sprSC;
  engine::Sprite sprHC;
  engine::Ref<engine::Text> textAmount;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  /// False when the reward has been paid before.
  bool Credit();

  // Copies, since another reward may be announced while this dialog is open.
  const Currency currency_ = currency;
  const double amount_ = Amount;
  const LogSource source_ = logSource;
  bool credited_ = false;
};

/// A tip with the icon of Coins or Gems.
class TipsAddCurrency final : public Tarnwell::Tips {
 public:
  static inline Currency currency = Currency::SC;

  engine::Ref<engine::Image> imgIcon;
  engine::Sprite sprSC;
  engine::Sprite sprHC;

 protected:
  void OnBegin() override;
};
