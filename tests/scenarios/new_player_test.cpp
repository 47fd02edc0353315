/*
 * Plays the real game through its screens, from an empty data folder, by the taps a new player
 * could make. GetToThePad must come first, as it answers the privacy and name dialogs; PlayUntil
 * then takes over. On each move that loop picks one action from what is on screen, and the tests
 * supply only the condition that ends it and what to do in undisturbed flight. The driver does the
 * tapping, while progress is read straight from the Game globals.
 */
#include <fmt/format.h>

#include <set>

#include "data/travel_tables.h"
#include "driver/driver.h"
#include "engine/node.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "scene/tutorial/tut_step.h"
#include "support/test_support.h"

namespace {

using enum TutStep;

constexpr double kDay = 24 * 3600;

/// Plays from an empty data folder, by touches alone, and fails at any screen that looks broken.
class NewPlayer : public testing::Test {
 protected:
  static TutStep Lesson() { return TutStep(Game::player->tutStep); }
  static int Target() { return Game::ship->currentTarget->id; }
  static bool IsFlying() { return Game::ship->status == Ship::State::Straight; }

  // A failed assertion here returns from Look alone, so its caller carries on; PlayUntil stops at
  // its next move, through HasFailure.
  void Look() {
    const ScreenSurvey screen = d.Screen();
    ASSERT_THAT(screen.problems, testing::IsEmpty()) << "among " << testing::PrintToString(screen.texts);
  }

  void Press(const std::string& target) {
    d.Until(target);
    d.Run(0.3);
    Look();
    d.Tap(target);
  }

  void TapSky() { d.Tap(375, 480); }

  void TapMiddleOf(const engine::Node& node) {
    const engine::Vec2 at = node.WorldRect().Center();
    // Node positions count from the middle of the design area with y upwards, taps from a corner
    // with y downwards. A centre of (10, 20) is thus tapped 10 right of the middle and 20 above
    // it.
    d.Tap(engine::kDesignSize.x / 2 + at.x, engine::kDesignSize.y / 2 - at.y);
  }

  void GetToThePad() {
    Press("DlgPrivacy/btnAccept");
    d.UntilScene("GuideStoryScene");
    d.Run(2);
    Look();
    d.Until("ChangeDisplayNameDialog", 60);
    d.Type("ChangeDisplayNameDialog/inputFiledName", "Ada");
    Press("ChangeDisplayNameDialog/OnBtnSelectFlag");
    Press("NationalFlagCell[7]/OnBtnClickCell");
    Press("DlgNationalFlagList/OnBtnOK");
    Press("ChangeDisplayNameDialog/btnOK");
  }

  /// Reads the top dialog, and leaves it in the way that it offers.
  void Dismiss(const std::string& dialog) {
    if (dialog == "DlgTutorial" || dialog.starts_with("TutTap")) {
      d.Until(dialog + "/textTapContinue");
      // Noted before the press, which may move the tutorial on to another step. Being a set, it
      // counts several tips of one step once.
      tipsRead.insert(Lesson());
      Press(dialog + "/Mask");
    } else if (dialog == "UIOfflineIncome") {
      Press("UIOfflineIncome/OnBtnCancel");
    } else {
      d.Run(1);
      Look();
      d.Back();
    }
    d.Run(0.3);
  }

  /// Taps where the tutorial's arrow or finger points, and says whether there was one.
  bool FollowPointer() {
    if (const auto fingers = d.Find("PlaySceneUIController/TutFinger"); !fingers.empty()) {
      TapMiddleOf(*fingers[0].node);
      d.Run(0.2);
      return true;
    }
    if (!d.IsShown("TutArrow")) return false;
    d.Run(0.4);
    Look();
    const auto arrows = d.Find("TutArrow");
    // The arrow can vanish during the run above. Returning true makes PlayUntil look at the screen
    // afresh.
    if (arrows.empty()) return true;
    // The arrow hangs on the thing it points at, so its parent is what gets tapped.
    TapMiddleOf(*arrows[0].node->Parent());
    d.Run(0.4);
    return true;
  }

  void VisitPlanet() {
    Look();
    // Exploring is tried first, so a planet that offers both buttons isn't left unexplored. Each
    // call does one thing; leaving falls to a later move.
    if (d.IsShown("UIPlanetInfo/btnExplore")) {
      d.Tap("UIPlanetInfo/btnExplore");
    } else if (d.IsShown("UIPlanetInfo/btnLeave")) {
      d.Tap("UIPlanetInfo/btnLeave");
      d.Gone("UIPlanetInfo/btnLeave");
    } else {
      TapSky();
    }
    d.Run(0.5);
  }

