/*
 * Shows the statistic record in a set of labels and rewrites them on each Update, so the figures
 * move while the dialog is open.
 */
#pragma once

#include "framework/dialog.h"

/// The player's lifetime figures, kept up to date while it is open.
class DlgStatistic final : public Tarnwell::Dialog {
 public:
  void RefreshText();

  void Update() override { RefreshText(); }

  // RefreshText writes to each of these labels without a null check, so the template must supply
  // them all.
  engine::Ref<engine::Text> textFirstGame;
  engine::Ref<engine::Text> textLoginDays;
  engine::Ref<engine::Text> textMaxSpeed;
  engine::Ref<engine::Text> textMaxDistance;
  engine::Ref<engine::Text> textCollectCoins;
  engine::Ref<engine::Text> textMaxCoins;
  engine::Ref<engine::Text> textCollectFallingStone;
  engine::Ref<engine::Text> textTapTimes;
  // Filled from countTapVideoShip.
  engine::Ref<engine::Text> textWatchVideos;
  engine::Ref<engine::Text> textBlackHole;
  engine::Ref<engine::Text> textAllEngineLevels;
  engine::Ref<engine::Text> textReturnEarth;
  engine::Ref<engine::Text> textColonizer;
  engine::Ref<engine::Text> textRateReturnEarth;

 private:
  void OnBegin() override;
};
