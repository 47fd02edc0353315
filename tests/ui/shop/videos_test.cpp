/*
 * Checks what a video pays when it is watched, skipped or, for a VIP, not needed at all.
 * SeeVideoOut carries a test through one video and checks that the music pauses and comes back, so
 * StartMusic has to run first. Clock shifts, absences and a second process test the cooldowns and
 * the boost time. Double taps and dialogs closed in different ways test that a reward is paid once
 * and is not lost.
 */
#include "data/global.h"
#include "engine/sound/audio_source.h"
#include "framework/audio_manager.h"
#include "game/game_fixture.h"
#include "game/ship/ad_boost_controller.h"
#include "game/statistic.h"
#include "game/unfinished_business.h"
#include "services/ads/ad_video_controller.h"
#include "support/test_support.h"
#include "ui/shop/shop_driver.h"

namespace {

bool MusicPlays() { return Game::audioManager->musicSource->IsPlaying(); }

/// Plays out the video that has just been asked for, and checks that it leaves nothing behind.
void SeeVideoOut(Shopper& d, bool toTheEnd) {
  d.Until("AdOverlay");
  EXPECT_FALSE(MusicPlays());
  d.SeeVideo(toTheEnd);
  EXPECT_FALSE(d.IsShown("Indicator"));
  EXPECT_TRUE(MusicPlays());
}

void StartMusic() {
  Game::audioManager->musicSource->clip = engine::AudioClip::Load("music_flight");
  Game::audioManager->PlayMusic();
}

TEST(FreeGems, PayOnceForAWatchedVideoAndThenCoolDownAcrossARestart) {
  test::InNewProcess([] {
    Shopper d;
    d.EnterShop(10);
    StartMusic();
    d.Tap("UIShopVideoCell/btnWatch");
    // A skipped video must bring no reward and start no cooldown, as the same button is used again
    // right after.
    SeeVideoOut(d, false);
    EXPECT_FALSE(d.IsShown("AlertAddCurrency"));

    d.DoubleTap("UIShopVideoCell/btnWatch");
    SeeVideoOut(d, true);
    d.DoubleTap("AlertAddCurrency/OnBtnCollect");
    d.Gone("AlertAddCurrency");
    EXPECT_EQ(d.Gems(), 10 + Global::FREE_DM_COUNT);
  });
  test::InNewProcess([] {
    Shopper d;
    // The cooldown began in the process before. After 180 seconds it has between 2 and 3 minutes
    // left, so another 180 are enough to end it.
    d.ShiftClock(180);
    d.EnterShop();
    EXPECT_FALSE(d.IsEnabled("UIShopVideoCell/btnWatch"));
    EXPECT_THAT(d.Text("UIShopVideoCell/textDesc"), testing::StartsWith("Next video in 2:"));
    d.ShiftClock(180);
    d.Run(1.1);
    EXPECT_TRUE(d.IsEnabled("UIShopVideoCell/btnWatch"));
  });
}

TEST(AdBoost, EachWatchedVideoAddsFourHoursUntilTwentyAreLeft) {
  Shopper d;
  d.EnterShop();
  StartMusic();
  AdBoostController& boost = *AdBoostController::instance();
  d.Tap("UIShopAdBoostCell/btnWatch");
  SeeVideoOut(d, false);
  EXPECT_EQ(d.Text("UIShopAdBoostCell/textBtn"), "Watch 0/6");

  // Four direct calls give 16 hours without playing videos. The double tap below must add 4 hours
  // once, which makes 20 and "5/6". One more video is still allowed at that point, and only the
  // sixth disables the button.
  for (int video = 0; video < 4; ++video) boost.WatchAdSuccess();
  d.DoubleTap("UIShopAdBoostCell/btnWatch");
  SeeVideoOut(d, true);
  EXPECT_NEAR(boost.RemaindTime().TotalHours(), 20, 0.01);
  EXPECT_EQ(d.Text("UIShopAdBoostCell/textBtn"), "Watch 5/6");

  d.Tap("UIShopAdBoostCell/btnWatch");
  SeeVideoOut(d, true);
  EXPECT_EQ(d.Text("UIShopAdBoostCell/textBtn"), "Watch 6/6");
  EXPECT_FALSE(d.IsEnabled("UIShopAdBoostCell/btnWatch"));
}

TEST(AdBoost, AClockSetBackGivesNoMoreOfTheBoostThanWasLeft) {
  Shopper d;
  d.EnterShop();
  AdBoostController& boost = *AdBoostController::instance();
  boost.WatchAdSuccess();
  d.Run(2);
  d.ShiftClock(-3600);
  d.Run(2);
  // Four seconds have been played in all, two on each side of the shift. The hour the clock went
  // back must not lengthen the boost.
  EXPECT_NEAR(boost.RemaindTime().TotalSeconds(), 4 * 3600 - 4, 0.1);
  d.Away(0);
  d.ShiftClock(-60);
  d.Away(60);
  // An absence on a clock behind counts for nothing while it stands behind, and once it is right again, once.
  EXPECT_NEAR(boost.RemaindTime().TotalSeconds(), 4 * 3600 - 4, 0.2);
  // This undoes both shifts, 3600 and 60 seconds. What counts in the end is 4 seconds of play and
  // 60 of absence, so 64 are gone from the four hours.
  d.ShiftClock(3600 + 60);
  EXPECT_NEAR(boost.RemaindTime().TotalSeconds(), 4 * 3600 - 64, 0.2);
}

TEST(VideoShip, PaysOnceForAWatchedVideoThoughItsDialogHasClosed) {
  Shopper d;
  d.EnterShop(10);
  StartMusic();
  // Set to 1 so that the reward is the gems that the balance check expects, and not left to
  // chance.
  Global::VIDEO_REWARD_HC_PROB = 1;
  const double countBefore = Game::statistic->countTapVideoShip;
  for (const bool watched : {false, true}) {
    d.OpenDialog("Dialogs/DlgSpaceObjVideo");
    d.DoubleTap("DlgSpaceObjVideo/goBtnWatch");
    SeeVideoOut(d, watched);
    // Each round double-taps the button, yet the skipped video must give no alert and the watched
    // one exactly one.
    ASSERT_EQ(d.Find("AlertAddCurrency").size(), watched ? 1u : 0u);
  }
  d.Tap("AlertAddCurrency/OnBtnCollect");
  EXPECT_EQ(d.Gems(), 10 + Global::VIDEO_REWARD_HC_COUNT);
  // Two visits raise the count by one, so the skipped video is not counted.
  EXPECT_EQ(Game::statistic->countTapVideoShip, countBefore + 1);
}

TEST(VIP, CollectsWithoutVideosButKeepsTheCooldown) {
  Shopper d;
  d.EnterShop(10, true);
  EXPECT_FALSE(d.IsEnabled("UIShopAdBoostCell/btnWatch"));
  // No video comes in between: the alert is there to collect as soon as the button has been
  // tapped.
  d.DoubleTap("UIShopVideoCell/btnWatch");
  d.Tap("AlertAddCurrency/OnBtnCollect");
  d.Gone("AlertAddCurrency");
  EXPECT_FALSE(d.IsEnabled("UIShopVideoCell/btnWatch"));

  Global::VIDEO_REWARD_HC_PROB = 1;
  d.OpenDialog("Dialogs/DlgSpaceObjVideo");
  EXPECT_FALSE(d.IsShown("DlgSpaceObjVideo/goBtnWatch"));
  d.DoubleTap("DlgSpaceObjVideo/goBtnVIPCollect");
  // Both rewards were asked for with a double tap, and each may appear in the sum only once.
  EXPECT_EQ(d.Gems(), 10 + Global::FREE_DM_COUNT + Global::VIDEO_REWARD_HC_COUNT);
}

TEST(OfflineVideo, ShowsTheDoubledAmountsAndCreditsHalfHoweverItCloses) {
  Shopper d;
  d.EnterShop();
  StartMusic();
  const EventRecorder failures(AdVideoController::Notify_OfflineADFailed);
  AdVideoController::instance()->WathOfflineVideo(2e12, 2e9, nullptr);
  SeeVideoOut(d, false);
  // Skipping reports one failure and opens no reward dialog.
  EXPECT_EQ(failures.Count(), 1);
  EXPECT_FALSE(d.IsShown("DlgOfflineADReward"));

  // Collecting, the Back key, a tap at the screen's edge and a change of scene must all credit the
  // same amount. The double tap in the first must not credit it twice.
  const std::function<void()> waysToClose[] = {[&] { d.DoubleTap("DlgOfflineADReward/OnBtnCollect"); },
                                               [&] { d.Back(); }, [&] { d.Tap(10, 300); },
                                               [&] { d.LoadScene("PlayScene"); }};
  int paid = 0;
  for (const auto& close : waysToClose) {
    AdVideoController::instance()->WathOfflineVideo(2e12, 2e9, nullptr);
    SeeVideoOut(d, true);
    EXPECT_EQ(d.Text("DlgOfflineADReward/textScience"), "2.00B");
    close();
    d.Gone("DlgOfflineADReward");
    ++paid;
    // The ship and the buildings earn a little meanwhile.
    EXPECT_NEAR(Game::player->SC(), paid * 1e12, 1e9);
    // Each round shows 2e9 of science and credits 1e9, so three rounds make 3e9. The margin of 1e6
    // lets small earnings through but not a missing or doubled credit.
    EXPECT_NEAR(Game::player->Science(), paid * 1e9, 1e6);
  }
  const double coins = Game::player->SC();
  // Closing the dialog must also settle what was owed, or this call would pay it a second time.
  owed_rewards::PayLeftOvers();
  EXPECT_EQ(Game::player->SC(), coins) << "nothing is left owed for a start after a crash";

  // Science of 0.9 is less than one whole unit, and its row is left out.
  AdVideoController::instance()->ShowOfflineDoubleIncome(100, 0.9);
  d.Until("DlgOfflineADReward/textSC");
  EXPECT_FALSE(d.IsShown("DlgOfflineADReward/textScience"));
}

TEST(NoOfflineIncome, CountsDownUntilTheClockHasCaughtUp) {
  Shopper d;
  d.EnterShop();
  // The save is stamped before the clock goes back, so it then lies an hour in the future. The
  // update that follows has to come after the shift to notice this.
  Game::SaveData();
  d.ShiftClock(-3600);
  Game::player->UpdateIsRightOfflineIncome();
  d.OpenDialog("Dialogs/DlgNoOfflineIncome");
  d.Run(2);
  EXPECT_THAT(d.Text("DlgNoOfflineIncome/textCD"), testing::StartsWith("00:59:5"));
  // About 2.5 seconds of the hour have run by now, so 3595 more leave about 2.5, which fits in the
  // 5 allowed for the dialog to close by itself.
  d.ShiftClock(3595);
  d.Gone("DlgNoOfflineIncome", 5);
  EXPECT_TRUE(Game::player->IsRightLastSaveTime());
}

}  // namespace
