/*
 * Picks a language in one process, kills it, and expects a second process on the same folder to
 * show the same button text.
 */
#include "driver/driver_process.h"
#include "support/test_support.h"

namespace {

TEST(LanguageScenario, AChosenLanguageShowsAtOnceAndSurvivesACrash) {
  const std::filesystem::path folder = test::TempFolder() / "player";
  const std::string label = "DemoScene/ButtonLanguage";

  DriverProcess first(folder);
  first.Do(R"(pref Key_CurLanguage "English")");
  first.Do("scene DemoScene");
  const std::string english = first.Text(label);
  first.Do("tap " + label);
  first.Do("tap SelectLanguageCell[1]/OnBtnClick");
  const std::string chosen = first.Text(label);
  // Without this, a tap that changed nothing would still pass the last check.
  EXPECT_NE(chosen, english);
  // No quit comes first, so the choice must be stored by now.
  first.Kill();

  DriverProcess second(folder);
  second.Do("scene DemoScene");
  EXPECT_EQ(second.Text(label), chosen);
  second.Quit();
}

}  // namespace
