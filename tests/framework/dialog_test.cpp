/*
 * Opens dialogs in a loaded demo scene and checks how they answer taps, the back key and one
 * another. The fixture builds a driver without a server and loads the scene before each body. The
 * tests then call UI directly and let the game move on with RunFrames or Run, which takes seconds.
 * A returned handle turns false once its dialog is gone.
 */
#include "driver/driver.h"
#include "engine/drawing/text.h"
#include "engine/widgets/input_field.h"
#include "framework/small_components.h"
#include "framework/ui.h"
#include "support/test_support.h"
#include "templates/kit/kit.h"

namespace {

using Tarnwell::UI;

class Dialogs : public testing::Test {
 protected:
  void SetUp() override { d.LoadScene("DemoScene"); }

  Driver d{{.server = "none"}};
};

TEST_F(Dialogs, ATapOutsideClosesOnlyOnceTheDialogHasOpened) {
  const auto alert = UI::ShowAlert("hello");
  d.RunFrames();
  d.Tap(5, 5);
  d.Run(1);
  ASSERT_TRUE(alert);
  // The first tap came while the dialog was still opening and had to be ignored; the same tap one
  // second later closes it.
  d.Tap(5, 5);
  d.Run(1);
  EXPECT_FALSE(alert);
}

TEST_F(Dialogs, ADoubleTapConfirmsOnce) {
  int confirmed = 0;
  UI::ShowConfirm("sure?")->actionConfirm = [&] { ++confirmed; };
  d.Run(1);
  const auto button = d.Get("Dialog/ButtonConfirm").rect;
  d.Tap(button.x + 20, button.y + 20);
  // No time passes between the taps, so this one lands before the dialog has gone and must not
  // confirm again.
  d.Tap(button.x + 20, button.y + 20);
  d.Gone("Dialog");
  EXPECT_EQ(confirmed, 1);
}

TEST_F(Dialogs, TheBackKeyTakesTheTopLivingDialogIfItAllowsThat) {
  const auto stubborn = UI::ShowAlert("bottom");
  stubborn->canUseBackClose = false;
  const auto middle = UI::ShowAlert("middle");
  const auto top = UI::ShowAlert("top");
  d.Run(1);
  top->DestroyGameObject();

  // The destroyed top dialog is passed over and middle closes. No frame runs before the second
  // call, which must skip middle too and stop at stubborn.
  EXPECT_TRUE(UI::TryCloseTopSideDialog());
  EXPECT_FALSE(UI::TryCloseTopSideDialog());
  d.Run(1);
  EXPECT_FALSE(middle);
  EXPECT_TRUE(stubborn);
}

TEST_F(Dialogs, AnAlertForAScreenThatIsHiddenByNowIsStillShown) {
  engine::Node& hidden = UI::DefaultCanvas()->AddChild("hidden").SetActive(false);
  UI::ShowAlert("too late", &hidden);
  d.Run(1);
  EXPECT_EQ(d.Text("Dialog/TextContent"), "too late");
}

TEST_F(Dialogs, TheIndicatorStaysAboveLaterDialogs) {
  const auto indicator = UI::ShowIndicator();
  const auto alert = UI::ShowAlert("later");
  d.RunFrames();
  EXPECT_GT(indicator->node().SiblingIndex(), alert->node().SiblingIndex());
}

TEST_F(Dialogs, ANameFieldDropsPunctuationAndARollingNumberEndsExactly) {
  const kit::Box canvas(*UI::DefaultCanvas());
  const auto name = canvas.Input("name", "");
  name.Add<InputFieldName>();
  name->SetValue("Dr. Ærø 星!");
  EXPECT_EQ(name->Value(), "DrÆrø星");

  const auto label = canvas.Label("count");
  auto& rolling = label.Add<Tarnwell::NumberRolling>();
  int finished = 0;
  rolling.endNumber = 100;
  rolling.format = "{0:0}";
  rolling.OnFinished = [&] { ++finished; };
  rolling.Run();
  // An even climb from 0 to 100 over one second shows 40 here. The next run goes far past the end,
  // yet must neither overshoot nor finish twice.
  d.Run(0.4);
  EXPECT_EQ(label->text(), "40");
  d.Run(2);
  EXPECT_EQ(label->text(), "100");
  EXPECT_EQ(finished, 1);
}

}  // namespace
