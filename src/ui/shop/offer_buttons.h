#pragma once

#include "engine/component.h"

class OfferWindow;

namespace engine {
class Text;
}

/// An offer's button on the main screen. It counts down while it is shown, and hides itself when the offer is over.
class OfferButton : public engine::Component {
 public:
  void UpdateRemaindTime();
  void OnEnable() override;

  engine::Ref<engine::Text> textRemaindTime;

 protected:
  explicit OfferButton(double interval) : interval_(interval) {}

  /// Null in a scene without its controller.
  virtual const OfferWindow* Offer() const = 0;

 private:
  double interval_;
};

class ButtonBeginnerPack final : public OfferButton {
 public:
  ButtonBeginnerPack() : OfferButton(0.5) {}

 protected:
  const OfferWindow* Offer() const override;
};

class ButtonPowerupPack final : public OfferButton {
 public:
  ButtonPowerupPack() : OfferButton(0.5) {}

 protected:
  const OfferWindow* Offer() const override;
};

class ButtonVIPPack final : public OfferButton {
 public:
  ButtonVIPPack() : OfferButton(1) {}

 protected:
  const OfferWindow* Offer() const override;
};
