/*
 * Drives the upgrade lists, the statistics dialog and the skill cooldown dialog the way a player
 * would, by tapping widgets by path and letting game time run. A test usually edits its JSON save
 * first, then enters the game with it, so edits made to the save later have no effect on the
 * running game. From there it compares the text on screen with the live objects under Game, which
 * are read only after a game has been entered.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config.h"
#include "driver/driver.h"
#include "engine/time.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/tutorial/tut_step.h"

namespace {

using testing::IsEmpty;

/// An early game: engines at 29, 25 and 1, one building, and the skills up to the third.
class Upgrading : public testing::Test {
 protected:
  Upgrading() { game["player"]["tutStep"] = int(TutStep::TUT_FINISH); }

  void Open(std::string_view tab) {
    d.Tap(fmt::format("UIMenuBar/menuTgl{}", tab));
    d.Run(0.5);
  }
  // Changes to the save must come before this call, which hands it to the driver. Coins are passed
  // as text, so amounts such as 1e15 are written into the save as strings.
  void EnterWithCoins(const char* coins, std::string_view tab) {
    game["player"]["coin"] = coins;
    d.EnterGame(game);
    Open(tab);
  }
  /// Keeps a ship that is about to become very fast from arriving, which would close the list.
  void StartFarFromAnyPlanet() { game["ship"]["targetID"] = 45; }
  static int EngineLevel(int row) { return Game::ship->engines.at(row)->level; }

  Driver d;
  Json game = Driver::Fixture("early");
};

// Owning index 5 shows indices 0 to 6, hence 7 rows. Installing index 6 makes it the last owned
// engine and brings in an eighth row. The x100 choice must not turn that first purchase into more
// than one level.
TEST_F(Upgrading, EngineRowsAppearUpToOnePastTheLastOwned) {
  game["ship"]["engines"][5]["level"] = 1;
  StartFarFromAnyPlanet();
  EnterWithCoins("1e12", "Engine");
  EXPECT_EQ(d.Find("UIEngineCell").size(), 7u);

  d.Tap("UIUpgradeAdjuster/tglX100");
  EXPECT_EQ(d.Text("UIEngineCell[6]/textCountLevel"), "Install");
  EXPECT_TRUE(d.IsShown("UIEngineCell[6]/UIPrompt"));
  d.Tap("UIEngineCell[6]/btnUnlock");
  d.RunFrames(2);
  EXPECT_EQ(d.Text("UIEngineCell[6]/textLevel"), "Lv 1");
  EXPECT_FALSE(d.IsShown("UIEngineCell[6]/UIPrompt"));
  EXPECT_EQ(d.Find("UIEngineCell").size(), 8u);
}

TEST_F(Upgrading, ATapBuysWhatTheButtonOffersUnderEachBulkChoice) {
  StartFarFromAnyPlanet();
  EnterWithCoins("1e15", "Engine");
  // The order matters, because each purchase starts from the level that the previous one left.
  // Engine 0 goes from 29 to 39, then 11 more levels reach 50, then 150 and 151. Moving tglXNext
  // would change its expected 11.
  for (const auto& [toggle, levels] : {std::pair{"tglX10", 10}, {"tglXNext", 11}, {"tglX100", 100}, {"tglX1", 1}}) {
    SCOPED_TRACE(toggle);
    d.Tap(fmt::format("UIUpgradeAdjuster/{}", toggle));
    d.RunFrames();
    const int before = EngineLevel(0);
    EXPECT_EQ(d.Text("UIEngineCell[0]/textCountLevel"), fmt::format("Lv x{}", levels));
    EXPECT_EQ(d.Text("UIEngineCell[0]/textCost"), Util::FormatMoney(Game::ship->engines[0]->BulkCost(levels)));
    d.Tap("UIEngineCell[0]/btnUpgrade");
    EXPECT_EQ(EngineLevel(0), before + levels);
  }

  // Buying the maximum spends the coins down until the next level is out of reach, so the button
  // has to end up disabled.
  d.Tap("UIUpgradeAdjuster/tglXMax");
  d.Tap("UIEngineCell[0]/btnUpgrade");
  d.RunFrames();
  EXPECT_FALSE(d.IsEnabled("UIEngineCell[0]/btnUpgrade"));

  Open("Skill");
  d.Tap("UISkillUpgradeAdjuster/tglX5");
  // Skills keep their own bulk choice, so picking X5 here must leave the XMax chosen for engines
  // as it was.
  EXPECT_EQ(d.State()["player"]["curSkillUpgradeLevel"], "X5");
  EXPECT_EQ(d.State()["player"]["curUpgradeLevel"], "XMax");
}

TEST_F(Upgrading, ADragThatStartsOnAButtonNeverBuys) {
  EnterWithCoins("1e9", "Engine");
  const auto button = d.Get("UIEngineCell[1]/btnUpgrade").rect;
  const float x = button.x + button.width / 2;
  const float y = button.y + button.height / 2;

  // The list follows the finger, which so ends on the button that it began on.
  d.Down(1, x, y);
  // Each rise is measured from the starting point, not from the last move, so the finger ends 60
  // above where it went down.
  for (const float rise : {20, 40, 60}) {
    d.Move(1, x, y - rise);
    d.RunFrames();
  }
  d.Up(1);
  d.RunFrames();
  // Proves that the list really scrolled. Without this, an unchanged level could just mean that
  // the drag was ignored.
  EXPECT_LT(d.Get("UIEngineCell[1]/btnUpgrade").rect.y, button.y);
  EXPECT_EQ(EngineLevel(1), 25);
}

TEST_F(Upgrading, AMilestoneOfAllEnginesPopsUpOnEveryRowAndShowsItsNewSpeed) {
  // Every engine stands at 25 except the first at 24, so a single purchase completes the shared
  // milestone. That is why the info dialog counts 11 of 12 beforehand.
  for (Json& each : game["ship"]["engines"]) each["level"] = 25;
  game["ship"]["engines"][0]["level"] = 24;
  StartFarFromAnyPlanet();
  EnterWithCoins("1e9", "Engine");
  d.Tap("UIEngineCell[0]/OnBtnInfo");
  EXPECT_EQ(d.Text("UIEngineInfo/textProgress"), "11/12");
  d.Back();
  d.Gone("UIEngineInfo");

  d.Tap("UIEngineCell[0]/btnUpgrade");
  d.Run(0.2);
  // The bought engine reaches 25 itself and also completes the set, so its row shows x4, while a
  // row that gains only from the set shows x2.
  EXPECT_EQ(d.Text("UIEngineCell[0]/textBoost"), "x4");
  EXPECT_EQ(d.Text("UIEngineCell[1]/textBoost"), "x2");
  EXPECT_EQ(d.Text("UIEngineCell[1]/textSpeed"), "+" + Util::FormatSpeed(Game::ship->engines[1]->Speed()));
  d.Gone("UIEngineCell[0]/textBoost", 3);
}

TEST_F(Upgrading, BuildingsOpenResearchesAndRaiseTheirLimits) {
  game["player"]["science"] = "1e9";
  game["player"]["curUpgradeLevel"] = "X100";
  // One level below the limit of 10, so a tap under X100 can add just one level and then leaves
  // the button disabled.
  game["researchSys"]["researches"][0]["level"] = 9;
  EnterWithCoins("1e9", "Research");
  const size_t rows = d.Find("UIResearchCell").size();
  d.Tap("UIResearchCell[0]/btnUpgrade");
  d.RunFrames();
  EXPECT_EQ(d.Text("UIResearchCell[0]/textLevel"), "Lv 10/10");
  EXPECT_FALSE(d.IsEnabled("UIResearchCell[0]/btnUpgrade"));

  Open("Building");
  d.Tap("UIBuildingCell[0]/btnUpgrade");
  d.Tap("UIBuildingCell[1]/btnUnlock");
  Open("Research");
  // The level stays at 10 while the limit rises to 15, so the building purchases lift the cap
  // without touching what was already researched.
  EXPECT_EQ(d.Text("UIResearchCell[0]/textLevel"), "Lv 10/15");
  EXPECT_GT(d.Find("UIResearchCell").size(), rows);
}

TEST_F(Upgrading, ASkillIsOfferedOnlyPastItsPlanet) {
  EnterWithCoins("1e12", "Skill");
  EXPECT_EQ(d.Text("UISkillCell[3]/textUnlockDesc"), "Unlocks after planet 6");
  EXPECT_FALSE(d.IsShown("UISkillCell[3]/btnUnlock"));
  EXPECT_FALSE(d.IsShown("UISkillCell[3]/UIPrompt"));

  // Moves the running ship beyond planet 6, and the frames after it let the open list catch up
  // before the unlock button is tapped.
  Game::ship->DebugGoPlanet(7);
  d.RunFrames(2);
  d.Tap("UISkillCell[3]/btnUnlock");
  d.Tap("SystemNavigation/OnBtnCloseList");
  d.Run(0.5);
  // The skill in list row 3 appears as button 2 on the main screen, so the two indices must not be
  // assumed equal.
  EXPECT_EQ(d.Text("UISkillButton[2]/textLevel"), "1");
}

TEST_F(Upgrading, EveryTabOfALateGameFitsInEveryLanguageAndNotation) {
  d.EnterGame(Driver::Fixture("late"));
  Game::player->curUpgradeLevel = Game::player->curSkillUpgradeLevel = Upgradable::Level::X100;
  for (const char* tab : {"Skill", "Engine", "Research", "Building"}) {
    Open(tab);
    // Notation and language change while the list stays open, so rows already on screen have to
    // lay themselves out again. Two frames pass before the layout problems are collected.
    for (const bool scientific : {false, true}) {
      Config::UseScientificUnits = scientific;
      for (const auto& language : Tarnwell::L10N::SupportLanguages()) {
        Tarnwell::L10N::Instance().SetLanguage(language.SysLanguage());
        d.RunFrames(2);
        EXPECT_THAT(d.Screen().problems, IsEmpty()) << tab << " in " << language.ISOCode() << ", " << scientific;
      }
    }
  }
}

TEST_F(Upgrading, TheStatisticsFollowTheGameWhileOpen) {
  d.EnterGame(game);
  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/DlgStatistic"));
  d.RunFrames();
  // The sum of the fixture's engine levels, 29 + 25 + 1.
  EXPECT_EQ(d.Text("DlgStatistic/textAllEngineLevels"), "55");
  // Both values are written after the dialog has opened, so the new text can only come from it
  // refreshing itself.
  Game::statistic->countTapScreen = 1234567;
  Game::statistic->dateFirstGame = DateTime::Parse("2030-01-04 11:00:00")->ToUniversalTime().ToBinary();
  d.RunFrames();
  EXPECT_EQ(d.Text("DlgStatistic/textTapTimes"), "1234567");
  EXPECT_THAT(d.Text("DlgStatistic/textFirstGame"), testing::MatchesRegex(R"(1/4/2030\([23]\))"));
}

class SkillCooldown : public Upgrading {
 protected:
  void OpenWithSecondsLeft(double seconds) {
    // A second call within one test keeps the running game, so gems already spent stay spent.
    // Changes to the save count only before the first call.
    if (!Game::instance) d.EnterGame(game);
    Skill().state = GOSkill::State::Cooling;
    // The ready time is a point on the engine's clock, so every second the driver runs shortens
    // the wait.
    Skill().SetReadyTime(engine::time::Now() + seconds);
    d.Tap("UISkillButton[0]");
    d.Until("DlgClearSkillCD");
  }
  static GOSkill& Skill() { return *Game::goSkillRunner->GetSkillByKey("SK_AUTOTAP"); }
};

TEST_F(SkillCooldown, GemsEndItOnceAndTooFewLeadToTheShop) {
  game["player"]["rmb"] = "12";
  OpenWithSecondsLeft(630);
  EXPECT_EQ(d.Text("DlgClearSkillCD/textPrice"), "5");
  d.Run(0.5);
  // The position is taken once, so the second tap lands on the same spot even if the first has
  // begun to close the dialog. Only one price may be charged: 12 - 5 = 7.
  const auto buy = d.Get("DlgClearSkillCD/OnBtnBuy").rect;
  for (int tap = 0; tap < 2; ++tap) d.Tap(buy.x + 20, buy.y + 20);
  d.Gone("DlgClearSkillCD");
  EXPECT_EQ(Game::player->HC(), 7);
  EXPECT_EQ(Skill().state, GOSkill::State::Ready);

  // The longer wait costs more than the 7 gems left, so neither the balance nor the cooldown may
  // change.
  OpenWithSecondsLeft(1200);
  d.Tap("DlgClearSkillCD/OnBtnBuy");
  d.Until("DlgNotEnoughDM");
  EXPECT_EQ(Game::player->HC(), 7);
  EXPECT_EQ(Skill().state, GOSkill::State::Cooling);
}

TEST_F(SkillCooldown, AVideoHalvesALongWaitAndEndsAShortOne) {
  OpenWithSecondsLeft(220);
  d.Run(3);
  d.Tap("DlgClearSkillCD/btnAD");
  // The limit of 120 lies between the wait before halving, a little over 200, and the one after
  // it, near 105, so this returns once the video has paid off.
  d.Until([] { return Skill().RemaindCD() < 120; });
  EXPECT_NEAR(Skill().RemaindCD(), 105, 5);

  d.Run(3);
  d.Tap("DlgClearSkillCD/btnAD");
  d.Gone("DlgClearSkillCD");
  EXPECT_EQ(Skill().RemaindCD(), 0);
}

TEST_F(SkillCooldown, AVipCutsItForFreeOnceAMinuteAndItClosesWhenTheSkillIsReady) {
  game["player"]["isVIP"] = true;
  OpenWithSecondsLeft(140);
  EXPECT_FALSE(d.IsShown("DlgClearSkillCD/btnAD"));
  d.Tap("DlgClearSkillCD/btnVIP");
  EXPECT_NEAR(Skill().RemaindCD(), 70, 1);
  EXPECT_FALSE(d.IsEnabled("DlgClearSkillCD/btnVIP"));
  EXPECT_EQ(d.Text("DlgClearSkillCD/textBtnVIP"), "01:00");

  // From 70 seconds, 62 pass: the one-minute lock has expired, and about 8 seconds of cooldown
  // remain, so the dialog closes within the next 10.
  d.Run(62);
  EXPECT_TRUE(d.IsEnabled("DlgClearSkillCD/btnVIP"));
  d.Gone("DlgClearSkillCD", 10);
}

}  // namespace
