/*
 * Drives the ship through launches, arrivals, returns to Earth and absences on a virtual clock,
 * and checks the balances, statistics and states that come of them. The tests read and change the
 * global models under Game, which is why the helpers can be static. No play scene runs here to
 * settle an absence, so a test pauses and resumes the app first and then asks for the income
 * itself. Expected amounts are built from the tables and Global.
 */
#include <cmath>

#include "data/global.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/game_clock.h"
#include "game/game_fixture.h"
#include "game/planets/planet_system.h"
#include "game/ship/ad_boost_controller.h"
#include "game/ship/offline_income.h"
#include "game/statistic.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/skills/speed_skills.h"

namespace {

constexpr double kHour = 3600;

class Journey : public GameTest {
 protected:
  static Ship& ship() { return *Game::ship; }
  static const SDTarget* Target(int id) { return Game::targetDataManager.GetObjectByID(id); }

  // Explores from wherever the ship is, without flying there. One exploration may not be enough,
  // so it is repeated until JudgeNeedExplore says no.
  static void ExhaustPlanetsUpTo(int targetID) {
    for (const SDPlanet* planet : Game::planetDataManager.objects) {
      while (planet->distanceID <= targetID && Game::planetSys->JudgeNeedExplore(planet))
        Game::planetSys->ExplorePlanet(planet);
    }
  }

