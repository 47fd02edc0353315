// What is left of a game after the process is killed, or the disk fills up.

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "data/csv_parser.h"
#include "driver/driver.h"
#include "driver/driver_process.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "platform/files.h"
#include "sturdiness/trial.h"
#include "support/test_support.h"

namespace json = platform::json;

namespace {

constexpr double kJustOverAnAutosave = 10.1;

/// It only ever grows, so it tells how old a save is.
double PlayTime(const Json& game) { return json::GetDouble(json::Member(game, "statistic"), "realPlayTime"); }

Json Parsed(const Json& text) { return json::Parse(json::AsString(text)).value_or(Json()); }

TEST(Killed, AtAnyMomentTheGameStartsAgainFromItsLastAutosave) {
  const auto folder = test::TempFolder() / "killed";
  Json lastSeen = Driver::Fixture("early");
  {
    DriverProcess game(folder);
    game.Do(fmt::format("pref {} {}", Game::KeyGameData, json::Print(json::Print(lastSeen))));
    game.Do("pref Key_HaveAcceptPrivacy true");
  }
  const auto expectRestored = [&](DriverProcess& game) {
    game.Do("until PlayScene");
    const Json state = game.State();
    EXPECT_GE(PlayTime(state), PlayTime(lastSeen));
    EXPECT_EQ(state["ship"]["engines"], lastSeen["ship"]["engines"]);
    EXPECT_EQ(game.Do("log")["entries"], Json::array());
  };

  Dice dice;
  for (Rounds kills(4); kills.Next() && !HasFailure();) {
    SCOPED_TRACE(fmt::format("kill {}", kills.Number()));
    DriverProcess game(folder);
    const bool whileStarting = kills.Number() % 2 == 1;
    if (whileStarting) {
      game.Do("log");
      game.Send("until PlayScene");
    } else {
      expectRestored(game);
      lastSeen = game.State();
      game.Do(fmt::format("run {}", kJustOverAnAutosave));
    }
    // Each pause saves, so the kill is likely to fall into a write.
    for (int pause = 0; pause < 100; ++pause) game.Send("away 1");
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(whileStarting ? 600'000 : 100'000)));
    game.Kill();
  }
  DriverProcess game(folder);
  expectRestored(game);
  game.Quit();
}

/// From here on no file of this process can be written beyond its first `bytes`.
void FillDisk(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

void AllowWriteFailures() {
  for (const char* text : {"Cannot write", "cannot write", "Cannot open", "Playing offline", "queue of requests"}) {
    test::AllowLog(text);
  }
}

TEST(DiskFull, TheLastGoodSaveSurvivesPlayingOnAndStartingAgain) {
  const auto lastGood = test::TempFolder() / "last-good.json";
  test::InNewProcess([&] {
    Driver d;
    d.EnterGame(Driver::Fixture("middle"));
    d.Away(1);
    platform::WriteFile(lastGood, json::AsString(d.Pref(Game::KeyGameData)));

    AllowWriteFailures();
    test::ExpectError("prefs.db");
    // There is room for a part of the next save.
    FillDisk(std::filesystem::file_size(test::DataFolder() / "prefs.db-wal") + 1000);
    d.Run(kJustOverAnAutosave);
    FillDisk(0);
  });
  test::InNewProcess([] {
    AllowWriteFailures();
    FillDisk(0);
    Driver d;
    d.SetPref("Key_HaveAcceptPrivacy", true);
    test::AllowLog("Is the disk full?");
    d.Run(2 * kJustOverAnAutosave);
  });
  test::InNewProcess([&] {
    Driver d;
    const Json saved = Parsed(d.Pref(Game::KeyGameData));
    EXPECT_EQ(saved, Parsed(platform::ReadFile(lastGood).value()));
    d.UntilScene("PlayScene");
    EXPECT_EQ(d.State()["ship"]["engines"], Driver::Fixture("middle")["ship"]["engines"]);
  });
}

TEST(DiskFull, UnderALimitOnTheSizeOfFilesTheGameLivesOnAndSaysThatItCannotSave) {
  std::string notice;
  for (const auto& row : Tarnwell::CSVParser::parseResource("Data/texts")) {
    if (row.Text("key") == "TEXT_CANNOT_SAVE_DISK_FULL") notice = row.Text("en");
  }
  // As a shell leaves it, a write beyond the limit ends the program unless the program says otherwise. Every program
  // says so in the same place, as the platform library starts before its main, so the driver stands for them all.
  std::signal(SIGXFSZ, SIG_DFL);
  DriverProcess game(test::TempFolder() / "limited");
  const auto limitWrites = [&](rlim_t bytes) {
    rlimit limit{};
    ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
  };
  game.Do(fmt::format("pref {} {}", Game::KeyGameData, json::Print(json::Print(Driver::Fixture("middle")))));
  game.Do("pref Key_HaveAcceptPrivacy true");
  game.Do(fmt::format("pref {} \"English\"", Tarnwell::L10N::Key_CurLanguage));
  game.Do("until PlayScene");
  game.Do(fmt::format("run {}", kJustOverAnAutosave));
  game.Do("log");

  limitWrites(0);
  for (int save = 0; save < 3; ++save) game.Do(fmt::format("run {}", kJustOverAnAutosave));
  EXPECT_EQ(game.Text("Dialog/TextContent"), notice);
  EXPECT_NE(game.Do("log")["entries"].dump().find("Cannot write"), std::string::npos);
  limitWrites(RLIM_INFINITY);
  game.Quit();
}

}  // namespace
