/*
 * Turns bought research levels into modifiers on the ship, its engines, skills, buildings and the
 * researches themselves. Each MDResearch works out its limit and the size of its effect from its
 * table row and building; ResearchSystem finds the values that its kind acts on and enters the
 * effect there. The models must be built from the table before a save is loaded into them, and
 * SetupRelationship comes after that, once the targets exist. Later purchases enter their own
 * effect through MDResearch::Upgrade.
 */
#include "game/research/research_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "data/config.h"
#include "data/progression_tables.h"
#include "framework/l10n.h"
#include "framework/notification_center.h"
#include "framework/util.h"
#include "game/bonus_targets.h"
#include "game/buildings/building_system.h"
#include "game/game.h"
#include "game/save_fields.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "platform/json.h"
#include "platform/number_text.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/skills/speed_skills.h"

namespace {

// A building at level 3 lets its researches reach level 15; at level 0 it allows none.
constexpr int kLevelsPerBuildingLevel = 5;

// Picks the modifiable values that a kind of research acts on. They are looked up anew at each
// call and belong to their owners, so the pointers are for immediate use.
BonusTargets TargetsOf(SDResearch::Class kind, ResearchSystem& system) {
  using enum SDResearch::Class;
  // Lambdas, so that the skill runner is asked only in the cases that need it.
  const auto blackHole = [] { return Game::goSkillRunner->GetSkillByKey(GOSkillBlackHole::SkillKey); };
  const auto mainSkills = [] { return Game::goSkillRunner->GetSkillsByGroup(SkillGroup::Main); };

  switch (kind) {
    case REngineSpeed:
      return OfEach(Game::ship->engines, &MDEngine::modifyResearch);
    case REngineCost:
      return OfEach(Game::ship->engines, &MDEngine::modifyCost);
    case RTapValue:
      return OfOne(Game::skillSys->SkillTap(), &MDSkillTap::modifyResearch);
    case RTapCost:
      return OfOne(Game::skillSys->SkillTap(), &MDSkillTap::modifyCost);
    case RBuildingMana:
      return OfEach(Game::buildingSys->buildings, &MDBuilding::modifyResearch);
    case RBuildingCost:
      return OfEach(Game::buildingSys->buildings, &MDBuilding::modifyCost);
    // The list includes the research that gives the effect, so it changes its own cost too.
    case RResearchCost:
      return OfEach(system.researches, &MDResearch::modifyCost);
    case RStoneSC:
      return {&system.modifyStoneReward};
    case RBlcakHoleValue:
      return OfOne(blackHole(), &GOSkill::modifierValueReserch);
    case RBlackHoleDuration:
      return OfOne(blackHole(), &GOSkill::modifierDuration);
    case RSkillDuration:
      return OfEach(mainSkills(), &GOSkill::modifierDuration);
    case RSkillCD:
      return OfEach(mainSkills(), &GOSkill::modifierCD);
    case ROfflineSpeed:
      return {&Game::ship->modifyOfflineSpeed};
    case ROfflineSC:
      return {&Game::ship->modifyOfflineSCRate};
    case ROfflineMana:
      return {&Game::buildingSys->modifierOfflineSceneceRate};
    case NONE:
      break;
  }
  // An empty list makes the caller's loop do nothing.
  return {};
}

}  // namespace

// The row is kept by pointer, so the table must outlive the research.
MDResearch::MDResearch(const SDResearch* row) : _model(row) {
  canMultiUpgrade = false;
  base_cost = row->costBase;
  cost_inc = row->costInc;
}

int MDResearch::id() const { return _model->id; }

std::shared_ptr<MDBuilding> MDResearch::Building() const {
  // A building that was found is kept, while a failed lookup is tried again at the next call.
  if (!_building) _building = Game::buildingSys->GetBuildingByID(_model->buildingID);
  return _building;
}

int MDResearch::MaxLevel() const {
  // The building's level is read each time, so raising the building lifts the limit at once.
  const auto building = Building();
  return building ? building->level * kLevelsPerBuildingLevel : 0;
}

// A lowering research gives a factor that shrinks with each level: with valueBase 0.9 and valueInc
// 0.9, level 1 gives 0.9 and level 3 gives 0.9 * 0.81 = 0.729. Level 0 takes the first branch, as
// the exponent would otherwise be -1.
double MDResearch::Value() const {
  if (level <= 0 || !_model->IsDecrease()) return GrownByLevel(_model->valueBase, _model->valueInc);
  return _model->valueBase * std::pow(static_cast<float>(_model->valueInc), static_cast<float>(level - 1));
}

