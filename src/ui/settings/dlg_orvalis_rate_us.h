#pragma once

#include "framework/dialog.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Asks for one to five stars. Four or five lead to the rating page, and fewer to a mail to support.
class DlgOrvalisRateUs final : public Tarnwell::Dialog {
 public:
  /// Whether the game or the player opened it. Only the game's own prompts stop after being closed too often.
  enum class Source { Auto = 0, Setting = 1 };

  static constexpr const char* KeyCloseRateUsTimes = "KeyCloseRateUsTimes";

  void OnBtnStar(int stars);
  void OnBtnRate();
  void OnBtnFeedback();
  void OnButtonClose() override;

  engine::Ref<engine::Image> imgStar1, imgStar2, imgStar3, imgStar4, imgStar5;
  engine::Ref<engine::Button> btnFeedback;
  engine::Ref<engine::Button> btnRate;
  Source source = Source::Auto;

 protected:
  void OnBegin() override;

 private:
  int _closeTimes = 0;
};
