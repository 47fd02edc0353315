/*
 * Tracks one current task, measures how far the player has come and pays out when the goal is met.
 * Taps add to a stored value, while levels and the planet are read from other systems through
 * Reached, so those must exist before progress is asked for. OnStaticDataLoaded selects the first
 * task, a load may then move along the chain, and collecting a reward steps to the next task and
 * sets the stored value back to 0.
 */
#include "game/task_system.h"

#include <algorithm>

#include "data/config.h"
#include "framework/notification_center.h"
#include "game/amount.h"
#include "game/buildings/building_system.h"
#include "game/game.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "platform/json.h"
#include "platform/number_text.h"
#include "scene/skills/go_skill.h"
#include "scene/skills/go_skill_runner.h"

namespace {

// A null item counts as level 0, so its task shows no progress.
int LevelOf(const auto& item) { return item ? item->level : 0; }

}  // namespace

TaskSystem::TaskSystem() : SyncedSection(Config::KEY_D_TASK_SYS) {}

void TaskSystem::UpgradeProgress(SDTask::Class taskClass, double deltaProgress) {
  if (currentTask && currentTask->objClass == taskClass) _currentValue += deltaProgress;
}

bool TaskSystem::CanCollectCurrentTask() const {
  if (!HaveTasks() || currentTask->objClass == SDTask::Class::None) return false;
  // A planet reached in an earlier run counts, although the progress shows the present one.
  const bool isPlanet = currentTask->objClass == SDTask::Class::TaskReachPlanet;
  return (isPlanet ? Game::statistic->maxHistoryPlanetId : Reached()) >= currentTask->value;
}

double TaskSystem::CurrentTaskProgress() const {
  if (!currentTask || currentTask->objClass == SDTask::Class::None) return 0;
  // A goal of 0 or less counts as complete, which avoids dividing by it. Reaching 30 of 40 gives
  // 0.75, and 50 of 40 is held at 1.
  return currentTask->value > 0 ? std::clamp(Reached() / currentTask->value, 0.0, 1.0) : 1;
}

std::string TaskSystem::CurrentTaskProgressToString() const {
  return platform::Format("{0}/{1}", Reached(), currentTask ? currentTask->value : 0.0);
}

void TaskSystem::CollectCurrentTaskReward() {
  if (!CanCollectCurrentTask()) return;
  // The payment reads the current task, so it comes before the step to the next one. The event
  // goes out last, so listeners see the new task.
  Game::player->AddCurrency(currentTask->rewardType, currentTask->rewardValue, LogSource::TASK, currentTask->id);
  currentTask = Game::tasksDataManager.NextTask(currentTask);
  _currentValue = 0;
  NotificationCenter::PostEvent(Notify_TaskSystemCollectAward, this);
}

void TaskSystem::OnStaticDataLoaded() {
  const auto& tasks = Game::tasksDataManager.objects;
  currentTask = tasks.empty() ? nullptr : tasks.front();
  _currentValue = 0;
}

void TaskSystem::loadJson(const Json& json) {
  // Without a readable id the section is damaged, which is no reason to end the chain.
  const int id = platform::json::GetInt(json, "currentTaskID", -1);
  // Keeps the present task and value, also for the -1 that dumpJson writes when there is no task.
  if (id < 0) return;
  currentTask = Game::tasksDataManager.GetTaskByID(id);
  _currentValue = Bounded(platform::json::GetDouble(json, "currentValue"));
}

Json TaskSystem::dumpJson() {
  return {{"currentTaskID", currentTask ? currentTask->id : -1}, {"currentValue", platform::NumberText(_currentValue)}};
}

double TaskSystem::Reached() const {
  if (!currentTask) return 0;
  const int id = currentTask->objectID;
  switch (currentTask->objClass) {
    case SDTask::Class::TaskTap:
    case SDTask::Class::TaskAsteroid:
    case SDTask::Class::TaskBlackHole:
      return _currentValue;
    case SDTask::Class::TaskSkillLevel: {
      const auto skill = Game::goSkillRunner->GetGoSkillByID(id);
      return skill ? LevelOf(skill->mdSkill) : 0;
    }
    case SDTask::Class::TaskEngineLevel:
      return LevelOf(Game::ship->GetEngineByID(id));
    case SDTask::Class::TaskBuildingLevel:
      return LevelOf(Game::buildingSys->GetBuildingByID(id));
    case SDTask::Class::TaskResearchLevel:
      return LevelOf(Game::researchSys->GetResearchByID(id));
    case SDTask::Class::TaskReachPlanet:
      // The target is where the ship is heading, so a target of 8 means that planet 7 was reached.
      return Game::ship->currentTarget->id - 1;
    case SDTask::Class::None:
      break;
  }
  return 0;
}
