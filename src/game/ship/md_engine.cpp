/*
 * Computes an engine's speed and carries out its purchases, with the milestones that a purchase
 * crosses. An engine's own milestones go into modifyBoost through SetupRelationship, while those
 * that depend on the lowest engine level are applied by the ship. Upgrade therefore compares both
 * levels before and after the purchase, applies the effects, and only then posts its events.
 */
#include "game/ship/md_engine.h"

#include <cmath>

#include "clan/clan_system.h"
#include "data/travel_tables.h"
#include "framework/notification_center.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/json.h"
#include "platform/number_text.h"

MDEngine::MDEngine(const SDEngine* row) : nextBoost(Game::engineBoostDataManger.NextBoostByLevel(0)), _model(row) {
  base_cost = row->baseCost;
  cost_inc = row->costInc;
}

int MDEngine::id() const { return _model->id; }

std::string MDEngine::Name() const { return _model->Name(); }

double MDEngine::SpeedWithoutSkill() const {
  double speed = GrownByLevel(_model->speed, _model->speedInc) * modifyAlien;
  // Before the first purchase the milestone factor is left out. With a grown speed of 10,
  // modifyAlien 2 and modifyBoost 3, the product here is 20 at level 0 and 60 once bought.
  if (level > 0) speed *= modifyBoost;
  return modifyResearch * Game::statistic->MultiplierReturnEarth() * speed * Game::clanSys->Multiplier();
}

bool MDEngine::Upgrade() {
  // Both levels are read before the base class changes them. One purchase can add several levels,
  // so the statistic below counts the difference.
  const int levelBefore = level;
  const int minLevelBefore = Game::ship->CurMinEngineLevel();
  if (!Upgradable::Upgrade()) return false;

  SetupRelationship();
  // Shared milestones can only be crossed when the ship's minimum rises, so other purchases skip
  // this work.
  if (Game::ship->CurMinEngineLevel() > minLevelBefore) Game::ship->ApplyAllEngineBoosts();
  Game::statistic->EngineUpgrade(id(), level);
  Game::statistic->countEnginesUpgrade += level - levelBefore;

  NotificationCenter::PostEvent(level == 1 ? MDEngineEventInstall : MDEngineEventUpgrade, this);
  AnnounceMilestones(levelBefore, minLevelBefore);
  return true;
}

// Looks up the engine's own crossed milestones and the shared ones separately, and posts a single
// event for both.
void MDEngine::AnnounceMilestones(int levelBefore, int minLevelBefore) const {
  const auto own = Game::engineBoostDataManger.GetBoostsBetweenLevel(levelBefore, level);
  const auto common =
      Game::engineBoostDataManger.GetBoostsBetweenLevel(minLevelBefore, Game::ship->CurMinEngineLevel());
  if (own.empty() && common.empty()) return;

  double single = 1;
  // Factors are cut to whole numbers before they are multiplied: 2.5 and 3 are announced as 6,
  // while modifyBoost keeps the 2.5.
  for (const SDEngineBoost* milestone : own) single *= std::trunc(milestone->BoostByID(id()));
  double all = 1;
  for (const SDEngineBoost* milestone : common) all *= std::trunc(milestone->allBoost);

  // A product of 1 means no boost, but HaveSingleBoost and HaveAllBoost accept anything above 0,
  // so it is sent as kNone, which is -1.
  const auto orNone = [](double factor) { return factor == 1 ? Boost::kNone : factor; };
  NotificationCenter::PostEvent(Notify_EngineUpgradeBoost, Boost(id(), orNone(single), orNone(all)));
}

// At level 20 with the next milestone at 25 this gives 5; past the last milestone it gives 1.
int MDEngine::LevelsToNext() const { return nextBoost ? nextBoost->level - level : 1; }

float MDEngine::CurBoostProgress() const {
  if (!nextBoost) return 1;
  const SDEngineBoost* lastBoost = Game::engineBoostDataManger.LastBoostByBoost(nextBoost);
  // Before the first milestone the way starts at level 0. Between milestones at 10 and 25, level
  // 20 gives 10 / 15, about 0.67.
  const int from = lastBoost ? lastBoost->level : 0;
  return static_cast<float>(level - from) / static_cast<float>(nextBoost->level - from);
}

// Has to run after each change of level, as LevelsToNext and CurBoostProgress rely on nextBoost.
// Each milestone has its own key, such as "Single25", so running it again does not multiply a
// factor twice.
void MDEngine::SetupRelationship() {
  nextBoost = Game::engineBoostDataManger.NextBoostByLevel(level);
  for (const SDEngineBoost* milestone : Game::engineBoostDataManger.GetBoostsByLevel(level)) {
    modifyBoost.SetModifier("Single" + std::to_string(milestone->level), milestone->BoostByID(id()));
  }
}

// Clears the research factor as well, so research effects must be entered again afterwards.
// modifyCost and nextBoost are left as they are.
void MDEngine::ReturnEarth() {
  level = 0;
  for (auto* factor : {&modifyAlien, &modifyBoost, &modifyResearch, &modifySkillBoost}) factor->ClearModifiers();
}

// The milestone factor goes out as one combined number, unlike the others, which use DumpJSON.
Json MDEngine::JSONForModifier() const {
  return {
      {"id", std::to_string(id())},
      {"lv", std::to_string(level)},
      {"alien", modifyAlien.DumpJSON()},
      {"research", modifyResearch.DumpJSON()},
      {"skill", modifySkillBoost.DumpJSON()},
      {"cost", modifyCost.DumpJSON()},
      {"boost", platform::NumberText(modifyBoost)},
  };
}
