/*
 * Turns a configuration into two lists of promoted apps, one that pops out a single app at a time
 * and one that a dialog shows whole. loadFromJson fills both, PopoutNextApp walks the first in
 * rotation, and the dialogs get shared pointers to the apps. An app fetches its icon when first
 * asked for it and keeps the sprite for later calls.
 */
#include "services/promotion/promote_manager.h"

#include "framework/http_client.h"
#include "framework/ui.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/promotion/promotion_screens.h"

namespace Tarnwell {
namespace {

namespace json = platform::json;

// Keeps the order of the array. An entry that is not an object is logged and left out, so the
// result can be shorter than the array.
PromoteManager::Apps ReadApps(const Json& config, const char* key) {
  PromoteManager::Apps apps;
  for (const Json& record : json::GetArray(config, key)) {
    if (record.is_object()) {
      apps.push_back(std::make_shared<PromoteManager::AppInfo>(record));
    } else {
      platform::log::Error("Error: AppInfo decode Json :{}", json::Print(record));
    }
  }
  return apps;
}

}  // namespace

PromoteManager::AppInfo::AppInfo(const Json& record)
    : id(json::GetString(record, "id")),
      bundleID(json::GetString(record, "bundleID")),
      lan(json::GetString(record, "lan")),
      name(json::GetString(record, "name")),
      desc(json::GetString(record, "desc")),
      icon_url(json::GetString(record, "icon_url")),
      store_url(json::GetString(record, "store_url")) {}

void PromoteManager::AppInfo::GetIconSprite(SceneBehaviour& host, std::function<void(const engine::Sprite&)> done) {
  if (_sprIcon) return done(_sprIcon);
  // The callback shares ownership of the app, which therefore survives a reload of the lists
  // during the download. This needs an app that a shared_ptr already owns, as in ReadApps.
  HTTPClient(host).GETSprite(icon_url, [app = shared_from_this(), done = std::move(done)](const engine::Sprite& icon) {
    // A failed download leaves the member as it was, so while it is empty the next call tries
    // again.
    if (icon) app->_sprIcon = icon;
    done(app->_sprIcon);
  });
}

void PromoteManager::AppInfo::OpenLinkURL() const { UI::OpenLink(store_url); }

std::string PromoteManager::AppInfo::ToJson() const {
  return json::Print({{"id", id},
                      {"bundleID", bundleID},
                      {"lan", lan},
                      {"name", name},
                      {"desc", desc},
                      {"icon_url", icon_url},
                      {"store_url", store_url}});
}

void PromoteManager::loadFromJson(const Json& config) {
  _popoutApps = ReadApps(config, "popout");
  _listApps = ReadApps(config, "moregames");
}

void PromoteManager::PopoutNextApp() {
  if (_popoutApps.empty()) return platform::log::Info("PopoutNext: No apps found");
  // The index itself is not wrapped, only the lookup: three apps come up as 0, 1, 2, 0. HaveNewApp
  // compares the raw index with the size, and wrapping it here would make seen apps count as new.
  PopoutApp(_popoutApps[_nextIndex++ % _popoutApps.size()]);
}

void PromoteManager::PopoutApp(const std::shared_ptr<AppInfo>& info) {
  UI::ShowDialog<DlgPopoutApp>(prefabDlgPopout)->SetApp(info);
}

void PromoteManager::ShowMoreGames() { UI::ShowDialog(prefabDlgMoreGames); }

}  // namespace Tarnwell
