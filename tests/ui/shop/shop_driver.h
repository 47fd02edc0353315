#pragma once

#include <string_view>

#include "driver/driver.h"
#include "engine/prefab.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/player.h"

/// A player who goes shopping, with no backend.
class Shopper : public Driver {
 public:
  Shopper() : Driver(Offline()) {}

  /// Starts a game that has not reached any offer, on a leg so long that the ship stays between planets, and opens the
  /// shop tab.
  void EnterShop(double gems = 75, bool vip = false) {
    Json game = Fixture("early");
    game["ship"]["targetID"] = 14;
    game["player"]["isVIP"] = vip;
    EnterGame(game);
    Until("UIMenuBar/menuTglShop");
    Tap("UIMenuBar/menuTglShop");
    Run(0.5);
    // Only now, since the tab first appears to a player who has Gems to spend.
    Game::player->Cost(Currency::HC, Gems(), LogSource::DEBUG);
    Game::player->AddCurrency(Currency::HC, gems, LogSource::DEBUG);
  }

  void OpenDialog(std::string_view path) {
    Tarnwell::UI::ShowDialog(engine::PrefabAt(path));
    Run(0.5);
  }

  /// Taps a target that is in view twice, a frame or two apart.
  void DoubleTap(std::string_view target) {
    Run(0.5);
    const ShownNode::Box box = Get(target).rect;
    for (int tap = 0; tap < 2; ++tap) Tap(box.x + box.width / 2, box.y + box.height / 2);
  }

  void SeeVideo(bool toTheEnd) {
    Until("AdOverlay");
    if (!toTheEnd) Tap("AdOverlay/btnSkip");
    Gone("AdOverlay", 6);
    Run(0.5);
  }

  void AnswerStore(bool buy) {
    Until("StoreSheet");
    DoubleTap(buy ? "StoreSheet/btnBuy" : "StoreSheet/btnCancel");
    Gone("StoreSheet");
    Run(0.5);
    Gone("Tips");
  }

  static double Gems() { return Game::player->HC(); }

 private:
  static Options Offline() {
    Options options;
    options.server = "none";
    return options;
  }
};
