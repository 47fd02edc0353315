/*
 * Checks how often the income of an absence is paid, whichever way its panel is left. ComeBack
 * records the balances, goes away and waits for the panel; ExpectPaidTimes then divides the gain
 * by the offered income, so it needs a ComeBack before it.
 */
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/offline_income.h"
#include "ui/driven_test.h"

namespace {

constexpr double kAbsence = 10 * 3600;

class WelcomeBack : public DrivenTest {
 protected:
  void SetUp() override {
    EnterGame(Fixture("early"));
    Run(1);
  }

  void ComeBack() {
    // Taken before leaving, so the later difference includes the payment whenever it is made.
    coinsBefore_ = Game::player->SC();
    scienceBefore_ = Game::player->Science();
    Away(kAbsence);
    Until("UIOfflineIncome");
    Run(2);
  }

  /// The few seconds of flight since the return hardly count beside the absence.
  void ExpectPaidTimes(int times) {
    Gone("UIOfflineIncome");
    EXPECT_NEAR((Game::player->SC() - coinsBefore_) / Game::offlineIncome->sc, times, 0.05);
    EXPECT_NEAR((Game::player->Science() - scienceBefore_) / Game::offlineIncome->science, times, 0.05);
  }

 private:
  double coinsBefore_ = 0;
  double scienceBefore_ = 0;
};

TEST_F(WelcomeBack, EveryWayOfClosingLeavesTheIncomePaidOnce) {
  const std::vector<std::function<void()>> ways = {
      [&] { Tap("UIOfflineIncome/OnBtnCancel"); },
      [&] { Back(); },
      [&] { Tap(20, 1320); },
      [&] { LoadScene("PlayScene"); },
  };
  // Each round calls ComeBack again, which renews the balances, so earlier payments do not count.
  for (const auto& close : ways) {
    ComeBack();
    EXPECT_EQ(Text("UIOfflineIncome/textSC"), Util::FormatMoney(Game::offlineIncome->sc));
    close();
    Run(1);
    ExpectPaidTimes(1);
  }
}

TEST_F(WelcomeBack, AShortAbsenceIsSilentAndALongOneReplacesThePanel) {
  Away(60);
  EXPECT_FALSE(IsShown("UIOfflineIncome"));
  ComeBack();
  ComeBack();
  EXPECT_EQ(Find("UIOfflineIncome").size(), 1u);
}

TEST_F(WelcomeBack, AVipDoublesItOnceWithoutAVideo) {
  Game::player->SetIsVIP(true);
  ComeBack();
  EXPECT_FALSE(IsShown("UIOfflineIncome/OnBtnWatchAD"));
  // The second tap must add nothing, so the total stays at two.
  DoubleTap("UIOfflineIncome/OnBtnVIPCollect");
  ExpectPaidTimes(2);
}

TEST_F(WelcomeBack, ASkippedVideoKeepsThePanelAndAWatchedOneDoublesTheIncome) {
  ComeBack();
  Tap("UIOfflineIncome/OnBtnWatchAD");
  Until("AdOverlay/btnSkip");
  Tap("AdOverlay/btnSkip");
  Run(10);
  // Works only if the skipped video left the panel open, and the final factor of 2 shows that
  // skipping paid no bonus.
  Tap("UIOfflineIncome/OnBtnWatchAD");
  Until("DlgOfflineADReward");
  Run(0.5);
  Back();
  ExpectPaidTimes(2);
}

}  // namespace
