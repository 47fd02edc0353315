#pragma once

#include "scene/flow/base_scene.h"

/// A developer's scene with a button for each stock dialog.
class DemoScene final : public BaseScene {
 public:
  void OnButtonTips();
  void OnButtonConfirm();
  void OnButtonAlert();
  void OnButtonFeedback();
  void OnButtonIndicator();
};
