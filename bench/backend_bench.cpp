// The backend's figures, on loopback: how fast it starts, what idle players cost, and how it takes a stream of saves.

#include <fmt/format.h>
#include <sys/epoll.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/files.h"
#include "platform/random.h"
#include "server/server.h"
#include "support/figures.h"
#include "support/raw_socket.h"
#include "support/server_process.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Sockets = std::vector<std::unique_ptr<test::RawSocket>>;

constexpr size_t kIdlePlayers = 10'000;
constexpr size_t kUploadingPlayers = 1'000;
constexpr size_t kSignInsAtOnce = 200;
/// A little above the target, so that a server that keeps up clears it.
constexpr int kOfferedSavesPerSecond = 1'200;
constexpr size_t kSaves = 8 * kOfferedSavesPerSecond;
constexpr auto kUploadTimeLimit = 30s;
constexpr auto kDeparturesSettle = 2s;

double Milliseconds(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

/// Eleven sections and about 8 KB, like a game that is well under way.
Json FullSave() {
  Json save;
  for (int section = 0; section < 11; ++section) {
    Json& items = save[fmt::format("section{}", section)]["items"];
    for (int id = 0; id < 14; ++id) items.push_back({{"id", id}, {"level", 250}, {"amount", "1.23456789E+45"}});
  }
  return save;
}

Sockets SignIn(const std::string& url, size_t count) {
  Sockets sockets;
  while (sockets.size() < count) {
    const size_t first = sockets.size();
    for (size_t i = first; i < first + kSignInsAtOnce; ++i) {
      sockets.push_back(std::make_unique<test::RawSocket>(url));
      sockets[i]->Upgrade();
      sockets[i]->Send(test::DeviceSignIn(std::to_string(i)));
    }
    for (size_t i = first; i < sockets.size(); ++i) {
      if (!sockets[i]->ReadReply().value().contains("userId")) throw std::runtime_error("A sign-in was refused");
      sockets[i]->ReadFrame();  // The welcome.
    }
  }
  return sockets;
}

double ResidentMegabytes(pid_t process) {
  size_t total = 0, resident = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> total >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

double ProcessorMilliseconds(pid_t process) {
  clockid_t clock;
  timespec time{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &time);
  return Milliseconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

void MeasureStart(bench::Figures& figures, const std::filesystem::path& folder) {
  const auto start = Clock::now();
  const server::Server server({.dataDir = folder, .tablesDir = platform::AssetFolder() / "data"});
  test::RawSocket socket(server.Url());
  socket.Upgrade();
  socket.Ask(test::DeviceSignIn("first")).value();
  figures.Note("An embedded start on an empty folder, up to the first sign-in", Milliseconds(Clock::now() - start),
               "ms");
}

void MeasureIdle(bench::Figures& figures, pid_t server) {
  const double before = ProcessorMilliseconds(server);
  std::this_thread::sleep_for(1s);
  figures.AtMost("Memory with 10,000 signed-in idle sockets", ResidentMegabytes(server), 500, "MB");
  figures.Note("Processor time in a second of that", ProcessorMilliseconds(server) - before, "ms");
}

/// The players upload in turn, on a schedule that does not wait for the server. Each wait counts from that schedule.
void MeasureUploads(bench::Figures& figures, const Sockets& players) {
  Json upload = test::Upload(FullSave());
  upload["id"] = 1;
  const std::string frame = upload.dump();

  const int events = epoll_create1(EPOLL_CLOEXEC);
  for (size_t i = 0; i < players.size(); ++i) {
    epoll_event readable{EPOLLIN, {.u64 = i}};
    epoll_ctl(events, EPOLL_CTL_ADD, players[i]->Descriptor(), &readable);
  }

  const auto start = Clock::now();
  const auto due = [start](size_t save) {
    return start + static_cast<int64_t>(save) * 1'000'000us / kOfferedSavesPerSecond;
  };
  // A player sends their next save only once the last is acknowledged.
  std::vector<std::optional<Clock::time_point>> waitingSince(players.size());
  std::vector<double> waits;
  for (size_t sent = 0; waits.size() < kSaves && Clock::now() < start + kUploadTimeLimit;) {
    for (; sent < kSaves && due(sent) <= Clock::now() && !waitingSince[sent % players.size()]; ++sent) {
      waitingSince[sent % players.size()] = due(sent);
      players[sent % players.size()]->SendFrame(frame);
    }
    epoll_event ready[64];
    for (int i = epoll_wait(events, ready, std::size(ready), 1) - 1; i >= 0; --i) {
      const size_t player = ready[i].data.u64;
      if (players[player]->ReadReply().value().contains("errors")) throw std::runtime_error("A save was refused");
      waits.push_back(Milliseconds(Clock::now() - std::exchange(waitingSince[player], std::nullopt).value()));
    }
  }
  const double seconds = Milliseconds(Clock::now() - start) / 1000;
  close(events);

  std::ranges::sort(waits);
  figures.AtLeast("Saves acknowledged, 1,000 players offering 1,200 a second", waits.size() / seconds, 1000, "/s");
  figures.AtMost("The 99th percentile of their waits", waits.at(waits.size() * 99 / 100), 100, "ms");
}

}  // namespace

int main() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  // Beside the build rather than in /tmp, which may be memory: flushing to a real disk is what is being measured.
  const auto folder = platform::AssetFolder().parent_path() / ("bench-" + platform::random::SecureHex(4));
  bench::Figures figures("Backend");
  bool completed = true;
  try {
    MeasureStart(figures, folder / "embedded");
    test::ServerProcess server(folder / "hosted");
    Sockets players = SignIn(server.Url(), kIdlePlayers);
    MeasureIdle(figures, server.Id());
    players.resize(kUploadingPlayers);
    // Nine thousand players leaving in one instant is a load of its own, which the uploads should not be timed in.
    std::this_thread::sleep_for(kDeparturesSettle);
    MeasureUploads(figures, players);
  } catch (const std::exception& error) {
    fmt::print(stderr, "The backend's figures are incomplete: {}\n", error.what());
    completed = false;
  }
  std::filesystem::remove_all(folder);
  return completed ? figures.ExitCode() : 1;
}
