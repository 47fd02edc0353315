#pragma once

#include "engine/prefab.h"
#include "framework/dialog.h"

class LootManager;
class SDDailyReward;

namespace engine {
class Button;
class Image;
}  // namespace engine

/// One day of the cycle of daily rewards.
class DailyRewardCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindData(const SDDailyReward* reward);
  /// Collects this day, when it is due, without any ceremony.
  void OnBtnCollect();

  const SDDailyReward* dailyReward = nullptr;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgHaveCollect;
  engine::Ref<engine::Image> imgNextReward;
  engine::Ref<engine::Text> textAmount;
  engine::Ref<engine::Text> textDay;

 protected:
  void OnInit() override;

 private:
  void RefreshUI();
};

/// Shows the cycle of daily rewards, and pays the next one when it is due.
class DlgDailyReward final : public Tarnwell::Dialog {
 public:
  void OnBtnGetReward();
  void Update() override;

  engine::Prefab prefabCell;
  engine::Ref<engine::Node> transContent;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textDay;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Button> btnGetReward;
  engine::Ref<engine::Text> textNextReward;
  engine::Ref<LootManager> lootManager;

 protected:
  void OnBegin() override;

 private:
  void ShowNextReward();
};

/// Opens the daily rewards.
class DailyRewardButton final : public Tarnwell::SceneBehaviour {
 public:
  void OnBtnClick();

  engine::Prefab prefabDlg;
};
