#pragma once

class SDShopItem;

/// The power-up offer has been granted. Payload: `const SDShopItem*`.
inline constexpr const char* Notify_BuyPowerupPackSuccess = "Notify_BuyPowerupPackSuccess";

/// Gives the player what a purchased offer holds, saves, and for the three packs posts "Notify_ShopBuyItemSuccess". It
/// is called once for each purchase: for the screen that waits for it, or else through
/// "Notify_ShopConfirmPendingPurchase".
void GrantOffer(const SDShopItem& item);

bool OwnsPowerupPack();
