/*
 * Skills are cast in a headless game, time is moved by frames or by the platform clock, and the
 * outcome is read from each skill's state and remaining time and from the multipliers on
 * Game::ship. Planet visits are only notifications posted by EnterPlanet and LeavePlanet, which
 * must come in that order. A restart is a save, a jump of the wall clock and a load. Several tests
 * go on using skill references that they took before a load, so they count on the runner keeping
 * its skill objects.
 */
#include "data/config.h"
#include "data/global.h"
#include "game/game_fixture.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "scene/planet_events.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/skills/speed_skills.h"

namespace {

using State = GOSkill::State;
constexpr double kFrame = HeadlessGame::kFrame;

class Skills : public GameTest {
 protected:
  template <class Class = GOSkill>
  static Class& Skill(std::string_view key) {
    // A key that belongs to another class makes this cast throw std::bad_cast, so a wrong pairing
    // fails the test at once instead of reading a wrong object.
    return dynamic_cast<Class&>(*Game::goSkillRunner->GetSkillByKey(key));
  }

  static double SpeedFactor() { return Game::ship->modifySkillMultiplier; }
  static void EnterPlanet() { NotificationCenter::PostEvent(PlanetEvents::Notify_PlanetAniEnterStart); }
  static void LeavePlanet() { NotificationCenter::PostEvent(PlanetEvents::Notify_PlanetAniLeaveFinish); }

  // Puts a skill into its cooldown without a cast. The ready time is an absolute moment of engine
  // time, so the remaining cooldown shrinks as the clock moves.
  static void Cool(GOSkill& skill, double seconds) {
    skill.state = State::Cooling;
    skill.SetReadyTime(engine::time::Now() + seconds);
  }

  /// With the ship on Earth and far from its target, so that only a skill pays, and at the full rate.
  static void WaitOnALongLeg() {
    // The balance ends at zero, so what a test later reads from SC() is the payout itself and
    // needs no subtraction.
    FlyTowards(30);
    Game::ship->status = Ship::State::Stopped;
    SetBalance(Currency::SC, 0);
  }

