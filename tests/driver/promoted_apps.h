/*
 * Builds its whole answer set in the constructor: icons, configuration and featured list go onto a
 * local server, and two host settings then point the game at it.
 */
#pragma once

#include <string>

#include "engine/drawing/sprite.h"
#include "framework/app_config.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "support/http_server.h"

/// A web server whose configuration and featured list both promote two apps, "Comet" and "Orbit". Make it after the
/// driver and before the game starts.
class PromotedApps {
 public:
  PromotedApps() {
    // Starts from the build's own configuration, so everything but the promotions stays as the
    // game expects.
    Json config = Tarnwell::AppConfig::LoadBuildingConfig();
    Json featured;
    // Both lists get the same icon and store addresses under different keys; `Comet` has its icon
    // at `/Comet.png`.
    for (const auto& [name, picture] : {std::pair{"Comet", "skills/solar_wind"}, {"Orbit", "skills/wormhole"}}) {
      const std::string icon = std::string("/") + name + ".png";
      server_.Serve(icon, engine::Sprite::Load(picture).EncodePng());
      config["popout"].push_back({{"name", name},
                                  {"desc", "Another long journey between the stars, from the same makers."},
                                  {"icon_url", server_.Url() + icon},
                                  {"store_url", StoreUrl(name)}});
      featured.push_back({{"AppId", name}, {"IconURL", server_.Url() + icon}, {"StoreURL", StoreUrl(name)}});
    }
    config["moregames"] = Json(config["popout"]);
    server_.Serve("/config/android/default/" + config["latest_version"].get<std::string>() + ".json", config.dump());
    server_.Serve("/hotapp/", Json{{"HotApp", featured}}.dump());
    // Comes last, when every path is already served.
    platform::settings::Set("configHost", server_.Url());
    platform::settings::Set("promotionHost", server_.Url());
  }

  static std::string StoreUrl(const std::string& name) { return "https://store.example/" + name; }

 private:
  // Answers only while this object lives, so keep it as long as the game may ask.
  test::HttpServer server_;
};
