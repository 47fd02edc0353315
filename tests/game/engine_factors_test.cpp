// A boost that runs multiplies the ship's engines, whichever built them.

#include "driver/driver.h"
#include "game/game_fixture.h"
#include "game/ship/ad_boost_controller.h"

namespace {

/// A game in the middle of the journey, whose engines make most of the speed.
class EngineFactors : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Load(Driver::Fixture("middle"));
    Game::SaveData();
    Frame();
    ASSERT_GT(Game::ship->CalcEnginesSpeedWithoutSkill(), Game::ship->SpeedWithoutSkill() / 2);
  }

  /// The speed flown, against the speed with no skill nor boost.
  static double SpeedFactor() { return Game::ship->CurrentSpeed() / Game::ship->SpeedWithoutSkill(); }
};

TEST_F(EngineFactors, AVideoBoostThatRunsMultipliesTheEnginesThatALoadBuilds) {
  AdBoostController::instance()->WatchAdSuccess();
  Frame();
  ASSERT_DOUBLE_EQ(SpeedFactor(), AdBoostController::AdBoostValue);

  // As the loading scene does: the engines are built anew from the tables, and the stored game is loaded into them.
  Game::LoadStaticData();
  Game::LoadSavedGame();
  Frame();
  EXPECT_DOUBLE_EQ(SpeedFactor(), AdBoostController::AdBoostValue);
  RunFor(5);
  EXPECT_DOUBLE_EQ(SpeedFactor(), AdBoostController::AdBoostValue);
}

}  // namespace
