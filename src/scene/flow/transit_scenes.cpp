/*
 * Carries the player from one scene to the next. The loading scenes start an asynchronous load in
 * `OnBegin` and show its progress on every update; the others switch directly.
 */
#include "scene/flow/transit_scenes.h"

#include "engine/drawing/image.h"
#include "engine/world.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/log.h"

using engine::World;

// Needs `asyncOperation`, so a derived scene must start its load before the first update.
void TransitScene::Update() { imgProgress->fillAmount = asyncOperation->progress; }

void LoadingPlayScene::OnBegin() { asyncOperation = World::LoadSceneAsync("PlayScene"); }

void LoadingPlayScene::Update() {
  platform::log::Info("--------------------{}", asyncOperation->progress);
  TransitScene::Update();
}

void ReloadingScene::OnBegin() {
  // A new game goes through the story first.
  const bool isNewGame = Game::player->isNewGame;
  platform::log::Info("------------------------------  {}", isNewGame ? "guid story" : "player scene");
  asyncOperation = World::LoadSceneAsync(isNewGame ? "GuideStoryScene" : "PlayScene");
}

void HomeScene::OnPlayButton() { World::LoadScene("PlayScene"); }

engine::Routine Loading_Lumo::BootAfterSplash() {
  co_await engine::Seconds(2);
  World::LoadScene("LoadingScene");
}
