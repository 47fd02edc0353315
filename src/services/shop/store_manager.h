#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/prefab.h"
#include "framework/behaviour.h"

/// A row of the store table.
struct StoreItem {
  int ID = 0;
  std::string key;
  std::string iapIdentifier;
  /// The languages that see the row: "EN", "CH" or "ALL".
  std::string visibility;
  int group = 0;
  std::string valueType;
  int value = 0;
  std::string priceType;
  float price = 0;
  std::string displayPrice;
};

/// The older store catalogue, read from a built-in table on the first frame. The shop itself uses `ShopSystem`.
class StoreManager final : public engine::Component {
 public:
  /// The group's rows that the system's language sees, in file order.
  std::vector<const StoreItem*> GetItemsByGroup(int group) const;
  const StoreItem* GetItemByProductID(std::string_view id) const;
  void ShowStoreDlg() const;

  void OnStart() override;

  /// Names of tables. This edition reads the second.
  std::string CSVFile;
  std::string CSVFileAndroid;
  engine::Prefab prefabStoreDlg;
  std::map<std::string, StoreItem> storeItems;

 private:
  std::vector<StoreItem> _storeItems;
};

/// Hides its node on the one channel that does not allow what it shows.
class ChannelUC final : public Tarnwell::SceneBehaviour {
 protected:
  void OnBegin() override;
};

/// Marks what may be shown while the app is in a store's review. It always is.
class InReviewHelper final : public engine::Component {
 public:
  void OnCreate() override { node().SetActive(true); }
};
