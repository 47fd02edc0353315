/*
 * Loads saves from three stages of a game and checks that a short run keeps each ship flying to
 * its saved target without offering offline income.
 */
#include "driver/driver.h"
#include "game/game_fixture.h"
#include "game/ship/offline_income.h"

using PlayedGames = GameTest;

TEST_F(PlayedGames, LoadInFlightWithoutAnAbsence) {
  for (auto [name, target] : {std::pair{"early", 6}, {"middle", 20}, {"late", 45}}) {
    Load(Driver::Fixture(name));
    RunFor(1);
    EXPECT_EQ(Game::ship->currentTarget->id, target);
    EXPECT_EQ(Game::ship->status, Ship::State::Straight);
    EXPECT_FALSE(Game::offlineIncome->showOfflineIncome) << name;
    EXPECT_TRUE(Game::player->IsRightLastSaveTime()) << name;
  }
}
