/*
 * Loads the ids and keys of the listed channels from the settings once, in `OnInit`, into one map
 * for each kind, and answers the getters from those maps.
 */
#include "services/ads/x_app_key_config.h"

#include "data/config.h"
#include "framework/app_config.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace json = platform::json;

void XAppKeyConfig::OnInit() {
  platform::log::SetPlainLinesEnabled(false);
  m_instance = this;
  m_currentChannel = Tarnwell::AppConfig::GetChannelId(Config::CHANNEL);
  m_adkey = ReadRows("ad");
  m_qqkey = ReadRows("qq");
  m_wxkey = ReadRows("weixin");
  m_wbkey = ReadRows("weibo");
}

XAppKeyConfig::KeyMap XAppKeyConfig::ReadRows(const char* kind) const {
  KeyMap rows;
  // Only channels in `m_channel` are read; a current channel outside that list finds no row and
  // gets the default one.
  for (const std::string& channel : m_channel) {
    const Json& row = json::Member(json::Member(platform::settings::Get("channelKeys"), channel), kind);
    if (row.is_object()) rows[channel] = {json::GetString(row, "id"), json::GetString(row, "key")};
  }
  return rows;
}

// Item 0 is the row's "id" and item 1 its "key". Without a default row either, the result is
// empty.
std::string XAppKeyConfig::Lookup(const KeyMap& map, size_t item) {
  const auto row = map.find(IsContainas(map) ? m_currentChannel : m_defaultChannel);
  return row != map.end() && item < row->second.size() ? row->second[item] : "";
}
