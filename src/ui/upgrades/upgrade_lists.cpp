/*
 * Builds the rows of the four upgrade lists from the game's engines, buildings, researches and
 * skills. Engine and building rows start hidden and CheckActiveCell reveals them, research rows
 * follow their building, and skill rows are shown from the start.
 */
#include "ui/upgrades/upgrade_lists.h"

#include <utility>

#include "game/buildings/building_system.h"
#include "game/game.h"
#include "game/research/research_system.h"
#include "game/ship/ship.h"
#include "scene/skills/go_skill_runner.h"

void UIEngineList::OnInit() {
  ListenWhileAlive(Ship::Notify_EnginesSkillBoostChanged, [this] { OnNotifyEnginesSkillBoostChanged(); });
}

void UIEngineList::InitList() {
  for (const auto& each : Game::ship->engines) AddCellByEngine(each);
  // With the first two of five engines owned, the last owned row is 1, so rows 0 to 2 are shown.
  // With none owned, only row 0 is.
  CheckActiveCell();
}

void UIEngineList::AddCellByEngine(std::shared_ptr<MDEngine> shown) { AddCell(false).BindData(std::move(shown)); }

void UIEngineList::OnNotifyEnginesSkillBoostChanged() {
  for (const auto& cell : allCells) {
    // Rows skipped here redraw in OnEnable when they are next shown.
    if (cell->IsRunning()) cell->RefreshUI();
  }
}

bool UIEngineList::IsOwned(const UIEngineCell& cell) const { return cell.mdEngine->level > 0; }

void UIBuildingList::InitList() {
  for (const auto& building : Game::buildingSys->buildings) AddCellByBuilding(building);
  CheckActiveCell();
}

void UIBuildingList::AddCellByBuilding(std::shared_ptr<MDBuilding> building) {
  UIBuildingCell& cell = AddCell(false);
  // The model has to be in place before RefreshUI, which does nothing without one.
  cell.mdBuilding = std::move(building);
  cell.RefreshUI();
}

bool UIBuildingList::IsOwned(const UIBuildingCell& cell) const { return cell.mdBuilding->level > 0; }

void UIResearchList::OnInit() {
  // Tied to the list's life and not to its being shown, since a building can be unlocked while
  // another list is open.
  ListenWhileAlive(MDBuilding::Notify_BuildingUnlock, [this](const std::any& obj) { OnNotifyBuildingUnlock(obj); });
}

void UIResearchList::InitList() {
  for (const auto& research : Game::researchSys->researches) AddCellByResearch(research);
}

void UIResearchList::AddCellByResearch(std::shared_ptr<MDResearch> research) {
  // IsActive is read before the move below empties `research`.
  UIResearchCell& cell = AddCell(research->IsActive());
  cell.mdResearch = std::move(research);
  cell.RefreshUI();
}

void UIResearchList::OnNotifyBuildingUnlock(const std::any& obj) {
  const auto* building = std::any_cast<MDBuilding*>(&obj);
  if (!building) return;
  for (const auto& cell : allCells) {
    if (cell->BuildingID() == (*building)->id()) cell->node().SetActive(true);
  }
}

void UISkillList::InitList() {
  for (GOSkill* skill : Game::goSkillRunner->GetSkillsByGroup(SkillGroup::SkillList)) AddCellBySkill(*skill);
  // Added after the skills so that it comes below them. It is not in `allCells`.
  prefabReturnEarthCell.Instantiate(*transContent);
}
