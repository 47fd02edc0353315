// Has a bot play the whole game, and prints when it gets where. Run it after any change to the tables.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <limits>

#include "data/global.h"
#include "data/travel_tables.h"
#include "game/amount.h"
#include "game/game.h"
#include "game/headless_game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/files.h"
#include "platform/json.h"
#include "support/figures.h"
#include "support/pacing_bot.h"
#include "support/scratch_platform.h"

using bench::Figures;
using bench::PacingBot;

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
constexpr double kMonth = 30 * kDay;
// Stands for an event that did not happen. Infinity stays infinite in any unit and fails both
// AtMost and Between, so a milestone that was not reached counts as missed.
constexpr double kNever = std::numeric_limits<double>::infinity();

// With the three gaps below, which add up to 24 hours, this makes half an hour of play a day.
constexpr double kCasualSession = 10 * kMinute;
/// From the start of one session to the next: morning, midday, evening.
constexpr double kCasualGaps[] = {5 * kHour, 7 * kHour, 12 * kHour};

// An empty folder means that no saves are written.
struct Options {
  bool legs = false;
  std::filesystem::path savesFolder;
};

// Takes the last row of the table, so the table's order decides which target counts as the last.
int LastTarget() { return Game::targetDataManager.objects.back()->id; }

// In seconds, like the bot's other times; callers divide by the unit that they print.
double Arrival(const PacingBot& bot, int target) {
  const auto found = bot.diary.arrivals.find(target);
  return found == bot.diary.arrivals.end() ? kNever : found->second;
}

void PrintArrivals(Figures& figures, const PacingBot& bot, double unit, std::string_view unitName) {
  for (const auto& [target, time] : bot.diary.arrivals)
    figures.Note(fmt::format("target {}", target), time / unit, unitName);
}

/// Writes the game the first time the ship heads for `target`. It holds no dates, so on any clock it loads as if it
/// had just been saved.
class Snapshot {
 public:
  // Without a folder the path stays empty, which turns TakeIfDue into a no-op.
  Snapshot(const Options& options, std::string_view name, int target) : target_(target) {
    if (!options.savesFolder.empty()) file_ = options.savesFolder / fmt::format("{}.json", name);
  }

  // Meant to be polled while the bot plays. It waits until the ship is flying straight towards the
  // target, so the save holds a flight and not a stop.
  void TakeIfDue() {
    if (file_.empty() || Game::ship->currentTarget->id != target_ || Game::ship->status != Ship::State::Straight)
      return;
    // The edits below change this dump alone; the game being played goes on as it was.
    Json save = Game::Root().dumpJson();
    for (const char* section : {"skillRunner", "alienMarketSys", "clanSys", "pushSys"}) save.erase(section);
    for (const char* date : {"dateFirstGame", "dateLastGame"}) save["statistic"].erase(date);
    save["dailyRewardSys"].erase("dateLastCollectReward");
    Json& player = save["player"];
    player.erase("dateLastSave");
    player["name"] = "Nova";
    player["nationalFlag"] = "IS";
    // Both steps get the same number: 10 once the player has returned to Earth, 9 before that.
    player["tutStep"] = player["tutTipsStep"] =
        Game::statistic->countReturnEarth > 0 ? kTutorialOver : kOnlyTheReturnIsLeft;
    platform::WriteFile(file_, platform::json::Print(save, 1) + "\n");
    // The empty path marks the snapshot as taken, so later flights to the same target do not
    // overwrite it.
    file_.clear();
  }

 private:
  static constexpr int kOnlyTheReturnIsLeft = 9;
  static constexpr int kTutorialOver = 10;

  std::filesystem::path file_;
  int target_;
};

