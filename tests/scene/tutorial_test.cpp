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
    d.Until(dialog + "/textTapContinue");
    TapSky();
    d.Gone(dialog);
  }
};

TEST_F(Tutorial, TheShipWaitsForTheFirstTipAndTheEleventhTapEndsTheSecondLesson) {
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
  TapSky(10);
  EXPECT_EQ(d.Find("PlaySceneUIController/TutFinger").size(), 1u);
  TapSky();
  EXPECT_EQ(Lesson(), TUT_FIRST_UPGRADE);
  EXPECT_FALSE(d.IsShown("PlaySceneUIController/TutFinger"));
}

TEST_F(Tutorial, ALessonThatIsDoneBeforeItsTipDoesNotSilenceTheNextOnes) {
  Json game = SavedGame(TUT_FIRST_ENGINE);
  game["player"]["coin"] = "0";
  Fly(game);
  ASSERT_FALSE(d.IsShown("DlgTutorial"));
  Game::tutCreater->CompleteTutStep(TUT_FIRST_ENGINE);
  d.Until("TutTapStone");
}

TEST_F(Tutorial, SlowMotionEndsHoweverItsTipGoes) {
  Fly(SavedGame(TUT_FIRST_ASTEROID));
  const std::function<void()> ways[] = {[&] { ReadTip("TutTapStone"); }, [&] { d.Back(); },
                                        [&] { d.LoadScene("PlayScene"); }};
  for (const auto& close : ways) {
    Game::player->tutStep = Game::player->tutTipsStep = int(TUT_FIRST_ASTEROID);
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

TEST_F(Tutorial, TheLastLessonStaysOpenUntilAReturnIsPossible) {
  Fly(SavedGame(TUT_FIRST_PRESTIGE));
  Game::tutCreater->CompleteTutStep(TUT_FIRST_PRESTIGE);
  EXPECT_EQ(Lesson(), TUT_FIRST_PRESTIGE);
}

}  // namespace
