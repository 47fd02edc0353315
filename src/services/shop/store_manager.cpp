/*
 * Loads a store table into memory and answers look-ups by group or by product identifier. OnStart
 * fills both the vector and the map, so the look-ups find nothing before it has run. The pointers
 * that they hand out lead into `_storeItems` and stay good only while that vector is left
 * unchanged. A small separate component hides its node on one channel.
 */
#include "services/shop/store_manager.h"

#include <algorithm>

#include "data/csv_parser.h"
#include "framework/language.h"
#include "framework/ui.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/ads/x_app_key_config.h"

namespace {

constexpr std::string_view kRestrictedChannel = "10012";

StoreItem ReadItem(const Tarnwell::CSVRow& row) {
  return {.ID = row.Int("ID"),
          .key = row.Text("key"),
          .iapIdentifier = row.Text("iapIdentifier"),
          .visibility = row.Text("visibility"),
          .group = row.Int("group"),
          .valueType = row.Text("valueType"),
          .value = row.Int("value"),
          .priceType = row.Text("priceType"),
          .price = row.Single("price"),
          .displayPrice = row.Text("displayPrice")};
}

bool SystemSpeaksChinese() {
  using enum SystemLanguage;
  const SystemLanguage system = language::FromTag(platform::device::Language());
  return system == Chinese || system == ChineseSimplified || system == ChineseTraditional;
}

}  // namespace

void StoreManager::OnStart() {
  for (const Tarnwell::CSVRow& row : Tarnwell::CSVParser::parseFile(CSVFileAndroid)) {
    // The reference is used up before the next emplace_back, which may move the rows. When two
    // rows share a key, the vector keeps both but the map ends up with the later one.
    const StoreItem& item = _storeItems.emplace_back(ReadItem(row));
    storeItems[item.key] = item;
  }
  platform::log::Info("UnitManager {0} records loaded.", _storeItems.size());
}

std::vector<const StoreItem*> StoreManager::GetItemsByGroup(int group) const {
  const std::string_view tag = SystemSpeaksChinese() ? "CH" : "EN";
  std::vector<const StoreItem*> items;
  for (const StoreItem& item : _storeItems) {
    if (item.group == group && (item.visibility == tag || item.visibility == "ALL")) items.push_back(&item);
  }
  return items;
}

const StoreItem* StoreManager::GetItemByProductID(std::string_view id) const {
  // A linear search in file order, so the first of several rows with the same identifier wins. An
  // unknown identifier gives null.
  const auto found = std::ranges::find(_storeItems, id, &StoreItem::iapIdentifier);
  return found == _storeItems.end() ? nullptr : &*found;
}

void StoreManager::ShowStoreDlg() const { Tarnwell::UI::ShowDialog(prefabStoreDlg); }

void ChannelUC::OnBegin() {
  if (XAppKeyConfig::m_currentChannel == kRestrictedChannel) node().SetActive(false);
}
