/*
 * Loads `LoadingScene` if no object named "Game" exists.
 */
#include "scene/flow/base_scene.h"

#include "engine/world.h"

void BaseScene::OnInit() {
  if (!engine::World::FindNamed("Game")) engine::World::LoadScene("LoadingScene");
}
