#include "framework/game.h"

#include "engine/world.h"
#include "framework/app_config.h"
#include "framework/audio_manager.h"
#include "framework/gc_manager.h"
#include "framework/ui.h"
#include "framework/usage.h"
#include "platform/json.h"
#include "services/ads/ad_manager.h"

namespace Tarnwell {
namespace {

namespace json = platform::json;

void ReadHotApp(const Json& record, Morvane::Services::HotApp::HotAppInfo& info) {
  info.AppId = json::GetString(record, "AppId", info.AppId);
  info.IconURL = json::GetString(record, "IconURL", info.IconURL);
  info.StoreURL = json::GetString(record, "StoreURL", info.StoreURL);
}

}  // namespace

void Game::OnInit() {
  instance = this;
  UI = node().Get<Tarnwell::UI>();
  gcManager = node().Get<GCManager>();
  audioManager = node().Get<AudioManager>();
  adManager = node().Get<ADManager>();
  usage = node().Get<Usage>();
  engine::World::KeepAcrossScenes(node());
}

void Game::LoadConfig(std::function<void(const Json& config)> done) {
  AppConfig::LoadConfig(*this, [done = std::move(done)](const Json& config) {
    ReadHotApp(json::Member(config, "HotApp"), hotAppInfo);
    if (done) done(config);
  });
}

}  // namespace Tarnwell
