/*
 * Plays the return to Earth through its dialogs and checks when a run ends and when its colonists
 * are counted. EnterAndOpenOffer loads the middle game and gives the sum on offer, which the
 * checks then look for in the statistics, the shown text or API's tally. The quit and crash tests
 * end the process before or after the connecting wait, and read the outcome from the save or from
 * a fresh start. The last test sets the furthest planet and the ship's targets directly and
 * reopens the row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver/driver_process.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "online/api.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "support/test_support.h"

namespace {

constexpr const char* kReturnButton = "DlgReturnEarth/OnBtnReturnEarth";

/// The middle game has been home once, and can go again.
constexpr double kColonistsBefore = 1500;

// The tab is tapped only when its row is not in view yet, so a test can call this again after
// closing the dialog.
void OpenOffer(Driver& d) {
  if (!d.IsShown("UIReturnEarthCell")) d.Tap("UIMenuBar/menuTglSkill");
  d.Run(0.5);
  d.Tap("UIReturnEarthCell/OnBtnReturnEarth");
  d.Run(0.5);
}

/// Gives the colonists that the return would bring.
double EnterAndOpenOffer(Driver& d, bool vip = false) {
  Json game = Driver::Fixture("middle");
  game["player"]["isVIP"] = vip;
  d.EnterGame(game);
  OpenOffer(d);
  return Game::ship->AmountOfPrestigeHuman();
}

TEST(ReturnToEarth, TwoTapsAndTheBackKeyStillMakeOneReturnAfterTheWait) {
  Driver d;
  const double colonists = EnterAndOpenOffer(d);
  EXPECT_EQ(d.Text("DlgReturnEarth/textHaveMultiplier"), "400%");
  const auto button = d.Get(kReturnButton).rect;
  // Both taps go to coordinates taken once, so the second lands on the same spot whatever covers
  // the button by then.
  for (int tap = 0; tap < 2; ++tap) d.Tap(button.x + 50, button.y + 50);
  EXPECT_EQ(d.Find("DlgConnectEarth").size(), 1u);
  // Four rounds of Back and 2.5 seconds make 10 seconds in which the dialog must neither close nor
  // finish the return, so the count stays at 1.
  for (int press = 0; press < 4; ++press) {
    d.Back();
    d.Run(2.5);
  }
  EXPECT_TRUE(d.IsShown("DlgConnectEarth"));
  EXPECT_EQ(Game::statistic->countReturnEarth, 1);

  d.Until("DlgReturningEarth", 2);
  d.Until("DlgHumanTransfered");
  EXPECT_EQ(Game::statistic->countReturnEarth, 2);
  EXPECT_EQ(Game::statistic->PrestigeHuman(), colonists) << "the backend's sum, which knew of no earlier return";
  EXPECT_EQ(Game::statistic->TotalPrestigeHuman(), kColonistsBefore + colonists);
  EXPECT_EQ(API::HistoyHuman(), 0);
  d.Tap("DlgHumanTransfered/ButtonConfirm");
  d.Gone("DlgHumanTransfered");
  EXPECT_EQ(Game::ship->status, Ship::State::Stopped);
}

TEST(ReturnToEarth, AVipGoesHomeWithoutTheWaitAndWithoutABackend) {
  Driver d({.server = "none"});
  const double colonists = EnterAndOpenOffer(d, true);
  d.Tap(kReturnButton);
  d.Until("DlgReturningEarth", 2.5);
  d.Until("DlgHumanTransfered");
  EXPECT_EQ(API::HistoyHuman(), colonists);
  EXPECT_EQ(d.Text("DlgHumanTransfered/textHavePrestigeHuman"), Util::FormatAmount(kColonistsBefore + colonists));
}

TEST(ReturnToEarth, QuittingEndsTheRunExactlyWhenItsColonistsAreCounted) {
  struct Case {
    const char* server;
    double secondsConnecting;
    bool returns;
    bool leavesScorePending;
  };
  // Quitting after 1 second keeps target 20 and counts nothing, while after 3 seconds the run has
  // ended and the target is 1. The two late cases differ only in the server, and so in whether the
  // sum is still pending.
  for (const Case& each : {Case{"none", 1, false, false}, {"", 3, true, false}, {"none", 3, true, true}}) {
    test::InNewProcess([each] {
      Driver d({.server = each.server});
      const double colonists = EnterAndOpenOffer(d);
      d.Tap(kReturnButton);
      d.Run(each.secondsConnecting);
      d.Quit();
      test::RestartPlatform();

      const Json saved = *platform::json::Parse(platform::preferences::GetString(Game::KeyGameData));
      EXPECT_EQ(saved["ship"]["targetID"], each.returns ? 1 : 20);
      EXPECT_EQ(API::HistoyHuman(), each.leavesScorePending ? colonists : 0);
    });
  }
}

TEST(ReturnToEarth, AStartAfterACrashEndsTheRunExactlyWhenItsColonistsWereCounted) {
  // The seconds are text because they serve both as a folder name, which keeps the two saves
  // apart, and as the argument of the run command.
  for (const auto& [seconds, returns] : {std::pair{"1", 1}, {"3", 2}}) {
    const auto folder = test::TempFolder() / seconds;
    DriverProcess game(folder, {"--server", "none"});
    Json middle = Driver::Fixture("middle");
    middle["player"]["tutStep"] = 10;
    game.Do("pref Key_HaveAcceptPrivacy true");
    // The inner dump turns the game into text, and the outer one quotes that text as a JSON string
    // with its own quotes escaped.
    game.Do("pref Key_GameData " + Json(middle.dump()).dump());
    for (const char* command : {"until PlayScene", "run 1", "tap UIMenuBar/menuTglSkill", "run 0.5",
                                "tap UIReturnEarthCell/OnBtnReturnEarth", "tap DlgReturnEarth/OnBtnReturnEarth"}) {
      game.Do(command);
    }
    game.Do(std::string("run ") + seconds);
    game.Kill();

    // The second start shows that the first did not count the return again: after 3 seconds of
    // connecting both must read 2, never 3.
    for (int start = 0; start < 2; ++start) {
      DriverProcess again(folder, {"--server", "none"});
      again.Do("until PlayScene");
      again.Do("run 1");
      const Json state = again.State();
      EXPECT_EQ(platform::json::GetDouble(state["statistic"], "countReturnEarth"), returns) << seconds;
      EXPECT_EQ(state["ship"]["targetID"], returns == 2 ? 1 : 20) << seconds;
      again.Kill();
    }
  }
}

TEST(ReturnToEarth, TheRowOffersAReturnOnlyBeyondTheFurthestPlanetSoFar) {
  Driver d;
  EnterAndOpenOffer(d);
  EXPECT_TRUE(d.IsShown(kReturnButton));
  EXPECT_THAT(d.Text("DlgReturnEarth/textNextPrestigeHuman"), testing::EndsWith("+?"));
  d.Back();

  // With the record raised to 23 the run is not far enough, so the dialog names that planet and
  // gives the next sum as a number, where it showed "+?" before.
  Game::statistic->maxHistoryPlanetId = 23;
  OpenOffer(d);
  EXPECT_FALSE(d.IsShown(kReturnButton));
  EXPECT_EQ(d.Text("DlgReturnEarth/textPrestigeCondition"), "Fly past planet 23 to return.");
  EXPECT_EQ(d.Text("DlgReturnEarth/textNextPrestigeHuman"),
            "+" + Util::FormatAmount(Game::ship->currentTarget->PrestigeHuman()));
  d.Back();

  // Without a lastCanLiveTarget neither the button nor the condition appears, even with the record
  // down at 3.
  Game::statistic->maxHistoryPlanetId = 3;
  Game::ship->lastCanLiveTarget = nullptr;
  OpenOffer(d);
  EXPECT_FALSE(d.IsShown(kReturnButton));
  EXPECT_FALSE(d.IsShown("DlgReturnEarth/textPrestigeCondition"));
  d.Back();

  Game::statistic->maxHistoryPlanetId = 23;
  // The huge distance picks a target that is past planet 23, so the button is back, but that has
  // no next multiplier to show.
  Game::ship->currentTarget = Game::targetDataManager.GetTargetByDistance(1e300);
  OpenOffer(d);
  EXPECT_TRUE(d.IsShown(kReturnButton));
  EXPECT_EQ(d.Text("DlgReturnEarth/textNextMultiplier"), "--");
}

}  // namespace