  /// Does whatever the game asks for, or else `idle`, until `done` holds.
  void PlayUntil(const std::function<bool()>& done, const std::function<void()>& idle) {
    constexpr int kMostMoves = 3000;
    for (int move = 0; !done(); ++move) {
      ASSERT_FALSE(HasFailure());
      ASSERT_LT(move, kMostMoves) << "stuck before planet " << Target() << " in " << NameOf(Lesson());
      // Dialogs come before pointers, and pointers before the ship's state, so `idle` runs only in
      // flight with neither showing.
      if (const auto dialogs = d.Screen().dialogs; !dialogs.empty()) {
        Dismiss(dialogs.back());
      } else if (FollowPointer()) {
        continue;
      } else if (Game::ship->status == Ship::State::Looping) {
        VisitPlanet();
      } else if (IsFlying()) {
        idle();
      } else {
        if (d.IsShown("LaunchPrompt/sign")) TapSky();
        d.Run(0.5);
      }
    }
  }

  void Hurry() {
    for (int i = 0; i < 5; ++i) {
      TapSky();
      d.Run(0.2);
    }
  }

  /// Spends all that it can on the newest engines.
  void BuyEngines() {
    if (!d.IsShown("UIEngineCell")) d.Tap("UIMenuBar/menuTglEngine");
    d.Until("UIUpgradeAdjuster/tglXMax");
    if (d.IsEnabled("UIUpgradeAdjuster/tglXMax")) d.Tap("UIUpgradeAdjuster/tglXMax");
    // The last cell comes first, so money goes to the newest engine. The cast to int lets an empty
    // list start at -1 and skip the loop.
    for (int cell = int(d.Find("UIEngineCell").size()) - 1; cell >= 0; --cell) {
      for (const char* button : {"btnUnlock", "btnUpgrade"}) {
        const std::string target = fmt::format("UIEngineCell[{}]/{}", cell, button);
        // Asked again before each tap, since the previous purchase may have opened a dialog.
        const bool undisturbed = IsFlying() && d.Screen().dialogs.empty();
        if (undisturbed && d.IsShown(target) && d.IsEnabled(target)) d.Tap(target);
      }
    }
  }

  Driver d;
  std::set<TutStep> tipsRead;
};

TEST_F(NewPlayer, FliesFromAnEmptyDataFolderPastTheSecondPlanet) {
  GetToThePad();
  PlayUntil([] { return Target() == 3; }, [this] { Hurry(); });

  const Json game = d.State();
  EXPECT_EQ(game["player"]["name"], "Ada");
  EXPECT_EQ(game["planetSys"]["planets"][1]["exploreTimes"], 1);
  EXPECT_THAT(d.Log(), testing::IsEmpty());
}

TEST_F(NewPlayer, IsLedThroughEveryLessonAndBackToEarth) {
  GetToThePad();
  PlayUntil([] { return Lesson() == TUT_FIRST_BUILDING; }, [this] { Hurry(); });
  PlayUntil([] { return Lesson() == TUT_FINISH; },
            [this] {
              // The run gives a lesson time to appear, so the state is checked again before
              // anything is bought or a day is skipped.
              d.Run(0.5);
              if (!IsFlying() || !d.Screen().dialogs.empty() || d.IsShown("TutArrow")) return;
              BuyEngines();
              d.Away(kDay);
            });
  EXPECT_EQ(tipsRead.size(), 9u);

  Press("DlgReturnEarth/OnBtnReturnEarth");
  for (const char* scene : {"DlgConnectEarth", "DlgReturningEarth"}) {
    d.Until(scene);
    d.Run(2);
    Look();
  }
  Press("DlgHumanTransfered/ButtonConfirm");
  d.Gone("DlgHumanTransfered");
  // `idle` can stay empty: the loop ends on the same IsFlying that would lead to calling it.
  PlayUntil(IsFlying, {});
  Look();

  EXPECT_EQ(Target(), 1);
  EXPECT_EQ(Game::statistic->countReturnEarth, 1);
  EXPECT_GT(Game::statistic->MultiplierReturnEarth(), 1);
  EXPECT_THAT(d.Log(), testing::IsEmpty());
}

}  // namespace
