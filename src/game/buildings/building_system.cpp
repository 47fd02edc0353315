/*
 * Makes one building for each table row and turns their combined output into Science, bit by bit
 * through OnUpdate or in one sum for time away. Level 0 means locked: such a building still
 * reports a price and a preview of its output, but TotalProduce leaves it out.
 */
#include "game/buildings/building_system.h"

#include <algorithm>

#include "data/config.h"
#include "data/progression_tables.h"
#include "framework/notification_center.h"
#include "game/game.h"
#include "game/player.h"
#include "game/save_fields.h"
#include "platform/json.h"

MDBuilding::MDBuilding(const SDBuilding* row) : _model(row) {
  canMultiUpgrade = false;
  base_cost = row->costBase;
  cost_inc = row->costInc;
}

int MDBuilding::id() const { return _model->id; }

std::string MDBuilding::Name() const { return _model->Name(); }

std::string MDBuilding::Desc() const { return _model->Desc(); }

double MDBuilding::ProduceWithoutSkill() const {
  return GrownByLevel(_model->produce, _model->produceInc) * modifyAlien * modifyResearch;
}

double MDBuilding::Produce() const {
  // The skill boost counts from level 1 on, so the preview of a locked building leaves it out.
  return level > 0 ? ProduceWithoutSkill() * modifySkillBoost : ProduceWithoutSkill();
}

// The unlock price is taken as it stands, without modifyCost.
double MDBuilding::Cost() const { return level == 0 ? _model->unlockPrice : Upgradable::Cost(); }

bool MDBuilding::Upgrade() {
  if (!Upgradable::Upgrade()) return false;
  // The level has already risen here, so 1 means that this purchase was the unlock.
  NotificationCenter::PostEvent(level == 1 ? Notify_BuildingUnlock : Notify_BuildingUpgrade, this);
  return true;
}

Json MDBuilding::JSONForModifier() const {
  return {
      {"alien", modifyAlien.DumpJSON()},
      {"research", modifyResearch.DumpJSON()},
      {"skill", modifySkillBoost.DumpJSON()},
      {"cost", modifyCost.DumpJSON()},
  };
}

BuildingSystem::BuildingSystem() : SyncedSection(Config::KEY_D_BUILDING_SYS) {}

std::shared_ptr<MDBuilding> BuildingSystem::GetBuildingByID(int id) const { return ModelWithID(buildings, id); }

bool BuildingSystem::HaveCanUnlockBuilding() const { return std::ranges::any_of(buildings, &MDBuilding::CanUnlock); }

void BuildingSystem::OnUpdate(float deltaTime) {
  Game::player->AddCurrency(Currency::Science, deltaTime * TotalProduce(), LogSource::DEBUG);
}

double BuildingSystem::TotalProduce() const {
  double total = 0;
  for (const auto& building : buildings) {
    if (building->level > 0) total += building->Produce();
  }
  return total;
}

double BuildingSystem::CalcOfflineIncome(double time) const {
  // The rate at the time of the call, skill boosts included, is applied to the whole absence: 5 a
  // second over 3600 seconds at a modifier of 1.2 give 21600.
  return TotalProduce() * time * modifierOfflineSceneceRate;
}

double BuildingSystem::AddOfflineIncome(double time) {
  const double science = CalcOfflineIncome(time);
  Game::player->AddCurrency(Currency::Science, science, LogSource::DEBUG);
  return science;
}

void BuildingSystem::OnStaticDataLoaded() {
  buildings.clear();
  for (const SDBuilding* row : Game::buildingDataManager.objects)
    buildings.push_back(std::make_shared<MDBuilding>(row));
}

void BuildingSystem::ResetData() {
  OnStaticDataLoaded();
  // New buildings bring fresh modifiers of their own, but the offline rate belongs to the system
  // and would keep its bonuses unless cleared here.
  modifierOfflineSceneceRate.ClearModifiers();
}

void BuildingSystem::loadJson(const Json& json) { LoadByID(platform::json::Member(json, "buildings"), buildings); }

Json BuildingSystem::dumpJson() { return {{"buildings", DumpEach(buildings)}}; }

Json BuildingSystem::JSONForBuildingsModifier() const { return DumpModifiersOfBought(buildings); }