std::string MDResearch::Desc() const {
  if (const auto building = Building(); building && level >= MaxLevel()) {
    return platform::Format(Tarnwell::L10N::T("DESC_RESEARCH_FULL"), building->Name());
  }
  // A factor is shown as the reduction it brings: 0.729 becomes 0.271, about 27 percent.
  return platform::Format(_model->Desc(), Util::FormatToPercent(_model->IsDecrease() ? 1 - Value() : Value()));
}

bool MDResearch::CanUpgrade() const { return level < MaxLevel() && Upgradable::CanUpgrade(); }

bool MDResearch::Upgrade() {
  // The limit is tested before the base class upgrades, so a research at its limit is not charged.
  if (level >= MaxLevel() || !Upgradable::Upgrade()) return false;
  // The new level's effect is in place before the event goes out, so listeners read updated
  // values.
  Game::researchSys->SetupModifierByResearch(*this);
  Game::statistic->ResearchUpgrade(1);
  NotificationCenter::PostEvent(Notify_ResearchUpgrade, this);
  return true;
}

Json MDResearch::JSONForModifier() const { return {{"cost", modifyCost.DumpJSON()}}; }

ResearchSystem::ResearchSystem() : SyncedSection(Config::KEY_D_RESEARCH_SYS) {}

std::shared_ptr<MDResearch> ResearchSystem::GetResearchByID(int id) const { return ModelWithID(researches, id); }

std::vector<std::shared_ptr<MDResearch>> ResearchSystem::GetResearchesByBuilding(int id) const {
  std::vector<std::shared_ptr<MDResearch>> found;
  std::ranges::copy_if(researches, std::back_inserter(found),
                       [id](const auto& research) { return research->Model()->buildingID == id; });
  return found;
}

bool ResearchSystem::HaveCanUnlockResearch() const { return std::ranges::any_of(researches, &MDResearch::CanUnlock); }

bool ResearchSystem::HaveCanUpgradeResearch() const { return std::ranges::any_of(researches, &MDResearch::CanUpgrade); }

void ResearchSystem::SetupModifierByResearch(const MDResearch& research) {
  // Value() gives a size even at level 0, so without this test an unbought research would take
  // effect.
  if (research.level < 1) return;
  const SDResearch::Class kind = research.Model()->objClass;
  // Durations take factors, while these researches give a fraction to add.
  const bool lengthens = kind == SDResearch::Class::RBlackHoleDuration || kind == SDResearch::Class::RSkillDuration;
  // A Value() of 0.2 is entered as 1.2 for a duration. Other kinds pass it as it is:
  // modifyStoneReward, for one, adds the 1 itself through ProductOfOnePlus.
  const double value = lengthens ? research.Value() + 1 : research.Value();

  // The id keeps researches that share a target apart, and the same key at the next level replaces
  // the old entry: research 12 writes to "research12" each time.
  const std::string context = "research" + std::to_string(research.id());
  for (auto* target : TargetsOf(kind, *this)) target->SetModifier(context, value);
}

// Builds new models, so levels and modifiers held by the old ones go with them. A pointer kept
// from before no longer refers to a research in the list.
void ResearchSystem::OnStaticDataLoaded() {
  researches.clear();
  for (const SDResearch* row : Game::researchDataManager.objects)
    researches.push_back(std::make_shared<MDResearch>(row));
}

// Reads the levels and writes to other systems, so it needs both the loaded save and the finished
// targets. It can also restore what MDEngine::ReturnEarth clears from modifyResearch.
void ResearchSystem::SetupRelationship() {
  for (const auto& research : researches) SetupModifierByResearch(*research);
}

void ResearchSystem::ResetData() {
  OnStaticDataLoaded();
  // This modifier belongs to the system and not to a model, so rebuilding the list does not clear
  // it.
  modifyStoneReward.ClearModifiers();
}

// Fills the models that already exist; with an empty list every entry would be skipped.
void ResearchSystem::loadJson(const Json& json) { LoadByID(platform::json::Member(json, "researches"), researches); }

Json ResearchSystem::dumpJson() { return {{"researches", DumpEach(researches)}}; }

Json ResearchSystem::JSONForResearchesModifier() const { return DumpModifiersOfBought(researches); }
