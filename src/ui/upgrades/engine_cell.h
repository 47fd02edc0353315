#pragma once

#include <any>
#include <memory>

#include "engine/prefab.h"
#include "framework/dialog.h"
#include "ui/upgrades/upgrade_cell.h"

class MDEngine;

/// The factor that pops up on an engine's row at a milestone.
class UIEngineBoost final : public Tarnwell::SceneBehaviour {
 public:
  static constexpr const char* kBoostState = "EngineBoost";

  void PlayAniBoost(double boost);

  engine::Ref<engine::Text> textBoost;
};

/// An engine's row: what it adds to the speed and the income, and the way to its next milestone.
class UIEngineCell final : public UpgradeCell {
 public:
  UIEngineCell() : UpgradeCell(TutStep::TUT_FIRST_ENGINE, "TEXT_ENGINE_BUTTON_UNLOCK") {}

  void BindData(std::shared_ptr<MDEngine> shown);
  void OnBtnInfo();
  void OnNotifyEngineModifyChanged() { RefreshUI(); }
  void OnNotifyEngineGetBoost(const std::any& obj);

  std::shared_ptr<MDEngine> mdEngine;
  engine::Prefab prefabEngineInfo;
  engine::Ref<engine::Image> imgBoostProgress;
  engine::Ref<engine::Text> textSpeed;
  engine::Ref<engine::Text> textSC;
  engine::Ref<UIEngineBoost> engineBoost;

 private:
  void OnInit() override;
  Upgradable* Item() const override;
  void ShowItem() override;
  bool IsLessonItem() const override;
};

/// An engine in detail, with its own next milestone and the next one of all engines together.
class UIEngineInfo final : public Tarnwell::Dialog {
 public:
  void BindData(std::shared_ptr<MDEngine> shown);
  void UpdateUI();

  void OnDestroy() override;

  engine::Ref<engine::Text> textTitleName;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textStory;
  engine::Ref<engine::Text> textSpeed;
  engine::Ref<engine::Text> textSC;
  engine::Ref<engine::Text> textNextBoostLevel;
  engine::Ref<engine::Text> textSingleBoostDesc;
  engine::Ref<engine::Text> textSingleBoostAward;
  engine::Ref<engine::Image> imgSingleBoostProgress;
  engine::Ref<engine::Text> textProgress;
  engine::Ref<engine::Text> textAllBoostDesc;
  engine::Ref<engine::Text> textAllBoostAward;
  engine::Ref<engine::Image> imgAllBoostProgress;

 private:
  void OnInit() override;
  void ShowSingleBoost();
  void ShowAllBoost();

  std::shared_ptr<MDEngine> _engine;
};
