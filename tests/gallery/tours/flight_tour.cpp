/*
 * Photographs the launch, the skills in flight and three test scenes, timing each picture from the
 * one before it.
 */
#include "gallery/tour.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "scene/skills/go_skill_runner.h"

namespace {

// Begins the skill directly rather than through its button, and finishes it by hand as soon as the
// picture is taken. The last two seconds keep its effects out of the next picture. The key must
// belong to a known skill, since the result is used at once.
void ShowSkill(Tour& tour, const char* key, const char* name, double after) {
  GOSkill* skill = Game::goSkillRunner->GetSkillByKey(key);
  skill->BeginSkill();
  tour.Shot(name, after);
  skill->FinishSkill();
  tour.Run(2);
}

}  // namespace

GALLERY_TOUR(launch) {
  Json game = Driver::Fixture("early");
  // Replaces the whole ship entry of the fixture, not just these two fields.
  game["ship"] = {{"status", "Stopped"}, {"targetID", 1}};
  tour.EnterGame(game);
  tour.Shot("pad");
  tour.Tap(375, 500);
  tour.Shot("ignition", 1);
  tour.Shot("lift_off", 1.3);
  tour.Shot("clouds", 0.9);
  tour.Shot("earth", 1.5);
  tour.Gone("GOShipLaunch");

  Game::ship->DebugGoPlanet(2);
  tour.Until("GOPlanet");
  tour.Shot("passing_by", 1.4);
}

GALLERY_TOUR(flight) {
  Json game = Driver::Fixture("late");
  // Lifts an engine at level 0 to 1 and leaves a higher one as it is, so that none is missing from
  // the picture.
  for (Json& engine : game["ship"]["engines"]) engine["level"] = std::max(engine["level"].get<int>(), 1);
  game["ship"]["progressNextTarget"] = 0.01;
  tour.EnterGame(game);
  tour.Shot("every_engine");
  tour.Tap("UIMenuBar/menuTglEngine");
  tour.Shot("above_the_list");
  tour.Tap("UIMenuBar/menuTglEngine");

  ShowSkill(tour, "SK_SPEEDBOOST", "speed_boost", 1.5);
  ShowSkill(tour, "SK_GOLDSTORM", "gold_storm", 2);
  ShowSkill(tour, "SK_HC2SC", "gems_to_coins", 0.6);
  ShowSkill(tour, "SK_TIMESHIFT", "time_shift", 1.2);
}

GALLERY_TOUR(flight_test_scenes) {
  tour.EnterGame(Driver::Fixture("middle"));
  tour.LoadScene("TestPlanets");
  tour.Tap("TestPlanets/OnBtnLoop");
  tour.Shot("planets");
  tour.LoadScene("TestShipScene");
  tour.Tap("TestShipScene/OnBtnInstallNewEngine");
  tour.Shot("ship", 2);
  tour.LoadScene("TestBGScene");
  tour.Shot("background");
}
