#pragma once

#include <any>

#include "framework/behaviour.h"

namespace engine {
class Text;
}

/// The readout at the top of the main screen: the distance flown, the speed and the VIP mark.
class HUD final : public Tarnwell::Behaviour {
 public:
  void RefreshVIPStatus();
  void OnNotifyShopBuyItemSuccess(const std::any& obj);

  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  engine::Ref<engine::Text> textDistance;
  engine::Ref<engine::Text> textSpeed;
  engine::Ref<engine::Node> goVIP;
  /// Seconds between two checks of the VIP mark's badge.
  float delay = 1;

 private:
  void RefreshVIPBadge();

  float timeSinceLastCalled = 0;
};
