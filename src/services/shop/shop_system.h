#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "platform/app_store.h"

class SDShopItem;

/// The catalogue of what the store sells, and the one way to buy from it. It sits on the root object.
class ShopSystem final : public Tarnwell::SceneBehaviour {
 public:
  struct PurchaseOptions {
    /// Where the busy indicator and a failure's tip go; null for the default canvas.
    engine::Node* parent = nullptr;
    bool sendsProgression = true;
  };

  ShopSystem();

  /// Refills the lists and asks the store for its prices.
  void OnStaticDataLoaded();
  void OnInitialized(const platform::AppStore::Prices& prices);
  const SDShopItem* GetItemByProductID(std::string_view iapID) const;

  /// Buys an item under the busy indicator and grants it exactly once, whatever has become of `buyer`. `onGranted` is
  /// called only while the buyer is still there, so it may capture the buyer's `this`. A failure shows its reason as a
  /// tip. While another purchase is open nothing happens.
  void TakeOffer(const SDShopItem& item, engine::Component& buyer, PurchaseOptions options,
                 std::function<void()> onGranted);

  std::vector<const SDShopItem*> allItems;
  /// The packs of Gems.
  std::vector<const SDShopItem*> shopListItems;
  /// A `StoreSheet`.
  engine::Prefab prefabStoreSheet;

 private:
  void ShowSheet(const std::string& productId, std::function<void(bool)> decided);

  platform::AppStore store_;
};
