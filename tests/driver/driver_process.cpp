#include "driver/driver_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "driver/child_process.h"

namespace {

constexpr int kAnswerTimeoutMilliseconds = 300'000;
/// How long the frames of one command may wait in all for answers to the game's requests. Well above what any command
/// of the scenarios waits, a reply lost on the wire among them (25 s at the most), and well below what a game that
/// sends a request again as each answer comes makes a second of play wait (90 s): such a game fails at the command,
/// and not at the test's time-out.
constexpr int kMostWaitingSeconds = 60;

}  // namespace

DriverProcess::DriverProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments) {
  // A socket rather than pipes, so that writing to a game that has died is an error and not a signal.
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
    throw DriverError("cannot open a channel to orvalis-drive: {}", std::strerror(errno));
  }
  std::vector<std::string> all = {"--data-dir", dataDir.string(), "--most-waiting",
                                  std::to_string(kMostWaitingSeconds)};
  all.insert(all.end(), arguments.begin(), arguments.end());
  socket_ = ends[0];
  pid_ = SpawnProcess(ThisProgram().replace_filename("orvalis-drive"), std::move(all), ends[1]);
  close(ends[1]);
}

DriverProcess::~DriverProcess() {
  Kill();
  close(socket_);
}

void DriverProcess::Send(std::string_view command) {
  const std::string line = fmt::format("{}\n", command);
  if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line)) {
    throw DriverError("{}: the game is not running", command);
  }
}

Json DriverProcess::Try(std::string_view command) {
  Send(command);
  const std::string reply = ReadLine(command);
  // The game may hold more than it can save, as a test of a save that is too long shows.
  constexpr size_t kLongestAnswer = 64 << 20;
  std::optional<Json> answer = platform::json::Parse(reply, kLongestAnswer);
  if (!answer) throw DriverError("{}: the answer is not JSON: {}", command, reply);
  return *std::move(answer);
}

Json DriverProcess::Do(std::string_view command) {
  Json answer = Try(command);
  if (!platform::json::GetBool(answer, "ok")) {
    throw DriverError("{}: {}", command, platform::json::GetString(answer, "error"));
  }
  return answer;
}

bool DriverProcess::IsShown(std::string_view target) { return !Do(fmt::format("find {}", target))["found"].empty(); }

std::string DriverProcess::Text(std::string_view target) {
  const Json found = Do(fmt::format("find {}", target))["found"];
  if (found.empty()) throw DriverError("{} is not shown", target);
  return platform::json::GetString(found[0], "text");
}

Json DriverProcess::State() { return Do("state")["game"]; }

bool DriverProcess::PlayUntil(const std::function<bool()>& done, double step, double seconds) {
  const std::string command = fmt::format("run {}", step);
  return WaitInRealTime(
      done, [&] { Do(command); }, seconds);
}

void DriverProcess::PlayInRealTime(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    Do("run 0.1");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void DriverProcess::Await(std::string_view command, double seconds) {
  // A step is half a second of the game, so that a step that fails says why without a long wait.
  const std::string step = fmt::format("{} 0.5", command);
  Json answer;
  const auto holds = [&] { return !answer.is_null() && platform::json::GetBool(answer, "ok"); };
  if (WaitInRealTime(
          holds, [&] { answer = Try(step); }, seconds))
    return;
  throw DriverError("{}: after {} s of real time, {}", command, seconds, platform::json::GetString(answer, "error"));
}

void DriverProcess::Quit() {
  const Json entries = Do("log")["entries"];
  Do("quit");
  if (const int status = Reap(); status != 0) throw DriverError("the game ended with wait status {}", status);
  if (!entries.empty()) throw DriverError("the game logged {}", platform::json::Print(entries));
}

void DriverProcess::Kill() {
  if (pid_ == 0) return;
  kill(pid_, SIGKILL);
  Reap();
}

std::string DriverProcess::ReadLine(std::string_view command) {
  size_t end = unread_.find('\n');
  while (end == std::string::npos) {
    pollfd readable{.fd = socket_, .events = POLLIN};
    if (poll(&readable, 1, kAnswerTimeoutMilliseconds) == 0) {
      // Ended, so that the commands after this one fail at once too.
      Kill();
      throw DriverError("{}: the game hangs", command);
    }
    std::array<char, 16384> buffer;
    const ssize_t count = read(socket_, buffer.data(), buffer.size());
    if (count <= 0) throw DriverError("{}: the game ended without answering", command);
    unread_.append(buffer.data(), count);
    end = unread_.find('\n');
  }
  std::string line = unread_.substr(0, end);
  unread_.erase(0, end + 1);
  return line;
}

int DriverProcess::Reap() {
  int status = 0;
  waitpid(std::exchange(pid_, 0), &status, 0);
  return status;
}
