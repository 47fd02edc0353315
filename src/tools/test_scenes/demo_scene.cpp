/*
 * Each button opens one stock dialog with fixed text.
 */
#include "tools/test_scenes/demo_scene.h"

#include "framework/game.h"
#include "framework/ui.h"
#include "services/feedback/feedback.h"

using Tarnwell::UI;

void DemoScene::OnButtonTips() { UI::ShowTips("this is a test tips"); }

void DemoScene::OnButtonConfirm() {
  const auto confirm = UI::ShowConfirm("this is a test confirm");
  confirm->actionConfirm = [] { UI::ShowTips("confirm button tapped"); };
  confirm->actionCancel = [] { UI::ShowTips("confirm cacnel tapped"); };
}

void DemoScene::OnButtonAlert() { UI::ShowAlert("this is a alert"); }

void DemoScene::OnButtonFeedback() { Tarnwell::Game::feedbackManager->showFeedbackDialog(); }

void DemoScene::OnButtonIndicator() {
  // The capture is evaluated before Invoke is called, so the indicator shows at once and only its
  // closing waits for the delay.
  Invoke(3, [indicator = UI::ShowIndicator()] {
    if (indicator) indicator->Close();
  });
}
