/*
 * Turns rows of the shop table into offers and finds the ones to show. The searches here share a
 * filter on kOwnStore, so offers for the other store are loaded but left out of the results. Texts
 * are stored as keys and translated when asked for, not at load.
 */
#include "data/shop_table.h"

#include "framework/l10n.h"
#include "framework/util.h"
#include "platform/number_text.h"

using Tarnwell::L10N;

namespace {

constexpr SDShopItem::Store kOwnStore = SDShopItem::Store::GooglePlay;

constexpr std::string_view kItemTypes[] = {"HC", "BeginnerPack", "PowerupPack", "VIPPack"};
constexpr std::string_view kStores[] = {"AppStore", "GooglePlay"};
constexpr std::string_view kProductTypes[] = {"Consumable", "NonConsumable", "Subscription"};

auto OwnOfType(SDShopItem::ItemType type) {
  return [type](const SDShopItem& item) { return item.store == kOwnStore && item.type == type; };
}

}  // namespace

void SDShopItem::loadFromDictionary(const Tarnwell::CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  type = dict.Enum<ItemType>("type", kItemTypes);
  store = dict.Enum<Store>("store", kStores);
  count = dict.Real("count");
  iapID = dict.Text("iap_id");
  // When Find yields nothing for this column, the field keeps its default, Consumable.
  if (dict.Find("product_type")) productType = dict.Enum<ProductType>("product_type", kProductTypes);
  _name = dict.Text("name");
  _displayPrice = dict.Text("display_price");
  _desc = dict.Text("desc");
  _icon = dict.Text("icon");
}

std::string SDShopItem::Name() const { return platform::Format(L10N::T(_name), Util::FormatAmount(count)); }

std::string SDShopItem::DisplayPrice() const {
  return _storeDisplayPrice.empty() ? L10N::T(_displayPrice) : _storeDisplayPrice;
}

std::string SDShopItem::Desc() const { return L10N::T(_desc); }

std::vector<const SDShopItem*> SDShopDataManager::CurPlatformItems() const {
  return All([](const SDShopItem& item) { return item.store == kOwnStore; });
}

std::vector<const SDShopItem*> SDShopDataManager::GetShopListItems() const {
  return All(OwnOfType(SDShopItem::ItemType::HC));
}

const SDShopItem* SDShopDataManager::GetShopNearlyItemByHC(double amount) const {
  const std::vector<const SDShopItem*> packs = GetShopListItems();
  for (const SDShopItem* pack : packs) {
    // Relies on the packs ascending by count: with 100, 500 and 1000, an amount of 300 gives 500,
    // and 5000 fits none and falls through to the last.
    if (pack->count >= amount) return pack;
  }
  // back() on an empty vector is undefined, so a shop without packs of Gems gives null.
  return packs.empty() ? nullptr : packs.back();
}

const SDShopItem* SDShopDataManager::FirstOfType(SDShopItem::ItemType type) const { return First(OwnOfType(type)); }
