#pragma once

#include "templates/kit/box.h"

/// What the shop puts on the root object and on the main screen.
namespace templates::shop {

/// The ad services and the catalogue.
void AddServices(engine::Node& root);

/// Fills the shop's tab of the sheet.
void AddTab(const kit::Box& list, const kit::Box& header);

struct OfferButtons {
  engine::Node& beginnerPack;
  engine::Node& powerupPack;
  engine::Node& vipPack;
};

/// Adds the three offers' controllers to the scene, and their buttons, hidden, to `column`.
OfferButtons AddOffers(const kit::Box& column);

}  // namespace templates::shop
