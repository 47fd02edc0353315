#pragma once

#include <memory>

#include "engine/prefab.h"
#include "framework/dialog.h"
#include "framework/ui.h"

class MDAchievement;

namespace engine {
class Image;
}

/// One achievement, with a star for each stage that has been collected.
class AchievementCell final : public Tarnwell::SceneBehaviour {
 public:
  void BindData(std::shared_ptr<MDAchievement> model);
  void OnBtnCollect();

  std::shared_ptr<MDAchievement> achievement;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textProgress;
  engine::Ref<engine::Image> imgStar1, imgStar2, imgStar3, imgStar4, imgStar5, imgStar6;
  engine::Ref<engine::Button> btnCollect;
  engine::Ref<engine::Text> textAward;
  engine::Ref<engine::Image> imgComplete;

 protected:
  void OnInit() override;

 private:
  void RefreshUI();
};

class DlgAchievement final : public Tarnwell::Dialog {
 public:
  engine::Prefab prefabCell;
  engine::Ref<engine::Node> transContent;

 protected:
  void OnBegin() override;
};

/// Opens the achievements, and wears a badge while one of them can be collected.
class AchievementButton final : public OpenPrefabDlgButton {
 public:
  void OnEnable() override;

  float delay = 1;
};
