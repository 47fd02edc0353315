#pragma once

#include "engine/drawing/sprite.h"
#include "framework/dialog.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Shows the current task and pays its reward. Closes itself when the chain of tasks ends.
class DlgTaskProgress final : public Tarnwell::Dialog {
 public:
  void OnBtnCollect();

  engine::Ref<engine::Image> imgIcon;
  engine::Sprite sprSC;
  engine::Sprite sprHC;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textRewardAmount;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Text> textProgress;
  engine::Ref<engine::Button> btnCollect;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void RefreshUI();
};

/// The main screen's task button, with a ring that fills as the task is done.
class ButtonTask final : public Tarnwell::SceneBehaviour {
 public:
  void RefreshUI();
  void OnEnable() override;

  engine::Ref<engine::Image> imgBG;
  engine::Ref<engine::Image> imgMask;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Image> imgProgressDone;
  engine::Sprite sprBtnNormal;
  engine::Sprite sprBtnDone;
  float delay = 0.2f;
};
