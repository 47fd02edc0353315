/*
 * Reads the command line into the application's options and runs the game in a window until it
 * ends. Bad usage is reported on the terminal alone, while a failure of the game itself also opens
 * a message window.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/application.h"
#include "engine/drawing/sprite.h"
#include "engine/window/main_loop.h"
#include "platform/device.h"

namespace {

// Differs from EXIT_FAILURE, so that a script can tell a bad command line from a game that failed.
constexpr int kUsageError = 2;

constexpr char kTitle[] = "Orvalis";

// The `try` spans the whole function, so the application has been destroyed, and has thereby quit,
// before the handler shows its message.
int Play(const app::Application::Options& options) try {
  app::Application application(options);
  engine::RunInWindow(application, kTitle, engine::Sprite::Load("icons/app"));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "orvalis: {}\n", error.what());
  // A player who started the game from the desktop sees no terminal.
  engine::ShowMessageWindow(kTitle, error.what());
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  app::Application::Options options;
  CLI::App commandLine("Orvalis, an idle game of space travel.", "orvalis");
  commandLine
      .add_option("--data-dir", options.platform.dataFolder,
                  "Where the game keeps its saves; $XDG_DATA_HOME/orvalis by default")
      ->type_name("DIR");
  commandLine.add_option("--server", options.server, "The backend to play on; by default one runs inside the game")
      ->type_name("URL|none");
  commandLine.add_option("--settings", options.platform.settingsFile, "A JSON file that overrides built-in settings")
      ->type_name("FILE");
  commandLine.add_option("--scene", options.scene, "A developer's scene to open after the boot")->type_name("NAME");
  commandLine.set_version_flag("--version", "Orvalis " + platform::device::AppVersion());

  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // `--help` and `--version` arrive here as exceptions. CLI::Success derives from
    // CLI::ParseError, so it must be caught first, or they would count as usage errors.
    return commandLine.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "orvalis: {} (--help lists the options)\n", error.what());
    return kUsageError;
  }
  return Play(options);
}
