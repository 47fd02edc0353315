#include <fmt/core.h>

#include "gallery/tour.h"
#include "game/game.h"
#include "game/player.h"

GALLERY_TOUR(upgrades) {
  tour.EnterGame(Driver::Fixture("middle"));
  for (const char* tab : {"Skill", "Research", "Building", "Engine"}) {
    tour.Tap(fmt::format("UIMenuBar/menuTgl{}", tab));
    tour.Shot(tab);
  }

  Game::player->AddCurrency(Currency::SC, 1e30, LogSource::DEBUG);
  tour.Tap("UIUpgradeAdjuster/tglXNext");
  tour.Tap("UIEngineCell[1]/btnUpgrade");
  tour.Shot("milestone", 0.25);
  tour.Tap("UIEngineCell[1]/OnBtnInfo");
  tour.Shot("engine");
}
