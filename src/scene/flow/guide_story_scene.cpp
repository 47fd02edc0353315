/*
 * Leads from the story to `LoadingPlayScene`, by the skip button or at the animation's end. Only
 * the animation's end also logs the first game.
 */
#include "scene/flow/guide_story_scene.h"

#include "engine/world.h"
#include "platform/log.h"
#include "services/operate_log/operate_log_manager.h"

void GuideStoryScene::OnInit() {
  BaseScene::OnInit();
  ListenWhileAlive(UIGuidStory::Notify_AniGuideStoryFinish, [this] { OnNotifyAniGuideStoryFinish(); });
}

void GuideStoryScene::OnBtnSkip() {
  platform::log::Info(":-----------------------");
  engine::World::LoadScene("LoadingPlayScene");
}

void GuideStoryScene::OnNotifyAniGuideStoryFinish() {
  OnBtnSkip();
  OperateLogManager::Instance().LogFirstGame();
}
