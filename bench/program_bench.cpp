// The program as a whole, on the real clock: how soon it is ready, and how little it does while minimised.

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "app/application.h"
#include "driver/driver.h"
#include "driver/real_window.h"
#include "engine/drawing/screen.h"
#include "engine/world.h"
#include "platform/desktop.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "support/figures.h"
#include "support/own_process.h"
#include "templates/catalogue.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using std::chrono::steady_clock;

namespace {

double SecondsSince(steady_clock::time_point begin) {
  return std::chrono::duration<double>(steady_clock::now() - begin).count();
}

/// Runs frames at the window's pace until the loading scene is left: for the story in a new game, else for play.
double SecondsToStart(const fs::path& dataFolder) {
  const auto begin = steady_clock::now();
  platform::Outbox desktop;
  app::Application application({.platform = {.dataFolder = dataFolder, .desktop = &desktop}});
  platform::preferences::Set("Key_HaveAcceptPrivacy", true);
  application.Start();
  while (SecondsSince(begin) < Driver::kPatienceSeconds) {
    const auto due = steady_clock::now() + steady_clock::duration(1s) / engine::screen::TargetFrameRate();
    application.Frame();
    if (engine::World::SceneName() != templates::FirstScene()) break;
    std::this_thread::sleep_until(due);
  }
  return SecondsSince(begin);
}

int LeaveLateGame(const fs::path& dataFolder) {
  Driver d({.dataDir = dataFolder, .now = "2020-01-06T12:00:00Z"});
  d.EnterGame(Driver::Fixture("late"));
  d.Run(1);
  return 0;
}

/// Of all the threads of a process.
double ProcessorSeconds(pid_t process) {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("the game has ended");
  }
  return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

double PercentOfACoreWhileMinimised(const fs::path& folder, const fs::path& dataFolder) {
  // On a desktop the key to the game's secrets is kept in the user's configuration, not in the data folder.
  fs::create_directories(folder / "home/orvalis");
  fs::copy(dataFolder / "secrets.key", folder / "home/orvalis");

  RealWindow game(folder, fmt::format("--data-dir '{}' >/dev/null", dataFolder.string()));
  std::this_thread::sleep_for(5s);
  // There is no window manager to ask, and this is what one does to a window that it minimises.
  Shell("xdotool windowunmap --sync " + game.Id());
  std::this_thread::sleep_for(2s);

  const auto begin = steady_clock::now();
  const double before = ProcessorSeconds(game.Process().Pid());
  std::this_thread::sleep_for(10s);
  return 100 * (ProcessorSeconds(game.Process().Pid()) - before) / SecondsSince(begin);
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("orvalis-bench-" + platform::random::SecureHex(8));
  bench::Figures figures("The program, with its embedded backend");
  const auto measureStart = [&](const char* what, const fs::path& dataFolder) {
    return bench::InOwnProcess([&] {
      figures.AtMost(what, SecondsToStart(dataFolder), 1, "s");
      return figures.ExitCode();
    });
  };

  int status = measureStart("The first start, on a new data folder", folder / "new");
  status |= bench::InOwnProcess([&] { return LeaveLateGame(folder / "used"); });
  status |= measureStart("Start to the play scene of a late game", folder / "used");
  figures.AtMost("Minimised, of one core", PercentOfACoreWhileMinimised(folder, folder / "used"), 1, "%");
  fs::remove_all(folder);
  return status | figures.ExitCode();
}
