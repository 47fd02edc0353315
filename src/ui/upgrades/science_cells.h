#pragma once

#include <memory>

#include "ui/upgrades/upgrade_cell.h"

class MDBuilding;
class MDResearch;

/// A building's row, with the Science that it produces.
class UIBuildingCell final : public UpgradeCell {
 public:
  UIBuildingCell() : UpgradeCell(TutStep::TUT_FIRST_BUILDING, "TEXT_BUILDING_BUTTON_UNLOCK") {}

  void OnNotifyBuildingModifyChanged() { RefreshUI(); }

  std::shared_ptr<MDBuilding> mdBuilding;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textProduce;

 private:
  void OnInit() override;
  Upgradable* Item() const override;
  void ShowItem() override;
  bool IsLessonItem() const override;
};

/// A research's row, with the level that its building allows.
class UIResearchCell final : public UpgradeCell {
 public:
  UIResearchCell() : UpgradeCell(TutStep::TUT_FIRST_RESEARCH, {}) {}

  int ResearchID() const;
  int BuildingID() const;
  void OnNotifyResearchModifierChanged() { RefreshUI(); }

  std::shared_ptr<MDResearch> mdResearch;
  engine::Ref<engine::Text> textDesc;

 private:
  void OnInit() override;
  Upgradable* Item() const override;
  void ShowItem() override;
  void ShowLevel() override;
  bool IsLessonItem() const override;
};

/// A row whose button is lit while any research can be bought. The button does nothing, so no list shows the row.
class UIResearchBuyAllCell final : public Tarnwell::SceneBehaviour {
 public:
  void OnBtnBuy() {}

  void Update() override;

  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Button> btnBuy;

 private:
  void OnBegin() override { Update(); }
};