  // The income must be calculated after Away, which only pauses, moves the wall clock and resumes.
  // The reference is to the one shared model, so a later call changes the figures seen through an
  // earlier result.
  static OfflineIncome& ComeBackAfter(double seconds) {
    Away(seconds);
    Game::offlineIncome->CalcIncome();
    return *Game::offlineIncome;
  }
};

TEST_F(Journey, AStepBeyondTheTargetStopsThereAndEarnsOnlyTheWayThere) {
  RunFor(1);
  EXPECT_EQ(ship().distance, 0) << "nothing moves before the launch";

  Launch();
  const EventRecorder arrivals(Ship::Notify_ShipEnterPlanet);
  // A single step far longer than the leg: the ship is held at target 1, and only the distance up
  // to it is paid, at the flight rate.
  ship().OnUpdate(1e9f);
  EXPECT_EQ(ship().status, Ship::State::Looping);
  EXPECT_EQ(ship().distance, Target(1)->distance);
  EXPECT_EQ(ship().totalDistance, Target(1)->distance);
  EXPECT_DOUBLE_EQ(Game::player->SC(), Global::PLAYER_INIT_SC + Target(1)->distance * Global::SHIP_SC_RATE);

  SetBalance(Currency::SC, 0);
  ship().OnUpdate(10);
  EXPECT_DOUBLE_EQ(Game::player->SC(),
                   10 * Global::SHIP_INIT_SPEED * Global::SHIP_SC_RATE * Global::PLANET_SC_RATE_MULTIPLIER);
  EXPECT_EQ(arrivals.Count(), 1);
}

TEST_F(Journey, APlanetPaysOnceAndIsPassedOnTheNextRun) {
  ArriveAt(1);
  const double gems = Game::player->HC();
  const auto loot = Game::planetSys->CollectCurPlanetLoot();
  EXPECT_TRUE(Game::planetSys->CollectCurPlanetLoot().empty());
  EXPECT_EQ(Game::player->HC(), gems + Target(1)->hc);
  EXPECT_EQ(Game::alienSys->AlienCount(), static_cast<int>(loot.size()) - 2);

  Game::ReturnEarth(0);
  ArriveAt(1);
  EXPECT_EQ(ship().status, Ship::State::AutoPassing);
}

TEST_F(Journey, AReturnToEarthResetsTheRunAndCountsItsHumansOnce) {
  const int planet = Global::PRESTIGE_PLANET + 1;
  const double humans = Target(planet)->PrestigeHuman();
  const double gems = Game::player->HC();
  for (int run : {1, 2}) {
    FlyTowards(planet + 1);
    EXPECT_TRUE(ship().CanPrestige());
    ship().engines.front()->level = 30;
    SetBalance(Currency::SC, 1e6);
    // The argument is the new total and not an addition: the second run passes 2 * humans and the
    // statistic reads 2 * humans, where adding would give 3.
    Game::ReturnEarth(run * humans);

    EXPECT_EQ(Game::statistic->PrestigeHuman(), run * humans);
    EXPECT_EQ(Game::statistic->TotalPrestigeHuman(), run * humans);
    // The second share is weighted by PRESTIGE_MULT_Q: the speed factor is B + 1 after the first
    // return and B * (1 + Q) + 1 after the second.
    const double shares = run == 1 ? 1 : 1 + Global::PRESTIGE_MULT_Q;
    EXPECT_DOUBLE_EQ(ship().CurrentSpeed(), Global::SHIP_INIT_SPEED * (Global::PRESTIGE_MULT_B * shares + 1));
  }
  EXPECT_EQ(ship().status, Ship::State::Stopped);
  EXPECT_EQ(ship().currentTarget->id, 1);
  EXPECT_EQ(Game::player->SC(), 0);
  EXPECT_EQ(Game::player->HC(), gems);
}

TEST_F(Journey, AShipSavedAtEitherEndOfAnyLegLoadsAtTheSameTarget) {
  const int last = Game::targetDataManager.objects.back()->id;
  for (int id = 1; id <= last + 1; ++id) {
    FlyTowards(id);
    ship().loadJson(ship().dumpJson());
    ASSERT_EQ(ship().currentTarget->id, id) << "having just left";
    if (id > last) break;

    ArriveAt(id);
    ship().loadJson(ship().dumpJson());
    ASSERT_EQ(ship().currentTarget->id, id) << "circling";
    ASSERT_EQ(ship().distance, Target(id)->distance);
  }
}

TEST_F(Journey, AStoredStateThatOnlyAnAnimationWouldEndLoadsAsFlight) {
  using State = Ship::State;
  // Nothing would finish a launch or a pass after loading, so those states, like a missing one,
  // must become Straight or the ship would hang there. Stopped and Looping are lasting states and
  // stay.
  const std::pair<Json, State> stored[] = {
      {"Stopped", State::Stopped}, {"Launching", State::Straight},   {"Straight", State::Straight},
      {"Looping", State::Looping}, {"AutoPassing", State::Straight}, {"Passing", State::Straight},
      {nullptr, State::Straight},
  };
  for (const auto& [name, loaded] : stored) {
    SCOPED_TRACE(name.dump());
    FlyTowards(3);
    Json section = ship().dumpJson();
    section["status"] = name;
    ship().loadJson(section);
    EXPECT_EQ(ship().status, loaded);
    const double distance = ship().distance;
    RunFor(1);
    EXPECT_EQ(ship().distance > distance, loaded == State::Straight);
  }
}

TEST_F(Journey, ALongAbsenceEndsAtTheNextPlanetToExploreAndCirclesThere) {
  ExhaustPlanetsUpTo(2);
  Launch();
  SetBalance(Currency::SC, 0);
  const double way = Target(3)->distance;
  const double flight = ship().SpeedWithoutSkill() * Global::OFFLINE_MAX_TIME * kHour;
  ASSERT_GT(flight, way);
  EXPECT_NEAR((ship().DateArriveNextNeedExplorePlanet() - platform::clock::UtcNow()).TotalSeconds(),
              way / ship().SpeedWithoutSkill(), 0.01);
  const double forecast = ship().CalcOfflineIncome(flight);

  // The absence is 14 hours over the limit, and those hours pay nothing. Of the paid distance, the
  // way to planet 3 counts at the flight rate and the rest at the planet rate: with a way of 100
  // and a flight of 250, the income is SHIP_SC_RATE * (100 + 150 * PLANET_SC_RATE_MULTIPLIER).
  ComeBackAfter((Global::OFFLINE_MAX_TIME + 14) * kHour);
  EXPECT_EQ(ship().currentTarget->id, 3);
  EXPECT_EQ(ship().totalDistance, way);
  EXPECT_EQ(Game::statistic->CountPassPlanet(), 2);
  EXPECT_NEAR(Game::player->SC(), Global::SHIP_SC_RATE * (way + (flight - way) * Global::PLANET_SC_RATE_MULTIPLIER),
              1e-3);
  EXPECT_NEAR(Game::player->SC(), forecast, 1e-3);

  Frame();
  EXPECT_EQ(ship().status, Ship::State::Looping);
}

TEST_F(Journey, WithNothingLeftToExploreAFlightIsNotCutShort) {
  const SDTarget* last = Game::targetDataManager.objects.back();
  ExhaustPlanetsUpTo(last->id);
  Launch();
  // MaxValue means that no planet will stop the ship, so the whole distance below is paid at the
  // flight rate, even beyond the last target.
  EXPECT_EQ(ship().DateArriveNextNeedExplorePlanet(), DateTime::MaxValue());
  EXPECT_DOUBLE_EQ(ship().AddOfflineIncome(2 * last->distance), 2 * last->distance * Global::SHIP_SC_RATE);
  EXPECT_TRUE(ship().currentTarget->IsEndless());
  EXPECT_EQ(Game::statistic->CountPassPlanet(), last->id);
}

TEST_F(Journey, AnAbsenceAtAPlanetEarnsThePlanetRate) {
  ExhaustPlanetsUpTo(1);
  for (int id : {1, 2}) {
    ArriveAt(id);
    EXPECT_NEAR(ComeBackAfter(kHour).sc, ship().CalcMoneyInPlanetWithoutSkill(ship().SpeedWithoutSkill() * kHour),
                1e-3);
    EXPECT_EQ(ship().distance, Target(id)->distance);
  }
}

TEST_F(Journey, AnAbsenceIsPaidAtOnceAndOnlyOnce) {
  EXPECT_EQ(ComeBackAfter(kHour).sc, 0) << "a ship on Earth earns nothing";
  FlyTowards(30);
  Game::buildingSys->buildings.front()->level = 1;
  // The limit is in minutes. An absence of exactly that length is not shown, one second more is.
  const double shortest = Global::OFFLINE_MIN_TIME * 60;
  EXPECT_FALSE(ComeBackAfter(shortest).showOfflineIncome);

  SetBalance(Currency::SC, 0);
  SetBalance(Currency::Science, 0);
  OfflineIncome& income = ComeBackAfter(shortest + 1);
  EXPECT_TRUE(income.TakeShowOfflineIncome());
  EXPECT_FALSE(income.TakeShowOfflineIncome());
  // Settling and calculating once more must add nothing, or the balances would come out above one
  // absence.
  income.SettleIncome();
  income.CalcIncome();
  EXPECT_NEAR(Game::player->SC(), ship().CalcMoneyWithoutSkill(shortest + 1), 1e-2);
  EXPECT_NEAR(Game::player->Science(), Game::buildingSys->TotalProduce() * (shortest + 1), 1e-2);
}

TEST_F(Journey, TurningTheClockBackAndForthEarnsNothing) {
  FlyTowards(30);
  Game::SaveData();
  // Saved at time T, the device then reads T - 5 h. After an hour away it reads T - 4 h, still
  // before the save, so no time is counted; after four more it is back at T, and again there is
  // nothing to pay.
  platform::clock::ShiftDevice(-5 * kHour);
  EXPECT_EQ(ComeBackAfter(kHour).time, 0);
  EXPECT_FALSE(Game::player->IsRightLastSaveTime());
  EXPECT_LT(ComeBackAfter(4 * kHour).time, 1);
}

TEST_F(Journey, ALeapOfTheClockInPlayIsPaidOnceThoughASaveComesFirst) {
  FlyTowards(30);
  RunFor(1);
  platform::clock::AdvanceWallClock(kHour);
  // The save comes before a frame has noticed the leap, and the hour must still be paid at the
  // next return.
  Game::SaveData();
  RunFor(1);
  // Reckoned at the return, as the play scene does.
  EXPECT_NEAR(ComeBackAfter(0).time, kHour, 0.1);
  EXPECT_LT(ComeBackAfter(0).time, 1);
}

/// Writes down what the world tells it of pauses and returns.
class PauseLog final : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { events += paused ? "pause " : "return "; }

