#pragma once

#include <string>
#include <string_view>

#include "data/travel_tables.h"
#include "driver/driver.h"
#include "engine/drawing/camera.h"
#include "engine/node.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "scene/tutorial/tut_step.h"
#include "support/test_support.h"

/// An early game on a leg so long that the ship stays between planets.
class InFlight : public testing::Test {
 protected:
  /// A point of the screen where there is nothing but sky.
  static constexpr float kSkyX = 375;
  static constexpr float kSkyY = 900;

  static Json SavedGame(TutStep lesson = TutStep::TUT_FINISH) {
    Json game = Driver::Fixture("early");
    game["ship"]["targetID"] = 14;
    game["player"]["tutStep"] = game["player"]["tutTipsStep"] = int(lesson);
    return game;
  }

  void Fly(const Json& game = SavedGame()) {
    d.EnterGame(game);
    d.Run(0.5);
  }

  void TapSky(int times = 1) {
    for (int i = 0; i < times; ++i) d.Tap(kSkyX, kSkyY);
  }

  /// Puts the space object over free sky, and taps it there.
  void TapObject(engine::Node& object) {
    object.SetWorldPosition(engine::Camera::DesignToWorld({0, engine::kDesignSize.y / 2 - kSkyY}));
    TapSky();
  }

  Driver d{{.server = "none"}};
};
