/*
 * Gathers the services found on one node into static references, and passes the parts of the
 * fetched configuration to them. OnInit has to run before the answer to LoadConfig arrives,
 * because the handler reaches the services through those references and skips each one that is
 * still empty.
 */
#include "framework/game.h"

#include "engine/world.h"
#include "framework/app_config.h"
#include "framework/audio_manager.h"
#include "framework/device.h"
#include "framework/gc_manager.h"
#include "framework/ui.h"
#include "framework/usage.h"
#include "platform/json.h"
#include "services/ads/ad_manager.h"
#include "services/feedback/feedback.h"
#include "services/promotion/promote_manager.h"
#include "services/rating/rate_manager.h"
#include "services/share/share_manager.h"

namespace Tarnwell {
namespace {

namespace json = platform::json;

// Each field's present value serves as its own default, so a record without "IconURL" leaves the
// earlier address standing.
void ReadHotApp(const Json& record, Morvane::Services::HotApp::HotAppInfo& info) {
  info.AppId = json::GetString(record, "AppId", info.AppId);
  info.IconURL = json::GetString(record, "IconURL", info.IconURL);
  info.StoreURL = json::GetString(record, "StoreURL", info.StoreURL);
}

}  // namespace

void Game::OnInit() {
  instance = this;
  promoteManager = node().Get<PromoteManager>();
  rateManager = node().Get<RateManager>();
  feedbackManager = node().Get<FeedbackManager>();
  UI = node().Get<Tarnwell::UI>();
  gcManager = node().Get<GCManager>();
  shareManager = node().Get<ShareManager>();
  audioManager = node().Get<AudioManager>();
  adManager = node().Get<ADManager>();
  usage = node().Get<Usage>();
  engine::World::KeepAcrossScenes(node());
}

void Game::LoadConfig(std::function<void(const Json& config)> done) {
  AppConfig::LoadConfig(*this, [done = std::move(done)](const Json& config) {
    if (promoteManager && !config.is_null()) promoteManager->loadFromJson(config);
    if (rateManager && json::Has(config, "rate")) rateManager->LoadConfig(json::Member(config, "rate"));
    if (shareManager) shareManager->shareUrl = "market://details?id=" + Device::BundleID();
    ReadHotApp(json::Member(config, "HotApp"), hotAppInfo);
    // Runs last, so `done` finds the services and `hotAppInfo` already filled from this
    // configuration.
    if (done) done(config);
  });
}

}  // namespace Tarnwell
