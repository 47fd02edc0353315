// The game's writes to its copy over a slow link: how soon the copy holds a burst of purchases, and how many writes
// that takes.

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "driver/driver.h"
#include "game/game.h"
#include "game/player.h"
#include "online/api.h"
#include "online/upload_queue.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/random.h"
#include "server/server.h"
#include "support/figures.h"
#include "support/wire_cut.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPurchases = 100;
constexpr std::chrono::milliseconds kBurst = 1s;
/// Each way, so that a reply comes this long after its request.
constexpr auto kReplyTime = 200ms;
constexpr auto kPatience = 10s;

double Seconds(Clock::duration time) { return std::chrono::duration<double>(time).count(); }

/// The Gems of the player's copy, as the server has stored it.
std::optional<std::string> CopyGems(const std::filesystem::path& folder, const std::string& player) {
  SQLite::Database store(folder / "backend.db", SQLite::OPEN_READONLY);
  SQLite::Statement query(store, "SELECT gems FROM saves WHERE player = ?");
  query.bind(1, player);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

/// Plays frames as fast as they come, on a link whose replies the game does not wait for, until `done` or the
/// patience runs out.
void PlayUntil(Driver& d, const std::function<bool()>& done) {
  const auto deadline = Clock::now() + kPatience;
  while (!done()) {
    if (Clock::now() > deadline) throw std::runtime_error("the copy never caught up");
    d.RunFrames(1);
  }
}

void MeasureBurst(bench::Figures& figures, const std::filesystem::path& folder) {
  const server::Server backend({.dataDir = folder / "server", .tablesDir = platform::AssetFolder() / "data"});
  test::WireCut wire(backend.Url());
  wire.SetLatency(std::chrono::duration_cast<std::chrono::milliseconds>(kReplyTime / 2));
  Driver d({.dataDir = folder / "game", .server = wire.Url()});
  d.EnterGame(Driver::Fixture("late"));
  Game::player->AddCurrency(Currency::HC, kPurchases, LogSource::DEBUG);
  d.SetPatience(0);
  const auto gameIsInTheCopy = [&] {
    return API::PlaysOwnGame() &&
           CopyGems(folder / "server", API::UserId()) == platform::NumberText(Game::player->HC());
  };
  upload_queue::GameChanged();
  PlayUntil(d, gameIsInTheCopy);

  const int writesBefore = upload_queue::WritesSent();
  const auto begin = Clock::now();
  for (int purchase = 0; purchase < kPurchases; ++purchase) {
    Game::player->Cost(Currency::HC, 1, LogSource::MKT, 0);
    const auto due = begin + kBurst * (purchase + 1) / kPurchases;
    while (Clock::now() < due) d.RunFrames(1);
  }
  const auto last = Clock::now();
  PlayUntil(d, gameIsInTheCopy);
  const double roundTrips = Seconds(Clock::now() - last) / Seconds(kReplyTime);

  figures.AtMost("Round trips from the last of 100 purchases in a second until the copy holds them", roundTrips, 2, "");
  figures.AtMost("Writes that those purchases took, at 200 ms a reply", upload_queue::WritesSent() - writesBefore, 10,
                 "");
}

}  // namespace

int main() {
  const auto folder = platform::AssetFolder().parent_path() / ("bench-" + platform::random::SecureHex(4));
  bench::Figures figures("Uploads");
  bool completed = true;
  try {
    MeasureBurst(figures, folder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "The uploads' figures are incomplete: {}\n", error.what());
    completed = false;
  }
  std::filesystem::remove_all(folder);
  return completed ? figures.ExitCode() : 1;
}
