#pragma once

#include "framework/dialog.h"

class OfflineIncome;

/// Greets a returning player with what the absence earned. That is paid already, so closing the panel pays nothing; a
/// video, or being a VIP, pays it a second time.
class UIOfflineIncome final : public Tarnwell::Dialog {
 public:
  static constexpr const char* kPrefabPath = "Prefabs/OfflineIncome/UIOfflineIncome";

  /// Opens the panel if the last absence is still to be shown, in place of one that is open. After a pause it reckons
  /// the absence first.
  static void TryShowOfflineIncomeFromPause(bool fromPause);

  void OnBtnCancel();
  void OnBtnWatchAD();
  void OnBtnVIPCollect();
  /// Says that a tap outside closes the panel, and lets it.
  void TouchToContinue();
  void Close() override;

  engine::Ref<engine::Text> textSC;
  engine::Ref<engine::Text> textDistance;
  engine::Ref<engine::Text> textScience;
  engine::Ref<engine::Node> panelScience;
  engine::Ref<engine::Node> goTouchToContinue;
  engine::Ref<engine::Node> panelAD;
  engine::Ref<engine::Node> panelVIP;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void CloseWithCoins(double amount);

  static inline engine::Ref<UIOfflineIncome> _instance;

  const OfflineIncome* offlineIncome = nullptr;
  double _rewardSC = 0;
  double _rewardScience = 0;
  /// No video was ready when the panel opened.
  bool _needLoadAD = false;
};