// Plays without a break up to the first return to Earth, then on until the ship heads past the
// planet where returning opens, so that the two runs can be compared. Each part has a limit of
// five hours.
int PlayActively(const Options& options) {
  PacingBot bot;
  bot.gainWorthAReturn = 1;
  Snapshot early(options, "early", 6);
  bot.Play(5 * kHour, [&] {
    early.TakeIfDue();
    return Game::statistic->countReturnEarth > 0;
  });
  // A copy, because the second run goes on writing into the same bot's diary.
  const PacingBot::Diary first = bot.diary;
  const double returned = bot.Elapsed();
  bot.Play(5 * kHour, [] { return Game::ship->currentTarget->id > Global::PRESTIGE_PLANET; });
  const double secondRun = bot.Elapsed() - returned;

  Figures figures("Pacing: an active player");
  figures.AtMost("First tap upgrade", first.tapUpgrade.value_or(kNever), 30, "s");
  figures.AtMost("First engine", first.engine.value_or(kNever), 90, "s");
  figures.Between("First planet", Arrival(bot, 1), 30, 90, "s");
  figures.AtMost("First building, after an asteroid and a black hole", first.building.value_or(kNever) / kMinute, 15,
                 "min");
  figures.AtMost("First research", first.research.value_or(kNever) / kMinute, 15, "min");
  figures.Between("First return to Earth possible", first.returnPossible.value_or(kNever) / kHour, 1, 3, "h");
  // If the first run took 120 minutes and the second 66, this is 55 %, which meets the target.
  figures.AtMost("The second run's time to the same planet", 100 * secondRun / returned, 60, "%");
  figures.Note("Longest flight without a purchase in the first run", first.longestWait, "s");
  if (options.legs) PrintArrivals(figures, bot, kMinute, "min");
  return figures.ExitCode();
}

// Plays ten minutes three times a day, for up to eight months of game time, with the ship left to
// itself in between.
int PlayCasually(const Options& options) {
  PacingBot bot;
  Snapshot middle(options, "middle", 20);
  Snapshot late(options, "late", 45);
  // Asked during play, so it also gives the snapshots their chance. Play ends only when the ship
  // heads for an endless target and the last task is done too.
  const auto finished = [&] {
    middle.TakeIfDue();
    late.TakeIfDue();
    return Game::ship->currentTarget->IsEndless() && bot.diary.lastTask;
  };
  // Play returns true once finished, which ends the loop before another absence. The eight months
  // are checked between sessions.
  for (size_t session = 0; bot.Elapsed() < 8 * kMonth && !bot.Play(kCasualSession, finished); ++session) {
    // The gaps run from start to start, so the session is taken off: 5 hours leave 4 hours 50
    // minutes away. The fourth session uses the first gap again.
    bot.StayAway(kCasualGaps[session % std::size(kCasualGaps)] - kCasualSession);
  }

  const Statistic& statistic = *Game::statistic;
  const double largest =
      std::max({statistic.maxDistance, statistic.maxSpeed, statistic.countCoin, Game::player->Science()});
  Figures figures("Pacing: a casual player");
  figures.AtMost("First return to Earth possible", bot.diary.returnPossible.value_or(kNever) / kDay, 4, "days");
  figures.Between("Clans open", Arrival(bot, Global::GUILD_UNLOCK_PLANET) / kDay, 7, 21, "days");
  figures.Between("Last target", Arrival(bot, LastTarget()) / kMonth, 2, 6, "mo");
  figures.AtMost("Last task done", bot.diary.lastTask.value_or(kNever) / kMonth, 6, "mo");
  // The logarithm gives the power of ten, 45 for 1e45. The target keeps the largest value at least
  // a factor of ten below kMaxAmount.
  figures.AtMost("Digits of the largest number", std::log10(largest), std::log10(kMaxAmount) - 1, "");
  figures.Note("Returns to Earth", statistic.countReturnEarth, "");
  if (options.legs) PrintArrivals(figures, bot, kDay, "days");
  return figures.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Plays Orvalis from the first launch to the last planet");
  app.add_flag("--legs", options.legs, "Also print the first arrival at every target");
  app.add_option("--write-saves", options.savesFolder, "Write early.json, middle.json and late.json into this folder");
  CLI11_PARSE(app, argc, argv);

  // Parsing comes first, so a wrong option or a call for help returns before any game is set up.
  // The platform is made before the game and, as a local, outlives it.
  const bench::ScratchPlatform device;
  const HeadlessGame game;
  // A statement of its own fixes the order, since C++ does not say which side of | runs first.
  // Unlike ||, it also lets the casual game run after a miss.
  const int active = PlayActively(options);
  return active | PlayCasually(options);
}
