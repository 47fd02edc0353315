#include "driver/driver_process.h"
#include "driver/staged_games.h"
#include "platform/date_time.h"
#include "support/test_support.h"

namespace {

constexpr int kExploredPlanet = 5;
constexpr int kNewPlanet = 6;
constexpr double kGemsOfNewPlanet = 3;

/// Each start comes a minute after the one before, on the same data folder.
class CrashScenario : public testing::Test {
 protected:
  void Begin(const Json& savedGame) {
    Launch();
    Do("pref Key_HaveAcceptPrivacy true");
    Do("pref Key_GameData " + Json(savedGame.dump()).dump());
    Do("until PlayScene");
  }

  /// Kills the game just after a save, or with whatever it has saved by itself.
  void KillAndRestart(bool justSaved = true) {
    if (justSaved) Do("away 0");
    EXPECT_EQ(Do("log")["entries"], Json::array());
    game_->Kill();
    Launch();
    Do("until PlayScene");
  }

  /// The flight is the game's own, on its clock, with no server: half a minute of it is played in frames.
  void FlyUntilTarget(int target) {
    for (int second = 0; second < 30 && Ship()["targetID"] != target; ++second) Do("run 1");
    EXPECT_EQ(Ship()["targetID"], target);
  }

  /// Closes the game as a player would, and starts it again.
  void QuitAndRestart() {
    game_->Quit();
    Launch();
    Do("until PlayScene");
  }

  Json Do(std::string_view command) { return game_->Do(command); }
  Json Ship() { return game_->State()["ship"]; }
  double Number(const char* section, const char* key) {
    return std::stod(game_->State()[section][key].get<std::string>());
  }
  /// All that exploring changes, but for the Coins, which keep flowing.
  Json Treasure() {
    Json state = game_->State();
    return {state["player"]["rmb"], state["alienSys"], state["planetSys"]};
  }
  void TearDown() override { game_->Quit(); }

  std::optional<DriverProcess> game_;

 private:
  void Launch() {
    const std::string now = "2030-01-07T12:" + std::to_string(10 + starts_++) + ":00Z";
    game_.emplace(test::TempFolder() / "player", std::vector<std::string>{"--server", "none", "--now", now});
  }

  int starts_ = 0;
};

TEST_F(CrashScenario, TheShipFliesOnAfterACrashWhileLaunchingOrFlying) {
  Json onEarth = Driver::Fixture("early");
  onEarth["ship"].update({{"status", "Stopped"}, {"targetID", 1}, {"distance", "0"}, {"engines", Json::array()}});
  Begin(onEarth);
  Do("run 1");
  Do("tap 375 500");
  Do("run 1");

  for (const char* stage : {"launching", "flying"}) {
    KillAndRestart();
    const double distance = Number("ship", "distance");
    Do("run 2");
    EXPECT_GT(Number("ship", "distance"), distance) << stage;
    EXPECT_TRUE(game_->IsShown("UIMenuBar/menuTglEngine")) << stage;
  }
}

TEST_F(CrashScenario, APlanetThatWasBeingPassedPaysNothingAndIsLeftBehind) {
  Json nearby = GameArrivingAt(kExploredPlanet);
  nearby["ship"]["progressNextTarget"] = 0.8;
  Begin(nearby);
  const Json before = Treasure();
  Do("until GOPlanet");
  Do("run 0.5");
  KillAndRestart();
  FlyUntilTarget(kExploredPlanet + 1);
  EXPECT_EQ(Treasure(), before);
}

TEST_F(CrashScenario, AVisitGoesOnFromEveryStageAndPaysOnce) {
  Begin(GameArrivingAt(kNewPlanet));
  const double gems = Number("player", "rmb");
  Do("until GOPlanet");
  KillAndRestart();  // On the approach.
  Do("until UIPlanetInfo/btnExplore");
  KillAndRestart();
  Do("until UIPlanetInfo/btnExplore");
  EXPECT_EQ(Number("player", "rmb"), gems);

  Do("tap UIPlanetInfo/btnExplore");
  const Json paid = Treasure();
  EXPECT_EQ(Number("player", "rmb"), gems + kGemsOfNewPlanet);
  KillAndRestart(false);  // While the probe descends.
  Do("until UIPlanetInfo/btnLeave");
  EXPECT_FALSE(game_->IsShown("UIPlanetInfo/btnExplore"));
  EXPECT_EQ(Treasure(), paid);

  Do("tap UIPlanetInfo/btnLeave");
  Do("run 0.3");
  KillAndRestart();  // On the way out.
  Do("until UIPlanetInfo/btnLeave");
  Do("tap UIPlanetInfo/btnLeave");
  FlyUntilTarget(kNewPlanet + 1);
  KillAndRestart();
  EXPECT_EQ(Ship()["targetID"], kNewPlanet + 1);
  EXPECT_EQ(Ship()["haveExplored"], false);
  EXPECT_EQ(Treasure(), paid);
}

TEST_F(CrashScenario, AWatchedVideoDoublesTheOfflineIncomeOnceHoweverTheGameEnds) {
  Json away = Driver::Fixture("early");
  away["player"]["dateLastSave"] = DateTime::Parse("2030-01-07T00:00:00Z")->ToBinary();
  const double coins = std::stod(away["player"]["coin"].get<std::string>());
  const double science = std::stod(away["player"]["science"].get<std::string>());
  double plainCoins = 0;
  double plainScience = 0;

  /// From the video's last frame: frames until the doubled income is shown, a long look, the collect, and frames until
  /// it has gone. Says whether it has gone.
  const auto watchAndTake = [&](int steps) {
    Begin(away);
    Do("until UIOfflineIncome");
    plainCoins = Number("player", "coin") - coins;
    plainScience = Number("player", "science") - science;
    Do("tap UIOfflineIncome/OnBtnWatchAD");
    Do("gone AdOverlay");
    bool looked = false;
    bool collected = false;
    for (int step = 0; step < steps; ++step) {
      if (!game_->IsShown("DlgOfflineADReward") || collected) {
        Do(fmt::format("run {}", collected ? 0.1 : 1.0 / 45));
      } else if (!looked) {
        Do("run 11");  // Long enough to be saved meanwhile.
        looked = true;
      } else {
        Do("tap DlgOfflineADReward/OnBtnCollect");
        collected = true;
      }
    }
    return collected && !game_->IsShown("DlgOfflineADReward");
  };
  const auto expectDoubledOnce = [&] {
    Do("run 1");
    EXPECT_FALSE(game_->IsShown("UIOfflineIncome"));
    EXPECT_NEAR(Number("player", "coin"), coins + 2 * plainCoins, plainCoins / 100);
    EXPECT_NEAR(Number("player", "science"), science + 2 * plainScience, plainScience / 100);
  };

  bool gone = false;
  for (int steps = 0; !gone; ++steps) {
    SCOPED_TRACE(fmt::format("killed after {} steps", steps));
    gone = watchAndTake(steps);
    KillAndRestart(false);
    expectDoubledOnce();
  }
  SCOPED_TRACE("closed while it is shown");
  watchAndTake(2);
  QuitAndRestart();
  expectDoubledOnce();
}

}  // namespace
