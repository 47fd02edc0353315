#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver_error.h"
#include "driver/real_wait.h"
#include "platform/json.h"

/// `orvalis-drive` as a child process, for scenarios with restarts, crashes or several players.
///
///     DriverProcess game(folder, {"--server", url});
///     game.Do("tap UIMenuBar/menuTglEngine");
///     game.Kill();
///     EXPECT_EQ(DriverProcess(folder).State()["player"]["name"], "Ada");
class DriverProcess {
 public:
  explicit DriverProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments = {});
  /// Kills the game if it is still running.
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  /// Sends one command without waiting. Its answer stays unread, so only `Send` and `Kill` may follow.
  void Send(std::string_view command);
  /// Sends one command and returns its answer, whether or not it succeeded.
  Json Try(std::string_view command);
  /// Sends one command and returns its answer. Throws `DriverError` when the command fails.
  Json Do(std::string_view command);

  bool IsShown(std::string_view target);
  /// The text of the first match.
  std::string Text(std::string_view target);
  /// The saved game as it would be written now.
  Json State();

  /// Plays on, `step` seconds of the game at a time, until `done` holds, for at most `seconds` of real time (see
  /// `WaitInRealTime`), and says whether it holds.
  bool PlayUntil(const std::function<bool()>& done, double step = 0.1, double seconds = kRealPatienceSeconds);
  /// Plays on for `seconds` of real time with the game's clock kept near the real one, as a player plays while the
  /// network answers: the game's timers, such as its check of its clock against the server's, see what they would.
  void PlayInRealTime(double seconds);
  /// Runs `until TARGET` or `gone TARGET` for at most `seconds` of real time, as many frames as that takes, and ends at
  /// the frame where it holds. Throws when it never does.
  void Await(std::string_view command, double seconds = kRealPatienceSeconds);

  /// Closes the game as a player would. Throws when it exits badly, or when its log holds entries that no `log`
  /// command has taken.
  void Quit();
  /// Ends the game at once, with no chance to save.
  void Kill();

  pid_t Pid() const { return pid_; }

 private:
  std::string ReadLine(std::string_view command);
  /// Waits for the process to end and returns its wait status.
  int Reap();

  pid_t pid_ = 0;
  int socket_ = -1;
  std::string unread_;
};
