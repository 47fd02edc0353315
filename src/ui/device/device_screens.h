#pragma once

#include <functional>

#include "engine/prefab.h"
#include "framework/dialog.h"

class SDShopItem;

namespace engine {
class Image;
}

/// A screen that a phone's system would lay over the game. It gives exactly one answer: no, unless it is seen through.
/// Its template has a canvas of its own.
class DeviceScreen : public Tarnwell::Dialog {
 public:
  using Callback = std::function<void(bool accepted)>;

  static DeviceScreen& Show(const engine::Prefab& prefab, Callback done);

  void Close() override;
  void OnDestroy() override { Answer(false); }

 protected:
  void Accept();

 private:
  void Answer(bool accepted);

  Callback done_;
};

/// The house advert that stands in for a rewarded video. It counts down and closes; closing it sooner skips it.
class AdOverlay final : public DeviceScreen {
 public:
  static constexpr double kSeconds = 5;

  void Update() override;

  engine::Ref<engine::Text> textCountdown;
  engine::Ref<engine::Image> imgProgress;

 private:
  double elapsed_ = 0;
};

/// The app store's confirmation of a purchase.
class StoreSheet final : public DeviceScreen {
 public:
  void BindData(const SDShopItem& item);
  void OnBtnBuy() { Accept(); }

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textPrice;
};
