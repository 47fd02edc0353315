/*
 * Photographs the tester's panel, the dialogs it opens and three further scenes.
 */
#include "gallery/tour.h"
#include "game/game.h"
#include "game/player.h"
#include "scene/tutorial/tut_step.h"

GALLERY_TOUR(tools) {
  Json game = Driver::Fixture("middle");
  game["player"]["tutStep"] = int(TutStep::TUT_FINISH);
  tour.EnterGame(game);
  tour.Run(1);
  // Set on the player of the game just entered, and before Settings is opened, since the steps
  // after that work on the tester's panel.
  Game::player->isTester = true;
  tour.Tap("UIActivity/Settings");
  tour.Tap("DebugTimeScale/OnBtnSubTimeScale");
  tour.Shot("panel");
  for (const std::string dialog : {"Modifiers", "Tables", "Scenes"}) {
    tour.Tap("DebugPanel/" + dialog);
    tour.Shot(dialog);
    tour.Back();
    tour.Run(0.3);
  }
  tour.Shot("panel-tools");
  for (const char* scene : {"SwitchPlayerScene", "TestScene", "TeamChatScene"}) {
    tour.LoadScene(scene);
    tour.Shot(scene);
  }
}
