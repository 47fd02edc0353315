/*
 * Starts the real game under a virtual X display and finds its window. `RealWindow` brings up the
 * display first, then the game, then polls `xdotool` for a window id. Programs that must keep
 * running are `Background` children, while short commands go through `Shell`.
 */
#include "driver/real_window.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "driver/child_process.h"
#include "driver/driver_error.h"
#include "platform/files.h"
#include "platform/text.h"

Outcome Shell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  // Reads to the end of the output before `pclose`, as a command with a full pipe would otherwise
  // never finish. Standard error is not collected.
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A command ended by a signal keeps the status -1.
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  return outcome;
}

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

std::string GameCommand(const std::string& arguments) {
  return fmt::format("'{}' {}", (ThisProgram().parent_path() / "orvalis").string(), arguments);
}

// `exec` replaces the shell, so `pid_` is the command itself and SIGTERM reaches it.
Background::Background(const std::string& command) : pid_(SpawnProcess("/bin/sh", {"-c", "exec " + command})) {}

bool Background::HasEnded() {
  // Once reaped, the process id may be reused, so 0 keeps `Stop` from signalling a stranger.
  if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = 0;
  return pid_ == 0;
}

// Gives the raw wait status, to be read with `WIFEXITED` and its like; a repeated call returns the
// same one.
int Background::Stop() {
  if (pid_ > 0 && kill(pid_, SIGTERM) == 0) waitpid(pid_, &status_, 0);
  pid_ = 0;
  return status_;
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& folder)
    : server_(fmt::format("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 800x1000x24 >'{}'",
                          (folder / "display").string())) {
  const auto display = [&] { return platform::ReadFile(folder / "display").value_or(""); };
  // Xvfb writes the number of its display into the file; the newline shows that the number is
  // complete.
  if (!Eventually([&] { return display().ends_with('\n'); })) throw DriverError("Xvfb has not started");
  setenv("DISPLAY", (":" + platform::Trim(display())).c_str(), 1);
  // The game is kept from the user's speakers and keyring. Graphics drivers leak by design.
  environment_ =
      "env SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS=detect_leaks=0 " +
      fmt::format("XDG_CONFIG_HOME='{0}' XDG_DATA_HOME='{0}' XDG_STATE_HOME='{0}' ", (folder / "home").string());
}

RealWindow::RealWindow(const std::filesystem::path& folder, const std::string& arguments,
                       const std::string& environment)
    : display_(folder), game_(display_.GameEnvironment() + environment + " " + GameCommand(arguments)) {
  const bool opened = Eventually([&] {
    id_ = platform::Trim(Shell("xdotool search --onlyvisible --name '^Orvalis$'").output);
    return !id_.empty();
  });
  if (!opened) throw DriverError("the game has not opened its window");
}
