#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "driver/child_process.h"
#include "driver/driver.h"
#include "engine/picture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

using testing::HasSubstr;

constexpr char kConsent[] = "DlgPrivacy/btnAccept";
// A control of the demo scene, and a part of the dialog that it opens.
constexpr char kButton[] = "DemoScene/OnButtonAlert";
constexpr char kDialogPart[] = "Dialog/ButtonConfirm";

constexpr glm::ivec2 kWindowSize{450, 900};

struct Outcome {
  int status = -1;
  std::string output;
};

/// Runs a shell command to its end.
Outcome Shell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  return outcome;
}

/// A command that runs in the background until it is stopped or this ends.
class Background {
 public:
  explicit Background(const std::string& command) : pid_(SpawnProcess("/bin/sh", {"-c", "exec " + command})) {}
  ~Background() { Stop(); }

  /// Sends SIGTERM and gives the status that the process ended with.
  int Stop() {
    if (pid_ > 0 && kill(pid_, SIGTERM) == 0) waitpid(pid_, &status_, 0);
    pid_ = 0;
    return status_;
  }

 private:
  pid_t pid_;
  int status_ = -1;
};

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

std::string Game(const std::string& arguments) {
  return fmt::format("'{}' {}", (ThisProgram().parent_path() / "orvalis").string(), arguments);
}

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

  const Background xvfb(
      fmt::format("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 800x1000x24 >'{}'", Temp("display")));
  const auto display = [] { return platform::ReadFile(Temp("display")).value_or(""); };
  ASSERT_TRUE(Eventually([&] { return display().ends_with('\n'); }));
  setenv("DISPLAY", (":" + platform::Trim(display())).c_str(), 1);

  // The game is kept from the user's speakers and keyring. Graphics drivers leak by design.
  Background game("env SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS=detect_leaks=0 " +
                  fmt::format("XDG_CONFIG_HOME='{0}' XDG_DATA_HOME='{0}' XDG_STATE_HOME='{0}' ", Temp("home")) +
                  Game("--scene DemoScene"));
  std::string window;
  ASSERT_TRUE(Eventually([&] {
    window = platform::Trim(Shell("xdotool search --onlyvisible --name '^Orvalis$'").output);
    return !window.empty();
  }));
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

  EXPECT_EQ(game.Stop(), 0);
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
    const Outcome outcome = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Game(arguments) + " 2>&1");
    EXPECT_GT(outcome.status, 0) << arguments;
    EXPECT_THAT(outcome.output, HasSubstr(expected));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

}  // namespace
