#pragma once

#include "data/currency.h"
#include "engine/drawing/sprite.h"
#include "engine/prefab.h"
#include "framework/dialog.h"

namespace engine {
class Image;
}

/// The offer of the video ship: Coins or, now and then, Gems for a video. A VIP just collects them.
class DlgSpaceObjVideo final : public Tarnwell::Dialog {
 public:
  /// What the operation log calls the reward.
  enum class ResourceType { SC = 0, HC = 1 };

  void OnBtnCancel();
  void OnBtnWatch();
  void OnBtnVIPCollect();

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textAmount;
  engine::Sprite sprSC;
  engine::Sprite sprHC;
  engine::Prefab prefabAlertAddCurrency;
  engine::Ref<engine::Node> goBtnCancel;
  engine::Ref<engine::Node> goBtnWatch;
  engine::Ref<engine::Node> goBtnVIPCollect;

 protected:
  void OnBegin() override;

 private:
  void RollReward();

  Currency _currency = Currency::SC;
  double _rewardAmount = 0;
  ResourceType _logResourceType = ResourceType::SC;
};
