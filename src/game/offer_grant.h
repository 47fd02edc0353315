#pragma once

class SDShopItem;

/// Gives the player what a purchased offer holds. Call it once for each purchase: from the dialog that waits for it, or
/// else through "Notify_ShopConfirmPendingPurchase".
void GrantOffer(const SDShopItem& item);
