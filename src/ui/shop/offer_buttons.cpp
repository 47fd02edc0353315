/*
 * Keeps an offer button's remaining time current on a repeating timer, and switches the button's
 * node off when no time is left or its controller is absent.
 */
#include "ui/shop/offer_buttons.h"

#include "engine/drawing/text.h"
#include "framework/util.h"
#include "services/offers/pack_controllers.h"

void OfferButton::OnEnable() {
  InvokeWhileShown(interval_, interval_, [this] { UpdateRemaindTime(); });
  // The timer first fires after one interval, so this call fills the text at once.
  UpdateRemaindTime();
}

void OfferButton::UpdateRemaindTime() {
  const double remaining = Offer() ? Offer()->RemainTime() : 0;
  if (remaining > 0) {
    textRemaindTime->SetText(Util::FormatTime(remaining));
  } else {
    node().SetActive(false);
  }
}

const OfferWindow* ButtonBeginnerPack::Offer() const { return BeginnerPackController::instance(); }

const OfferWindow* ButtonPowerupPack::Offer() const { return PowerupPackController::instance(); }

const OfferWindow* ButtonVIPPack::Offer() const { return VIPPackController::instance(); }
