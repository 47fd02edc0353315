#pragma once

#include <cstdint>

#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "platform/date_time.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The base of the shop's two cells that pay for a video. While shown it refreshes every second and when the language
/// changes.
class ShopVideoOffer : public Tarnwell::SceneBehaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Button> btnWatch;
  engine::Ref<engine::Text> textBtn;

 protected:
  virtual void RefreshUI() = 0;
};

/// A few Gems for a video, every few minutes.
class UIShopVideoCell final : public ShopVideoOffer {
 public:
  static constexpr const char* KeyShopLastWatchAD = "KeyShopLastWatchAD";

  /// In local time. For a new player it lies one cooldown back.
  static DateTime LastWatchTime();
  static void SetLastWatchTime(DateTime time);
  static bool IsCDing();

  void OnBtnWatch();

  engine::Ref<engine::Node> goVIPICon;
  engine::Prefab prefabAlertAddCurrency;

 protected:
  void RefreshUI() override;

 private:
  static constexpr int64_t kNotRead = -1;

  static double CooldownLeft();

  static inline int64_t _lastWatchTime = kNotRead;
};

/// Hours of double speed for each video, up to a day's worth. A VIP has it for good.
class UIShopAdBoostCell final : public ShopVideoOffer {
 public:
  void OnBtnWatch();

  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Node> goVIPIcon;

 protected:
  void RefreshUI() override;
};
