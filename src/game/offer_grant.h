#pragma once

class SDShopItem;

/// The power-up offer has been granted. Payload: `const SDShopItem*`.
inline constexpr const char* Notify_BuyPowerupPackSuccess = "Notify_BuyPowerupPackSuccess";

/// Gives the player what a purchased offer holds. Call it once for each purchase: from the dialog that waits for it, or
/// else through "Notify_ShopConfirmPendingPurchase".
void GrantOffer(const SDShopItem& item);
