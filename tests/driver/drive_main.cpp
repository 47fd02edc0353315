/*
 * Reads the options, builds one driver with a command shell on top, and answers standard input
 * line by line on standard output. The loop ends at a quit command or at the end of the input, and
 * the driver's destructor then closes the app. A failed command is just another answer; the exit
 * status is 1 when an exception escapes the shell, as from building the driver with a malformed
 * start time.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "driver/command_shell.h"
#include "driver/driver.h"

int main(int argc, char** argv) {
  Driver::Options options;
  std::vector<int> size = {options.width, options.height};

  CLI::App commandLine("Plays Orvalis without a window: one command a line in, one line of JSON out.");
  commandLine.add_option("--data-dir", options.dataDir, "Where the game keeps its data")->required();
  commandLine.add_option("--server", options.server, "The backend's URL, or 'none'; embedded by default");
  commandLine.add_option("--settings", options.settings, "A JSON file that overrides the built-in settings");
  commandLine.add_option("--seed", options.seed, "Seeds the game's chance")->capture_default_str();
  commandLine.add_option("--now", options.now, "When the virtual clock starts")->capture_default_str();
  commandLine.add_option("--size", size, "The screen in pixels, as 750x1334")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(16, 8192));
  commandLine
      .add_option("--most-waiting", options.mostWaitingSeconds,
                  "Fails a command once its frames have waited this many real seconds in all for answers (0: never)")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  CLI11_PARSE(commandLine, argc, argv);
  options.width = size[0];
  options.height = size[1];

  try {
    Driver driver(options);
    CommandShell shell(driver);
    // HasQuit is tested before the read, so a quit does not block waiting for one more line.
    for (std::string line; !shell.HasQuit() && std::getline(std::cin, line);) {
      // The flush of endl matters: a program at the other end waits for this answer before it
      // sends its next command.
      std::cout << platform::json::Print(shell.Execute(line)) << std::endl;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvalis-drive: {}\n", error.what());
    return 1;
  }
  return 0;
}
