#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "ui/upgrades/engine_cell.h"
#include "ui/upgrades/science_cells.h"
#include "ui/upgrades/skill_cell.h"

/// A list that builds its cells on its first frame and keeps them.
template <class Cell>
class UpgradeList : public Tarnwell::SceneBehaviour {
 public:
  virtual void InitList() = 0;

  engine::Prefab prefabCell;
  engine::Ref<engine::Node> transContent;
  std::vector<engine::Ref<Cell>> allCells;

 protected:
  void OnBegin() override { InitList(); }

  Cell& AddCell(bool shown) {
    Cell& cell = prefabCell.Instantiate<Cell>(*transContent);
    cell.node().SetActive(shown);
    return *allCells.emplace_back(cell);
  }
};

/// A list that shows its rows up to one past the last that the player owns.
template <class Cell>
class RevealingList : public UpgradeList<Cell> {
 public:
  void CheckActiveCell() {
    const int last = static_cast<int>(this->allCells.size()) - 1;
    for (int row = _activeIndex + 1; row <= last; ++row) {
      if (IsOwned(*this->allCells[row])) _activeIndex = row;
    }
    while (rowsShown_ <= std::min(_activeIndex + 1, last)) this->allCells[rowsShown_++]->node().SetActive(true);
  }

  void Update() override { CheckActiveCell(); }

 private:
  virtual bool IsOwned(const Cell& cell) const = 0;

  /// The last row that has been seen owned.
  int _activeIndex = -1;
  int rowsShown_ = 0;
};

class UIEngineList final : public RevealingList<UIEngineCell> {
 public:
  void InitList() override;
  void AddCellByEngine(std::shared_ptr<MDEngine> shown);
  void OnNotifyEnginesSkillBoostChanged();

 private:
  void OnInit() override;
  bool IsOwned(const UIEngineCell& cell) const override;
};

class UIBuildingList final : public RevealingList<UIBuildingCell> {
 public:
  void InitList() override;
  void AddCellByBuilding(std::shared_ptr<MDBuilding> building);

 private:
  bool IsOwned(const UIBuildingCell& cell) const override;
};

/// Shows the researches of the buildings that are unlocked.
class UIResearchList final : public UpgradeList<UIResearchCell> {
 public:
  void InitList() override;
  void AddCellByResearch(std::shared_ptr<MDResearch> research);
  void OnNotifyBuildingUnlock(const std::any& obj);

 private:
  void OnInit() override;
};

/// The skills, and below them the way back to Earth.
class UISkillList final : public UpgradeList<UISkillCell> {
 public:
  void InitList() override;
  void AddCellBySkill(GOSkill& skill) { AddCell(true).BindData(skill); }

  engine::Prefab prefabReturnEarthCell;
};
