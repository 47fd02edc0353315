// The economy's two heavy moments: saving a late game, and reckoning the longest absence.

#include "data/global.h"
#include "data/progression_tables.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/game.h"
#include "game/headless_game.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/offline_income.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/clock.h"
#include "support/figures.h"
#include "support/scratch_platform.h"

namespace {

constexpr double kMicrosPerMilli = 1000;

/// Everything owned and every planet but the last explored: the largest save, and the longest search for the next stop.
void ReachLateGame() {
  for (const auto& engine : Game::ship->engines) {
    engine->level = 800;
    Game::statistic->EngineUpgrade(engine->id(), engine->level);
  }
  for (const auto& building : Game::buildingSys->buildings) building->level = 20;
  for (const auto& research : Game::researchSys->researches) research->level = 60;
  for (const SDAlien* alien : Game::alienDataManager.objects) Game::alienSys->FindNewAlien(alien->id, LogSource::DEBUG);
  for (const SDPlanet* planet : Game::planetDataManager.objects) {
    if (planet == Game::planetDataManager.objects.back()) break;
    while (Game::planetSys->JudgeNeedExplore(planet)) Game::planetSys->ExplorePlanet(planet);
    Game::statistic->dictPlanetPrestigeCount[planet->id] = {planet->id, 1};
  }
  Game::Root().SetupRelationship();
  Game::ship->Launch();
  Game::ship->LaunchComplete();
}

void Save(benchmark::State& state) {
  for (auto _ : state) {
    // No two saves of a running game are the same.
    platform::clock::AdvanceWallClock(10);
    Game::ship->OnUpdate(0.001f);
    Game::SaveData();
  }
}

void ComeBack(benchmark::State& state) {
  for (auto _ : state) {
    Game::ship->DebugGoPlanet(1);
    Game::ship->status = Ship::State::Straight;
    platform::clock::AdvanceWallClock(Global::OFFLINE_MAX_TIME * 3600);
    Game::offlineIncome->CalcIncome();
  }
}

}  // namespace

int main() {
  const bench::ScratchPlatform platform;
  const HeadlessGame game;
  Game::LoadSavedGame();
  ReachLateGame();

  bench::Figures figures("Economy");
  figures.AtMost("Saving a late game", bench::MicrosPerIteration(Save) / kMicrosPerMilli, 1, "ms");
  figures.AtMost("Computing 36 hours of absence", bench::MicrosPerIteration(ComeBack) / kMicrosPerMilli, 1, "ms");
  return figures.ExitCode();
}
