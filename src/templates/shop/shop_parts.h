#pragma once

#include "templates/kit/box.h"

/// What the shop's own templates share.
namespace templates::shop {

/// How one of the three offers looks, wherever it appears.
struct OfferLook {
  const char* hero;
  const char* banner;
  kit::Surface card;
  const char* dialog;
};

inline constexpr OfferLook kBeginnerLook{
    "offers/chest", "offers/banner_beginner", {"offers/card_beginner", 22}, "Dialogs/DlgBeginnerPack"};
inline constexpr OfferLook kPowerupLook{
    "offers/gold_finger", "offers/banner_powerup", {"offers/card_powerup", 22}, "Dialogs/DlgPowerupPack"};
inline constexpr OfferLook kVIPLook{"offers/crown", "offers/banner_vip", {"offers/card_vip", 22}, "Dialogs/DlgVIPPack"};

/// A place of that height for a picture, which stands before a glow and turning rays.
kit::Box AddSpotlight(const kit::Builder& parent, float height, kit::Color light);

/// The cell that pays Gems for a video, as a row.
void BuildFreeGemsCell(engine::Node& root);
/// The same as a tile, to stand among the packs of Gems.
void BuildFreeGemsTile(engine::Node& root);

void ListOfferDialogs();
void ListVideoDialogs();

}  // namespace templates::shop
