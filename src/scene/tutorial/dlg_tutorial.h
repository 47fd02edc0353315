#pragma once

#include <string_view>

#include "framework/dialog.h"
#include "scene/tutorial/tut_step.h"

/// One illustrated tip of the tutorial. After a moment to read it, a tap anywhere sends it away.
class DlgTutorial final : public Tarnwell::Dialog {
 public:
  /// The lesson whose tip is on screen; `TUT_FINISH` when there is none.
  static inline TutStep Step = TutStep::TUT_FINISH;

  void SetTips(std::string_view text);
  void Close() override;
  void OnDestroy() override;

  engine::Ref<engine::Text> textTips;
  engine::Ref<engine::Text> textTapContinue;
  float delayCanTouchClose = 1;

 protected:
  void OnBegin() override;

 private:
  void SetTouchClose();
};
