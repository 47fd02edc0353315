/*
 * Lessons are played from saved games whose tutStep and tutTipsStep choose the starting point, and
 * the tests then watch tips, arrows, time scale and the step that follows. Tips are closed through
 * ReadTip, which waits until a tap counts. The parameterized part repeats one check for each menu
 * tab and compares the arrow's box with the texts on screen.
 */
#include "driver/shown_tree.h"
#include "engine/drawing/text.h"
#include "engine/time.h"
#include "scene/play_fixture.h"
#include "scene/tutorial/dlg_tutorial.h"
#include "scene/tutorial/tutorial_creater.h"

namespace {

using enum TutStep;

class Tutorial : public InFlight {
 protected:
  static TutStep Lesson() { return TutStep(Game::player->tutStep); }

  void ReadTip(const std::string& dialog) {
    // The tip ignores taps until this line is shown, so tapping sooner would leave it open and the
    // wait for its end would fail.
    d.Until(dialog + "/textTapContinue");
    TapSky();
    d.Gone(dialog);
  }
};

TEST_F(Tutorial, TheShipWaitsForTheFirstTipAndTheEleventhTapEndsTheSecondLesson) {
  // Only a name is given, so that the tutorial starts from its first lesson.
  d.EnterGame({{"player", {{"name", "Ada"}}}});
  Game::tutCreater->SetupLaunchInterval();
  d.Until("DlgTutorial");
  TapSky();
  d.Run(0.5);
  EXPECT_TRUE(d.IsShown("DlgTutorial")) << "a hasty tap must not skip the tip";
  EXPECT_EQ(Game::ship->status, Ship::State::Stopped);
  EXPECT_FALSE(d.IsShown("UIMenuBar"));

  ReadTip("DlgTutorial");
  TapSky();
  EXPECT_EQ(Game::ship->status, Ship::State::Launching);

  d.Until("DlgTutorial");
  EXPECT_FALSE(d.IsShown("PlaySceneUIController/TutFinger"));
  ReadTip("DlgTutorial");
  // Ten taps leave the lesson and its pointing finger in place; the next one ends both.
  TapSky(10);
  EXPECT_EQ(d.Find("PlaySceneUIController/TutFinger").size(), 1u);
  TapSky();
  EXPECT_EQ(Lesson(), TUT_FIRST_UPGRADE);
  EXPECT_FALSE(d.IsShown("PlaySceneUIController/TutFinger"));
}

TEST_F(Tutorial, ALessonThatIsDoneBeforeItsTipDoesNotSilenceTheNextOnes) {
  Json game = SavedGame(TUT_FIRST_ENGINE);
  // Without coins the tip for the engine doesn't come, so the lesson can be completed before its
  // tip was ever shown.
  game["player"]["coin"] = "0";
  Fly(game);
  ASSERT_FALSE(d.IsShown("DlgTutorial"));
  Game::tutCreater->CompleteTutStep(TUT_FIRST_ENGINE);
  d.Until("TutTapStone");
}

TEST_F(Tutorial, SlowMotionEndsHoweverItsTipGoes) {
  Fly(SavedGame(TUT_FIRST_ASTEROID));
  // The tip can go by being read, by the back key or with its scene, and each way must restore the
  // time scale and finish the lesson.
  const std::function<void()> ways[] = {[&] { ReadTip("TutTapStone"); }, [&] { d.Back(); },
                                        [&] { d.LoadScene("PlayScene"); }};
  for (const auto& close : ways) {
    // The round before has moved the lesson on, so both steps are set back to bring the tip up
    // again.
    Game::player->tutStep = Game::player->tutTipsStep = int(TUT_FIRST_ASTEROID);
    // A scale below 1 is the sign that the slow motion has begun; closing any sooner would prove
    // nothing.
    d.Until([] { return engine::time::Scale() < 1; });
    close();
    d.Run(0.5);
    EXPECT_EQ(engine::time::Scale(), 1);
    EXPECT_EQ(Lesson(), TUT_FIRST_BLACKHOLE);
  }
}

TEST_F(Tutorial, TheArrowsComeWhenASceneChangeTakesTheTipAway) {
  Fly(SavedGame(TUT_FIRST_UPGRADE));
  d.Until("DlgTutorial");
  EXPECT_FALSE(d.IsShown("TutArrow"));
  d.LoadScene("PlayScene");
  d.Until("UIMenuBar/menuTglSkill/TutArrow", 1);
  EXPECT_FALSE(d.IsShown("DlgTutorial"));
}

struct UpgradeLesson {
  TutStep step;
  std::string tab;
  std::string cell;

  // GoogleTest finds this friend by argument-dependent lookup and prints the cell's name in its
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const UpgradeLesson& lesson, std::ostream* out) { *out << lesson.cell; }
};

// Tutorial already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class ArrowOnACell : public Tutorial, public testing::WithParamInterface<UpgradeLesson> {};

TEST_P(ArrowOnACell, CoversNoText) {
  const auto& [step, tab, cell] = GetParam();
  Json game = SavedGame(step);
  // Plenty of both currencies, so that no price keeps the tip or the arrow away.
  game["player"]["coin"] = game["player"]["science"] = "1E+30";
  Fly(game);
  ReadTip("DlgTutorial");
  d.Tap("UIMenuBar/" + tab);
  d.Until(cell + "/TutArrow");
  d.Run(0.5);

  EXPECT_THAT(d.Screen().problems, testing::IsEmpty());
  // Through one whole bounce.
  for (int frame = 0; frame < 32; frame += 4) {
    d.RunFrames(4);
    // Built anew for each sample, since the boxes change with the bounce.
    const ShownTree tree;
    const auto arrow = tree.Find(cell + "/TutArrow/Picture");
    ASSERT_EQ(arrow.size(), 1u);
    for (const ShownTree::Entry& entry : tree.All()) {
      const auto* text = entry.node->Get<engine::Text>();
      if (!entry.shown || !text || text->text().empty()) continue;
      ASSERT_TRUE(entry.box.Intersection(arrow.front()->box).IsEmpty()) << "it covers \"" << text->text() << '"';
    }
  }
}

// The tab names the test in the output. GoogleTest wants such names unique and made of letters,
// digits or underscores, so a new lesson needs a tab of its own.
INSTANTIATE_TEST_SUITE_P(Tutorial, ArrowOnACell,
                         testing::Values(UpgradeLesson{TUT_FIRST_UPGRADE, "menuTglSkill", "UISkillCell[0]"},
                                         UpgradeLesson{TUT_FIRST_ENGINE, "menuTglEngine", "UIEngineCell[0]"},
                                         UpgradeLesson{TUT_FIRST_BUILDING, "menuTglBuilding", "UIBuildingCell[0]"},
                                         UpgradeLesson{TUT_FIRST_RESEARCH, "menuTglResearch", "UIResearchCell[0]"}),
                         [](const auto& lesson) { return lesson.param.tab; });

TEST_F(Tutorial, TheLastLessonStaysOpenUntilAReturnIsPossible) {
  Fly(SavedGame(TUT_FIRST_PRESTIGE));
  Game::tutCreater->CompleteTutStep(TUT_FIRST_PRESTIGE);
  // Completing the step has no effect in this early game, so the lesson can still come later.
  EXPECT_EQ(Lesson(), TUT_FIRST_PRESTIGE);
}

}  // namespace
