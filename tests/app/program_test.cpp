/*
 * Runs the real game as a process of its own and judges it from outside: by the pixels of its
 * window, its output, its exit status and the clipboard. For the window tests a Driver first walks
 * through the same screens within the test and records each target as a Sight. A Window then takes
 * screenshots of the running game, compares them with those sights and clicks where the driver
 * found the target. The sights therefore have to be taken first, and at the window's size.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <sstream>

#include "data/global.h"
#include "driver/driver.h"
#include "driver/real_window.h"
#include "engine/picture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

using testing::HasSubstr;

constexpr char kConsent[] = "DlgPrivacy/btnAccept";
constexpr char kPrivacyLink[] = "DlgPrivacy/btnPrivacy";
// A control of the demo scene, and a part of the dialog that it opens.
constexpr char kButton[] = "DemoScene/OnButtonAlert";
constexpr char kDialogPart[] = "Dialog/ButtonConfirm";

// Shared by the driver and the real window, since IsIn() turns down a screenshot of another size
// and Click() uses the driver's coordinates unscaled.
constexpr glm::ivec2 kWindowSize{450, 900};

std::string Temp(const std::string& name) { return (test::TempFolder() / name).string(); }

/// How a part of the screen ought to look.
struct Sight {
  /// Finds out through the driver. Given the screen `without` the target, only the pixels that the target changes
  /// count, so that a target that looks much like what is behind it is still told apart.
  Sight(Driver& driver, const char* target, const engine::Bitmap* without = nullptr) {
    constexpr double kTimeToSettle = 1;
    // Well above the 16 that IsIn() tolerates, so a screenshot that equals `without` matches at
    // none of the telling pixels.
    constexpr int kChange = 48;
    driver.Until(target);
    driver.Run(kTimeToSettle);
    box = driver.Get(target).rect;
    picture = engine::CaptureScreen();
    const glm::ivec2 corner{box.x, box.y};
    const glm::ivec2 size{box.width, box.height};
    for (int y = corner.y; y < corner.y + size.y; ++y) {
      for (int x = corner.x; x < corner.x + size.x; ++x) {
        if (!without || ColorDistance(without->At(x, y), picture.At(x, y)) >= kChange) telling.push_back({x, y});
      }
    }
  }

  bool IsIn(const engine::Bitmap& screenshot) const {
    // Another size counts as not shown, so that a polling caller tries again; it also keeps the
    // recorded coordinates within the screenshot.
    if (screenshot.size != picture.size) return false;
    const auto alike = std::ranges::count_if(
        telling, [&](glm::ivec2 at) { return ColorDistance(screenshot.At(at.x, at.y), picture.At(at.x, at.y)) < 16; });
    // Of 100 telling pixels at least 96 have to match. With no telling pixels the comparison is 0
    // > 0, so a target that changed nothing is not found anywhere.
    return alike > 0.95 * static_cast<double>(telling.size());  // Stars may be passing behind its corners.
  }

  ShownNode::Box box;
  engine::Bitmap picture;
  std::vector<glm::ivec2> telling;
};

/// The game's window, at the driver's size.
class Window {
 public:
  explicit Window(RealWindow& game) : id_(game.Id()) {
    // The command does not wait for the new size to take effect, so an early screenshot may still
    // have the old one.
    Shell(fmt::format("xdotool windowsize {} {} {}", id_, kWindowSize.x, kWindowSize.y));
  }

  bool Shows(const Sight& sight) const {
    // A capture that cannot be decoded counts as not shown rather than as an error.
    const auto screenshot = engine::Bitmap::Decode(Shell("xwd -silent -id " + id_ + " | convert xwd:- png:-").output);
    return screenshot && sight.IsIn(*screenshot);
  }

  void Click(const Sight& sight) const {
    Shell(fmt::format("xdotool mousemove --window {} {:.0f} {:.0f} click 1", id_, sight.box.x + sight.box.width / 2,
                      sight.box.y + sight.box.height / 2));
  }

 private:
  std::string id_;
};

TEST(Program, AClickInTheRealWindowOpensADialogAndSigtermEndsTheGameCleanly) {
  Driver driver({.width = kWindowSize.x, .height = kWindowSize.y});
  const Sight consent(driver, kConsent);
  driver.LoadScene("DemoScene");
  const Sight button(driver, kButton);
  driver.Tap(kButton);
  const Sight dialog(driver, kDialogPart);

  RealWindow game(test::TempFolder(), "--scene DemoScene");
  const Window window(game);
  const auto shows = [&](const Sight& sight) { return window.Shows(sight); };
  const auto click = [&](const Sight& sight) { window.Click(sight); };
  ASSERT_TRUE(Eventually([&] { return shows(consent); }));
  click(consent);
  ASSERT_TRUE(Eventually([&] { return shows(button); }));
  // Without this, a sight that matched the bare scene as well would make the check after the click
  // meaningless.
  EXPECT_FALSE(shows(dialog));
  click(button);
  EXPECT_TRUE(Eventually([&] { return shows(dialog); }));

  // A process that the signal itself had killed would not give zero.
  EXPECT_EQ(game.Process().Stop(), 0);
}

TEST(Program, ALinkIsCopiedWithATipWhenTheDesktopHasNoOpenerOrItsOpenerFails) {
  Driver driver({.width = kWindowSize.x, .height = kWindowSize.y});
  const Sight link(driver, kPrivacyLink);
  const engine::Bitmap withoutTip = engine::CaptureScreen();
  // The tip comes only when a link cannot be opened, so the driver has to refuse it before the tap
  // for there to be a tip to record.
  driver.RefuseLinks();
  driver.Tap(kPrivacyLink);
  const Sight tip(driver, "Tips", &withoutTip);
  const std::string url = Global::PRIVACY_LINK;

  struct Opener {
    const char* name;
    /// How the opener on the game's PATH ends after it has been handed the link; null for none on the PATH.
    const char* ending;
    bool opens;
  };
  for (const auto& [name, ending, opens] :
       {Opener{"Missing", nullptr, false}, Opener{"Failing", "exit 1", false}, Opener{"Working", "exit 0", true}}) {
    SCOPED_TRACE(name);
    const std::filesystem::path folder = test::TempFolder() / name;
    const std::filesystem::path handed = folder / "handed";
    std::filesystem::create_directories(folder / "bin");
    if (ending) {
      const std::filesystem::path opener = folder / "bin" / "xdg-open";
      // The script writes its argument without a line break, so that the file can be compared with
      // the link as it is, and then ends as the case says.
      platform::WriteFile(opener, fmt::format("#!/bin/sh\nprintf %s \"$1\" >'{}'\n{}\n", handed.string(), ending));
      chmod(opener.c_str(), 0755);
    }
    // PATH holds this folder alone, which hides an opener that the machine may have; the empty
    // `bin` of the first case thus means a desktop without one.
    RealWindow game(folder, "", fmt::format("PATH='{}'", (folder / "bin").string()));
    const Window window(game);
    ASSERT_TRUE(Eventually([&] { return window.Shows(link); }));
    window.Click(link);
    if (ending) {
      // Compares the contents instead of waiting for the file, because the shell creates it empty
      // before printf fills it.
      ASSERT_TRUE(Eventually([&] { return platform::ReadFile(handed) == url; }));
    }

    // Has to be asked while the game runs: under X11 the program that copied a text is the one
    // that hands it out.
    const auto clipboard = [] { return Shell("xclip -o -selection clipboard 2>/dev/null").output; };
    if (opens) {
      // A tip would come within a few frames of the opener's end, and stay for over a second.
      bool tipped = false;
      for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
           std::chrono::steady_clock::now() < end;) {
        tipped = tipped || window.Shows(tip);
      }
      EXPECT_FALSE(tipped);
      EXPECT_NE(clipboard(), url);
    } else {
      EXPECT_TRUE(Eventually([&] { return window.Shows(tip); }));
      EXPECT_EQ(clipboard(), url);
    }
    EXPECT_EQ(game.Process().Stop(), 0);
  }
}

/// A message window of the game's on the display, as `xdotool` takes it, or nothing.
std::string MessageWindow() {
  std::istringstream windows(Shell("xwininfo -root -children").output);
  for (std::string line; std::getline(windows, line);) {
    if (line.find("\"Orvalis\"") == std::string::npos) continue;
    // A line such as `0x1e00007 "Title": ...` yields `0x1e00007`, the part before the first quote.
    const std::string id = platform::Trim(line.substr(0, line.find('"')));
    // The title alone could belong to another window of the game, so the window type decides.
    if (Shell("xprop -id " + id + " _NET_WM_WINDOW_TYPE").output.ends_with("_DIALOG\n")) return id;
  }
  return "";
}

TEST(Program, AnUnusableDataFolderIsToldInAWindowTooBeforeTheGameEnds) {
  // A plain file cannot have anything below it, so `file/below` cannot become a folder.
  platform::WriteFile(Temp("file"), "");
  const std::string arguments = fmt::format("--data-dir '{}'", Temp("file/below"));
  const Outcome headless = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + GameCommand(arguments) + " 2>&1");
  ASSERT_THAT(headless.output, HasSubstr("cannot be used"));

  const VirtualDisplay display(test::TempFolder());
  const std::string told = Temp("told");
  Background game(fmt::format("{}{} 2>'{}'", display.GameEnvironment(), GameCommand(arguments), told));
  std::string window;
  // Also stops when the game ends, so that a missing window fails at once instead of after the
  // full wait.
  ASSERT_TRUE(Eventually([&] { return !(window = MessageWindow()).empty() || game.HasEnded(); }));
  ASSERT_FALSE(window.empty()) << "the game has ended without a window";
  EXPECT_EQ(platform::ReadFile(told), headless.output);
  // The game waits for its window to be dismissed, which the Return key then does.
  EXPECT_FALSE(game.HasEnded());

  Shell("xdotool key --window " + window + " Return 2>/dev/null");
  ASSERT_TRUE(Eventually([&] { return game.HasEnded(); }));
  const int status = game.Stop();
  // The status is in the form that wait() gives, so it has to be a normal exit before its code can
  // be compared with that of the headless run.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), headless.status);
}

TEST(Program, WhatKeepsItFromStartingIsOneClearLineAndAFailure) {
  platform::WriteFile(Temp("file"), "");
  // None of these runs has a display, so each row but the last also shows that its complaint comes
  // before a display is needed. The last has nothing else amiss.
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
