#include "driver/driver.h"
#include "driver/real_window.h"
#include "engine/picture.h"
#include "platform/files.h"

namespace {

using testing::HasSubstr;

constexpr char kConsent[] = "DlgPrivacy/btnAccept";
// A control of the demo scene, and a part of the dialog that it opens.
constexpr char kButton[] = "DemoScene/OnButtonAlert";
constexpr char kDialogPart[] = "Dialog/ButtonConfirm";

constexpr glm::ivec2 kWindowSize{450, 900};

std::string Temp(const std::string& name) { return (test::TempFolder() / name).string(); }

/// How a part of the screen ought to look.
struct Sight {
  /// Finds out through the driver.
  Sight(Driver& driver, const char* target) {
    constexpr double kTimeToSettle = 1;
    driver.Until(target);
    driver.Run(kTimeToSettle);
    box = driver.Get(target).rect;
    picture = engine::CaptureScreen();
  }

  bool IsIn(const engine::Bitmap& screenshot) const {
    if (screenshot.size != picture.size) return false;
    int alike = 0;
    const glm::ivec2 corner{box.x, box.y};
    const glm::ivec2 size{box.width, box.height};
    for (int y = corner.y; y < corner.y + size.y; ++y) {
      for (int x = corner.x; x < corner.x + size.x; ++x)
        alike += ColorDistance(screenshot.At(x, y), picture.At(x, y)) < 16;
    }
    return alike > 0.95 * size.x * size.y;  // Stars may be passing behind its corners.
  }

  ShownNode::Box box;
  engine::Bitmap picture;
};

TEST(Program, AClickInTheRealWindowOpensADialogAndSigtermEndsTheGameCleanly) {
  Driver driver({.width = kWindowSize.x, .height = kWindowSize.y});
  const Sight consent(driver, kConsent);
  driver.LoadScene("DemoScene");
  const Sight button(driver, kButton);
  driver.Tap(kButton);
  const Sight dialog(driver, kDialogPart);

  RealWindow game(test::TempFolder(), "--scene DemoScene");
  const std::string& window = game.Id();
  Shell(fmt::format("xdotool windowsize {} {} {}", window, kWindowSize.x, kWindowSize.y));

  const auto shows = [&](const Sight& sight) {
    const auto screenshot =
        engine::Bitmap::Decode(Shell("xwd -silent -id " + window + " | convert xwd:- png:-").output);
    return screenshot && sight.IsIn(*screenshot);
  };
  const auto click = [&](const Sight& sight) {
    Shell(fmt::format("xdotool mousemove --window {} {:.0f} {:.0f} click 1", window, sight.box.x + sight.box.width / 2,
                      sight.box.y + sight.box.height / 2));
  };
  ASSERT_TRUE(Eventually([&] { return shows(consent); }));
  click(consent);
  ASSERT_TRUE(Eventually([&] { return shows(button); }));
  EXPECT_FALSE(shows(dialog));
  click(button);
  EXPECT_TRUE(Eventually([&] { return shows(dialog); }));

  EXPECT_EQ(game.Process().Stop(), 0);
}

TEST(Program, WhatKeepsItFromStartingIsOneClearLineAndAFailure) {
  platform::WriteFile(Temp("file"), "");
  const std::pair<std::string, const char*> cases[] = {
      {"--fly-faster", "--fly-faster"},
      {fmt::format("--data-dir '{}'", Temp("file/below")), "cannot be used"},
      {fmt::format("--data-dir '{}'", test::DataFolder().string()), "already running"},
      {fmt::format("--data-dir '{}' --settings '{}'", Temp("new"), Temp("absent.json")), "absent.json"},
      {fmt::format("--data-dir '{}'", Temp("new")), "no display"},
  };
  for (const auto& [arguments, expected] : cases) {
    const Outcome outcome =
        Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + GameCommand(arguments) + " 2>&1");
    EXPECT_GT(outcome.status, 0) << arguments;
    EXPECT_THAT(outcome.output, HasSubstr(expected));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

}  // namespace