  std::string events;
};

TEST_F(Journey, TimeAwayWithTheGameOpenIsOneReturnHoweverTheDeviceTellsOfIt) {
  struct Row {
    const char* name;
    void (*passHour)();
    const char* events;
  };
  const Row rows[] = {
      {"asleep, telling nothing", [] { platform::clock::AdvanceWallClock(kHour); }, "pause return "},
      {"asleep, telling of the return",
       [] {
         // The return is told before a frame has seen the leap, so the frames after it must not
         // report the same hour a second time.
         platform::clock::AdvanceWallClock(kHour);
         engine::World::Pause(false);
       },
       "return "},
      {"in the background", [] { Away(kHour); }, "pause return "},
      {"stopped and continued, the monotonic clock running on", [] { platform::clock::Advance(kHour); },
       "pause return "},
  };
  FlyTowards(30);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto& log = engine::World::SceneRoot().AddChild("log").Add<PauseLog>();
    RunFor(1);
    row.passHour();
    RunFor(1);
    EXPECT_EQ(log.events, row.events);
    log.node().Destroy();
  }
}

TEST_F(Journey, ASecondGameAfterTheClockWasSetBackReadsTheDevicesClock) {
  FlyTowards(30);
  RunFor(1);
  platform::clock::ShiftDevice(-5 * kHour);
  RunFor(1);
  ASSERT_GT((game_clock::UtcNow() - platform::clock::UtcNow()).TotalHours(), 4.9);

  const DateTime device = platform::clock::UtcNow();
  game_.reset();
  game_.emplace(device);
  EXPECT_NEAR((game_clock::UtcNow() - platform::clock::UtcNow()).TotalSeconds(), 0, 0.001);
}

