#pragma once

#include <string>
#include <vector>

#include "data/csv_data_manager.h"

/// An offer of the shop: a pack of Gems or one of the three special packs.
class SDShopItem final : public CSVDataObject {
 public:
  enum class ItemType { HC = 0, BeginnerPack = 1, PowerupPack = 2, VIPPack = 3 };
  enum class Store { AppStore = 0, GooglePlay = 1 };
  enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  std::string Name() const;
  /// The store's own price once it has reported one, until then the table's.
  std::string DisplayPrice() const;
  std::string Desc() const;
  const std::string& Image() const { return _icon; }
  void SetStoreDisplayPrice(std::string text) const { _storeDisplayPrice = std::move(text); }

  ItemType type = ItemType::HC;
  Store store = Store::AppStore;
  double count = 0;
  std::string iapID;
  ProductType productType = ProductType::Consumable;
  std::string _name;
  std::string _displayPrice;
  std::string _desc;
  std::string _icon;

 private:
  mutable std::string _storeDisplayPrice;
};

/// Every lookup sees only the rows of the game's own store.
class SDShopDataManager final : public CSVDataManager<SDShopItem> {
 public:
  SDShopDataManager() : CSVDataManager("SDShopDataManager") {}

  std::vector<const SDShopItem*> CurPlatformItems() const;
  /// The packs of Gems, which the table lists from small to large.
  std::vector<const SDShopItem*> GetShopListItems() const;
  /// The smallest pack that holds `amount` Gems, else the largest.
  const SDShopItem* GetShopNearlyItemByHC(double amount) const;
  const SDShopItem* BeginenrPack() const { return FirstOfType(SDShopItem::ItemType::BeginnerPack); }
  const SDShopItem* PowerupPack() const { return FirstOfType(SDShopItem::ItemType::PowerupPack); }
  const SDShopItem* VIPPack() const { return FirstOfType(SDShopItem::ItemType::VIPPack); }

 private:
  const SDShopItem* FirstOfType(SDShopItem::ItemType type) const;
};