  // The save is taken before the clock moves, so on loading it is `seconds` old, as if the app had
  // been closed for that time.
  static void RestartAfter(double seconds) {
    const Json saved = Saved();
    platform::clock::AdvanceWallClock(seconds);
    Load(saved);
  }
};

TEST_F(Skills, OverlappingTapsEachAddTheirSpeedForTheirOwnTime) {
  GOSkillTap& tap = *Game::goSkillRunner->SkillTap();
  const double one = tap.SpeedPerTap();
  auto& boost = Skill<GOSkillTapBoost>("SK_TAPBOOST");
  tap.BeginSkill();
  RunFor(tap.Duration() / 2);
  // The boost starts between the two taps. The first tap keeps the speed it had when it was made,
  // and only the second one is multiplied.
  boost.BeginSkill();
  tap.BeginSkill();
  EXPECT_DOUBLE_EQ(Game::ship->CalcSkillTapSpeed(), one + one * boost.Boost());

  // With a tap lasting D, the time is now 1.25 D: the first tap ended at D, and the second, made
  // at 0.5 D, lasts until 1.5 D. One more D ends that as well.
  RunFor(tap.Duration() * 0.75);
  EXPECT_DOUBLE_EQ(Game::ship->CalcSkillTapSpeed(), one * boost.Boost());
  RunFor(tap.Duration());
  EXPECT_EQ(Game::ship->CalcSkillTapSpeed(), 0);
}

TEST_F(Skills, AutoTapTapsAtItsRateButNotAtAPlanet) {
  auto& autoTap = Skill<GOSkillAutoTap>("SK_AUTOTAP");
  // The recorder has to exist before the cast, or it would miss the first taps.
  const EventRecorder taps(GOSkillTap::NOTIFY_SKILLTAP);
  autoTap.BeginSkill();
  RunFor(2);
  EnterPlanet();
  RunFor(5);
  LeavePlanet();
  RunFor(autoTap.Duration());
  // The 5 s at the planet don't use up the cast, so it still delivers the taps of its whole
  // duration: 2 s before the visit and the rest after it. The tolerance of 2 covers taps at the
  // edges of those stretches.
  EXPECT_NEAR(taps.Count(), autoTap.TapsPerSecond() * autoTap.Duration(), 2);
  EXPECT_EQ(autoTap.state, State::Cooling);
}

TEST_F(Skills, APlanetPausesMainSkillsWhileShopSkillsRunOn) {
  auto& main = Skill<GOSkillSpeedBoost>("SK_SPEEDBOOST");
  auto& shop = Skill<GOSkillSpeedBoost>("SK_SPEEDBOOST_HC2");
  auto& storm = Skill<GOSkillGoldStorm>("SK_GOLDSTORM");
  main.BeginSkill();
  shop.BeginSkill();
  storm.BeginSkill();
  RunFor(2);
  EnterPlanet();
  RunFor(5);
  // With both boosts cast, the factor is the shop boost alone while the visit lasts, and the gold
  // storm's multiplier is back at 1.
  EXPECT_EQ(SpeedFactor(), shop.Boost());
  EXPECT_EQ(Game::ship->modifySCMultiplier.ModifiedValue(), 1);

  LeavePlanet();
  EXPECT_EQ(SpeedFactor(), shop.Boost() * main.Boost());
  EXPECT_EQ(Game::ship->modifySCMultiplier.ModifiedValue(), storm.Rate());
  // The main cast has lost only the 2 s before the visit, while the shop cast has lost 2 + 5 = 7
  // s.
  EXPECT_NEAR(main.RemaindDuration(), main.Duration() - 2, 1e-6);
  EXPECT_NEAR(shop.RemaindDuration(), shop.Duration() - 7, 1e-6);
}

TEST_F(Skills, CastsAndCooldownsRunOutWhileTheAppIsAwayEvenWithoutAPause) {
  GOSkill& boost = Skill("SK_SPEEDBOOST");
  // A computer that wakes from sleep with the game open tells it of the return, or nothing.
  for (const bool toldOfTheReturn : {true, false}) {
    SCOPED_TRACE(toldOfTheReturn ? "told of the return" : "told nothing");
    boost.BeginSkill();
    // The clock jumps 10 s past the end of the cast. The next frame must count those 10 s towards
    // the cooldown, not start the cooldown at the moment it notices the end.
    platform::clock::AdvanceWallClock(boost.Duration() + 10);
    if (toldOfTheReturn) engine::World::Pause(false);
    Frame();
    EXPECT_EQ(SpeedFactor(), 1);
    EXPECT_NEAR(boost.RemaindCD(), boost.CD() - 10, 2 * kFrame);

    // This also leaves the skill ready, which the second pass of the loop needs for its own cast.
    Away(boost.CD());
    Frame();
    EXPECT_EQ(boost.state, State::Ready);
  }
}

TEST_F(Skills, ARestartCoolsAMainCastAndContinuesAShopCast) {
  GOSkill& main = Skill("SK_SPEEDBOOST");
  auto& shop = Skill<GOSkillSpeedBoost>("SK_SPEEDBOOST_HC2");
  main.BeginSkill();
  shop.BeginSkill();
  RestartAfter(5);
  // The rest of the main cast is lost as an effect but still counts as waiting time: cast and
  // cooldown together, less the 5 s away.
  EXPECT_NEAR(main.RemaindCD(), main.Duration() + main.CD() - 5, 0.01);
  EXPECT_NEAR(shop.RemaindDuration(), shop.Duration() - 5, 0.01);
  EXPECT_EQ(SpeedFactor(), shop.Boost());
}

TEST_F(Skills, ACastPausedAtAPlanetComesBackWithItsTimeAndItsEffect) {
  auto& boost = Skill<GOSkillTapBoost>("SK_TAPBOOST");
  const double plain = Game::goSkillRunner->SkillTap()->SpeedPerTap();
  boost.BeginSkill();
  RunFor(2);
  EnterPlanet();
  // The save is made during the visit, so the hour away takes nothing from the paused cast; only
  // the 2 s flown before it are gone.
  RestartAfter(3600);
  LeavePlanet();
  EXPECT_NEAR(boost.RemaindDuration(), boost.Duration() - 2, 1e-6);
  EXPECT_DOUBLE_EQ(Game::goSkillRunner->SkillTap()->SpeedPerTap(), plain * boost.Boost());
}

TEST_F(Skills, AReturnToEarthKeepsOnlyShopCastsAndTheGoldFinger) {
  auto& shop = Skill<GOSkillSpeedBoost>("SK_SPEEDBOOST_HC2");
  GOSkill& main = Skill("SK_SPEEDBOOST");
  // Raised from the start, so that the reset to level 0 can be seen.
  main.mdSkill->level = 3;
  Game::goSkillRunner->ActiveSkillGoldFinger();
  main.BeginSkill();
  shop.BeginSkill();
  Skill("SK_BLACKHOLE").BeginSkill();
  // Read after all the casts, so that the comparison below shows only coins that the return itself
  // would add.
  const double earned = Game::statistic->countCoin;

  Game::ReturnEarth(0);
  EXPECT_EQ(main.state, State::Ready);
  EXPECT_EQ(main.mdSkill->level, 0);
  EXPECT_EQ(SpeedFactor(), shop.Boost());
  EXPECT_TRUE(Game::goSkillRunner->SkillGoldFinger()->CanUsed());
  EXPECT_EQ(Game::statistic->countCoin, earned) << "the exchange of Gems was not cast, so it pays nothing";
}

TEST_F(Skills, AShopPayoutComesExactlyOnceWheneverTheGameIsClosed) {
  // How long the cast runs before the save is made, and how long the game then stays closed. The
  // pair {5, 0} saves after the payout is due, so there a second payment after loading would show.
  struct Case {
    double castBeforeClosing;
    double closedFor;
  };
  for (const char* key : {"SK_TIMESHIFT_HC1", "SK_HC2SC"}) {
    for (auto [castBeforeClosing, closedFor] :
         {Case{0.25, 0}, {0.25, 0.5}, {0.25, 3600}, {0.75, 0}, {0.75, 3600}, {5, 0}}) {
      SCOPED_TRACE(fmt::format("{} closed after {} s for {} s", key, castBeforeClosing, closedFor));
      WaitOnALongLeg();
      GOSkill& skill = Skill(key);
      const auto* shift = dynamic_cast<GOSkillTimeShift*>(&skill);
      // Worked out before the cast, from the ship's rate for a time shift and from the skill's own
      // Money() for the exchange. The pointer cast gives null for the exchange, which selects
      // between the two.
      const double payout = shift ? Game::ship->CalcMoneyWithoutSkill(shift->Time()) : Skill<GOSkillHC2SC>(key).Money();

      skill.BeginSkill();
      RunFor(castBeforeClosing);
      RestartAfter(closedFor);
      RunFor(5);
      // From a balance of zero, a missing payment would read 0 and a double one twice the payout,
      // so this one check covers both.
      EXPECT_NEAR(Game::player->SC(), payout, 1e-3);
    }
  }
}

TEST_F(Skills, AClockBehindTheSaveNeitherCastsNorTakesTime) {
  // `behind` is how many seconds the device clock goes back. `restart` loads a save after that
  // instead of pausing and resuming, and `savedWithoutItsMoment` removes the `dateSaved` entries
  // from the save first.
  struct Case {
    const char* what;
    double behind;
    bool restart;
    bool savedWithoutItsMoment;
  };
  // Each case loads this same state again, so that casts and cooldowns of one case don't reach the
  // next.
  const Json newGame = Saved();
  for (const auto& [what, behind, restart, savedWithoutItsMoment] : {
           Case{"a save stamped 3 s after the clock", 3, true, false},
           Case{"a save stamped 60 s after the clock", 60, true, false},
           Case{"a cloud copy from a device whose clock is a day ahead", 86400, true, false},
           Case{"a save of today's form stamped 3 s after the clock", 3, true, true},
           Case{"a save of today's form stamped 60 s after the clock", 60, true, true},
           Case{"a cloud copy of today's form from a device a day ahead", 86400, true, true},
           Case{"a clock set back 60 s while the app is away", 60, false, false},
       }) {
    SCOPED_TRACE(what);
    Load(newGame);
    WaitOnALongLeg();
    const double gems = Game::player->HC();
    const int target = Game::ship->currentTarget->id;
    GOSkill& cooling = Skill("SK_SPEEDBOOST");
    Cool(cooling, 30);
    auto& cast = Skill<GOSkillSpeedBoost>("SK_SPEEDBOOST_HC2");
    cast.BeginSkill();
    RunFor(5);

    if (restart) {
      Json saved = Saved();
      if (savedWithoutItsMoment) {
        for (Json& entry : saved[Config::KEY_D_SKILL_RUNNER]["skills"]) entry.erase("dateSaved");
      }
      // The clock is moved only after saving, which puts the moments in the save ahead of the
      // clock that loads it.
      platform::clock::ShiftDevice(-behind);
      Load(saved);
    } else {
      engine::World::Pause(true);
      platform::clock::ShiftDevice(-behind);
      engine::World::Pause(false);
    }
    RunFor(5);

    EXPECT_EQ(Game::player->SC(), 0);
    EXPECT_EQ(Game::player->HC(), gems);
    EXPECT_EQ(Game::ship->currentTarget->id, target);
    // A shop skill that is casting or cooling here would have been started by the clock change,
    // since `cast` is the only one that the case began.
    for (const GOSkill* shop : Game::goSkillRunner->GetSkillsByGroup(SkillGroup::StoreList)) {
      if (shop != &cast) {
        EXPECT_EQ(shop->state, State::Ready) << shop->sdSkill->key;
      }
    }
    // The cooldown of 30 s has lost the 5 s before the change and the 5 s after it, which leaves
    // 20; the cast has likewise lost 10. The change of clock itself counts for nothing in either
    // direction.
    EXPECT_NEAR(cooling.RemaindCD(), 20, 0.05);
    EXPECT_NEAR(cast.RemaindDuration(), cast.Duration() - 10, 0.05);
    EXPECT_EQ(SpeedFactor(), cast.Boost());
    // Undoes the change, or the shifts of the cases would add up.
    platform::clock::ShiftDevice(behind);
  }
}

TEST_F(Skills, AVideoShortensALongWaitAndEndsAShortOne) {
  GOSkill& skill = Skill("SK_AUTOTAP");
  const double threshold = Global::SKILL_AD_CLEAR_CD_MIN_SECONDS;
  const double kept = 1 - Global::SKILL_AD_CLEAR_CD_MULTIPLIER;
  // A wait of three thresholds is cut to the kept share, while one of exactly the threshold ends
  // outright, so the bound itself counts as short.
  for (auto [left, expected] : {std::pair{3 * threshold, 3 * threshold * kept}, {threshold, 0.0}}) {
    Cool(skill, left);
    Game::goSkillRunner->ClearCDByKey("SK_AUTOTAP", true);
    EXPECT_NEAR(skill.RemaindCD(), expected, 1e-6);
  }
}

TEST_F(Skills, ClearingAllCooldownsIsPricedByTheMinuteAndSparesRunningCasts) {
  GOSkill& clear = Skill("SK_CLEARCD");
  EXPECT_EQ(clear.Cost(), 0);
  Cool(Skill("SK_AUTOTAP"), 1);
  // A single second of cooldown already costs 1, so the price has a floor as soon as anything is
  // cooling.
  EXPECT_EQ(clear.Cost(), 1);
  Cool(Skill("SK_GOLDSTORM"), 6000);
  // The price goes by the sum of all cooldowns: 1 + 6000 = 6001 s, or a little over 100 minutes,
  // times the base cost, with the fraction cut off. No time passes between the calls, so the
  // result is exact.
  EXPECT_EQ(clear.Cost(), std::trunc(6001.0 / 60 * clear.mdSkill->base_cost));

  Skill("SK_SPEEDBOOST").BeginSkill();
  clear.BeginSkill();
  Frame();
  EXPECT_EQ(Skill("SK_GOLDSTORM").state, State::Ready);
  EXPECT_EQ(Skill("SK_SPEEDBOOST").state, State::Casting);
}

TEST_F(Skills, TheGoldFingerNeedsItsOfferAndLetsGoInTheBackground) {
  GOSkillGoldFinger& finger = *Game::goSkillRunner->SkillGoldFinger();
  // Without an offer the cast is ignored rather than failing.
  finger.BeginSkill();
  EXPECT_FALSE(finger.Using());

  Game::goSkillRunner->ActiveSkillGoldFinger();
  finger.BeginSkill();
  EXPECT_EQ(Game::ship->modifySCMultiplier.ModifiedValue(), finger.mdSkill->model()->baseValue);
  // One second in the background is enough to end the hold and take its multiplier away.
  Away(1);
  EXPECT_EQ(Game::ship->modifySCMultiplier.ModifiedValue(), 1);
}

}  // namespace