TEST_F(Journey, ASecondGameStartsWithNoneOfTheLeapsOfTheFirst) {
  FlyTowards(30);
  auto& boost = dynamic_cast<GOSkillSpeedBoost&>(*Game::goSkillRunner->GetSkillByKey("SK_SPEEDBOOST_HC2"));
  boost.BeginSkill();
  const double duration = boost.Duration();
  ASSERT_GT(duration, 2 * kHour);
  RunFor(1);
  Game::SaveData();
  // The computer sleeps an hour with the game open, and the game ends before a frame has met that.
  platform::clock::AdvanceWallClock(kHour);
  // Confirms that the first game really ends with the leap pending; if it reached the next game,
  // the remaining time would be about an hour off.
  ASSERT_NEAR(game_clock::UnmetLeaps().TotalSeconds(), kHour, 1);
  game_.reset();

  // The next game in this process loads the saved one, whose boost has been running since, and the device tells of a
  // return: the boost is timed from the dates as they are.
  Boot(platform::clock::UtcNow());
  engine::World::Pause(false);
  auto& restored = dynamic_cast<GOSkillSpeedBoost&>(*Game::goSkillRunner->GetSkillByKey("SK_SPEEDBOOST_HC2"));
  EXPECT_NEAR(restored.RemaindDuration(), duration - kHour - 1, 1);
}

TEST_F(Journey, BoostsCountInAnAbsenceForAsLongAsTheyLasted) {
  FlyTowards(30);
  auto& shopBoost = dynamic_cast<GOSkillSpeedBoost&>(*Game::goSkillRunner->GetSkillByKey("SK_SPEEDBOOST_HC2"));
  const double adTime = AdBoostController::AddHoursPerAd * kHour;
  const double shopTime = shopBoost.Duration() + shopBoost.CD();
  ASSERT_GT(shopTime, adTime);
  AdBoostController::instance()->WatchAdSuccess();
  shopBoost.BeginSkill();

  // Seconds at plain speed that cover the same distance: both boosts multiply while the video's
  // lasts, then the shop's counts alone, and the last hour is plain. With a Boost of 3, a video's
  // 4 hours and a shopTime of 10 hours, that is 6 * 4 + 3 * 6 + 1 = 43 hours.
  const double plainSeconds = 2 * shopBoost.Boost() * adTime + shopBoost.Boost() * (shopTime - adTime) + kHour;
  EXPECT_NEAR(ComeBackAfter(shopTime + kHour).distance / ship().SpeedWithoutSkill(), plainSeconds, 0.1);
}

TEST_F(Journey, VideosStackAndTheirBoostOutlastsAReturnToEarth) {
  AdBoostController& boost = *AdBoostController::instance();
  boost.WatchAdSuccess();
  boost.WatchAdSuccess();
  EXPECT_NEAR(boost.RemaindTime().TotalHours(), 8, 1e-6);

  Game::ReturnEarth(0);
  RunFor(1.5);
  EXPECT_EQ(ship().CurrentSpeed(), 2 * ship().SpeedWithoutSkill());

  // Two videos last eight hours, so nine hours away end them, and the frame lets the ship take up
  // the new speed. VIP then gives the same doubling without a video.
  Away(9 * kHour);
  Frame();
  EXPECT_EQ(ship().CurrentSpeed(), ship().SpeedWithoutSkill());
  Game::player->SetIsVIP(true);
  Frame();
  EXPECT_EQ(ship().CurrentSpeed(), 2 * ship().SpeedWithoutSkill());
}

TEST_F(Journey, TheLoginStreakGrowsDayByDayAndBreaksAtAGap) {
  struct Login {
    double hoursAway;
    int streak;
    int days;
  };
  // The first hour stays within the day and changes nothing; each 24 hours lead to the next day.
  // The 48 hours skip a day: the streak falls to 0 while the count of login days goes on to 3.
  for (auto [hoursAway, streak, days] : {Login{1, 0, 0}, {24, 1, 1}, {24, 2, 2}, {48, 0, 3}}) {
    Away(hoursAway * kHour);
    EXPECT_EQ(Game::statistic->DaysContinuous(), streak);
    EXPECT_EQ(Game::statistic->DaysHaveLogin(), days);
  }
  EXPECT_EQ(Game::statistic->DaysHavePlay(), 4);
}

}  // namespace
