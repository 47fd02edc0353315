#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

// What it takes to run the real `orvalis` program, in a window that nobody sees.

struct Outcome {
  int status = -1;
  std::string output;
};

/// Runs a shell command to its end.
Outcome Shell(const std::string& command);

/// Polls for up to a minute, and says whether the condition came to hold.
bool Eventually(const std::function<bool()>& condition);

/// The shell command that starts the game.
std::string GameCommand(const std::string& arguments);

/// A command that runs in the background until it is stopped or this ends.
class Background {
 public:
  explicit Background(const std::string& command);
  ~Background() { Stop(); }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

  pid_t Pid() const { return pid_; }
  /// Whether the process has ended by itself, without waiting for it. `Stop` then gives its status.
  bool HasEnded();
  /// Sends SIGTERM and gives the status that the process ended with.
  int Stop();

 private:
  pid_t pid_;
  int status_ = -1;
};

/// A virtual display, which becomes this process's `DISPLAY`.
class VirtualDisplay {
 public:
  /// Returns once the display is there, or throws `DriverError`.
  explicit VirtualDisplay(const std::filesystem::path& folder);

  /// The start of a shell command that runs the game on it, with all that the game writes below the folder.
  const std::string& GameEnvironment() const { return environment_; }

 private:
  Background server_;
  std::string environment_;
};

/// The game on a virtual display.
class RealWindow {
 public:
  /// Returns once the window is there, or throws `DriverError`. All that the game writes goes below `folder`.
  /// `environment` holds further `NAME=value` words for the game's environment.
  RealWindow(const std::filesystem::path& folder, const std::string& arguments, const std::string& environment = {});

  /// As `xdotool` and `xwd` take it.
  const std::string& Id() const { return id_; }
  Background& Process() { return game_; }

 private:
  VirtualDisplay display_;
  Background game_;
  std::string id_;
};
