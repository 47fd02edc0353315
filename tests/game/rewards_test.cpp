// Daily rewards, mail, achievements and tasks.

#include "data/global.h"
#include "data/static_tables.h"
#include "data/table_files.h"
#include "game/achievement_system.h"
#include "game/aliens/alien_system.h"
#include "game/daily_reward_system.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/game_fixture.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "game/task_system.h"
#include "platform/clock.h"
#include "platform/json.h"

using testing::SizeIs;

namespace {

using DailyRewards = GameTest;
using Mail = GameTest;
using Achievements = GameTest;
using Tasks = GameTest;

void Receive(const Json& json) {
  Email email;
  email.loadJson(json);
  Game::emailSys->AddEmail(email);
}

}  // namespace

TEST_F(DailyRewards, ComeOneAtATimeInACycleThatNoAbsenceBreaks) {
  // A cycle of just two days, so that its wrap from day 2 back to day 1 is reached in two
  // collections. The days differ in kind: the first grants gems, the second an alien.
  test::FillTable(Game::dailyRewardDataManager, "id,day,class,object,count\n1,1,HC,,10\n2,2,ALIEN,1,1");
  DailyRewardSystem& rewards = *Game::dailyRewardSys;
  const double gems = Game::player->HC();

  EXPECT_EQ(rewards.CollectReward(Game::dailyRewardDataManager.GetDailyRewardByDay(2)), nullptr);
  ASSERT_TRUE(rewards.CollectTodayReward());
  EXPECT_EQ(Game::player->HC(), gems + 10);

  platform::clock::AdvanceWallClock(Global::DAILY_AWARDS_INTERVAL * 3600 - 1);
  EXPECT_NEAR(rewards.CDForNextReward(), 1, 0.01);
  EXPECT_EQ(rewards.CollectTodayReward(), nullptr);

  // A month's absence neither skips a reward nor sends the cycle back to day 1: day 2 is still
  // next.
  platform::clock::AdvanceWallClock(30 * 86400);
  const SDDailyReward* second = rewards.CollectTodayReward();
  ASSERT_TRUE(second);
  ASSERT_THAT(second->rewardAliens, SizeIs(1));
  EXPECT_TRUE(Game::alienSys->GetAlienByID(second->rewardAliens[0]->id));
  EXPECT_EQ(rewards.NextDailyReward()->day, 1);
}

TEST_F(DailyRewards, TheWaitIsSavedAndADamagedSaveCannotEndThem) {
  Game::dailyRewardSys->CollectTodayReward();
  DailyRewardSystem loaded;
  loaded.loadJson(Game::dailyRewardSys->dumpJson());
  EXPECT_FALSE(loaded.CanGetReward());
  EXPECT_EQ(loaded.NextDailyReward()->day, 2);

  // Neither stored day may leave the system without a next reward, nor may the stored date keep
  // that reward out of reach.
  for (int day : {-3, 99}) {
    DailyRewardSystem damaged;
    damaged.loadJson({{"dateLastCollectReward", 200'000'000'000'000}, {"daysContinuous", day}});
    EXPECT_TRUE(damaged.CanCollect(damaged.NextDailyReward())) << day;
  }
}

TEST_F(Mail, ReadingGrantsWhatIsValidOnce) {
  // Gems may be named HC or by the number 2, so 50 + 25 = 75 count; the negative amount and the
  // lower-case hc give nothing. The bare 8 is no attachment at all and must not stop the rest from
  // being read.
  Receive(Json::parse(R"({"id": 1, "attachments": [
      {"type": "HC", "count": 50}, {"type": "2", "count": 25}, {"type": "HC", "count": -9}, {"type": "hc", "count": 7},
      {"type": "SC", "count": 3}, {"type": "Science", "count": 4}, {"type": "Alien", "object_id": 31100, "count": 3},
      {"type": "Alien", "object_id": 5}, {"type": "Loot", "object_id": 1}, {"type": "Loot", "object_id": -1}, 8]})"));
  const double gemsBefore = Game::player->HC();
  const auto mail = Game::emailSys->NextEmail();
  double gems = 0;
  std::vector<const SDAlien*> aliens;
  Game::emailSys->ReadEmail(mail, gems, aliens);
  Game::emailSys->ReadEmail(mail, gems, aliens);

  EXPECT_EQ(gems, 75);
  EXPECT_EQ(Game::player->HC(), gemsBefore + 75);
  EXPECT_EQ(Game::player->SC(), 3);
  EXPECT_EQ(Game::player->Science(), 4);
  EXPECT_THAT(aliens, SizeIs(2));
  EXPECT_EQ(Game::alienSys->AlienCount(), 2);
  EXPECT_FALSE(Game::emailSys->HaveEmails());
}

TEST_F(Mail, ASaveKeepsTheNewestWhole) {
  Global::MAIL_MAX_MAILS = 2;
  const Json newest = Json::parse(R"({"id": 2, "use_key": true, "title": "T", "desc": "D", "para0": "a", "para1": "b",
      "para2": "c", "sendTime": 1700000000123, "attachments": [{"id": 1, "type": "Loot", "object_id": 4, "count": 1}]})");
  Receive({{"id", 1}});
  Receive(newest);
  Receive({{"id", 3}, {"sendTime", 5}});

  EmailSystem loaded;
  loaded.loadJson(Game::emailSys->dumpJson());
  EXPECT_THAT(Game::emailSys->emails, SizeIs(2));
  ASSERT_THAT(loaded.emails, SizeIs(2));
  // Compared as a whole document, so a field that is lost or altered on the way through the save
  // fails here.
  EXPECT_EQ(loaded.emails[0]->dumpJson(), newest);
  EXPECT_EQ(loaded.emails[1]->id, 3);
}

TEST_F(Achievements, PayStageByStageAsTheStatisticGrows) {
  test::FillTable(Game::achievementDataManager, "id,type,desc,value_1,value_2,award_1\n7,TapCount,HC_NAME,100,1000,5");
  AchievementSystem& system = *Game::achievementSys;
  // Builds the achievements from the new rows, so it has to come after FillTable and before taps
  // is taken.
  system.OnStaticDataLoaded();
  MDAchievement& taps = *system.achievements[0];
  const double gems = Game::player->HC();

  // The first stage needs 100: at 99 nothing is due, and the next tap makes it due. Once
  // collected, the goal moves on to 1000, which the description shows as 100/1.00K.
  Game::statistic->countTapScreen = 99;
  EXPECT_FALSE(system.HaveNewAward());
  Game::statistic->TapScreen();
  EXPECT_TRUE(system.HaveNewAward());
  EXPECT_EQ(system.CollectAward(taps), 5);
  EXPECT_EQ(Game::player->HC(), gems + 5);
  EXPECT_FALSE(system.HaveNewAward());
  EXPECT_EQ(taps.Desc(), "Gems(<color=#C28B54FF>100/1.00K</color>)");
  EXPECT_EQ(system.dumpJson(), Json::parse(R"({"achievements": [{"id": 7, "collectCount": 1}]})"));

  // Id 8 is not in the table and is passed over. A count of 40 lies beyond the two stages, so the
  // achievement is finished: it has no award and its description no progress.
  system.loadJson(Json::parse(R"({"achievements": [{"id": 8, "collectCount": 2}, {"id": 7, "collectCount": 40}]})"));
  EXPECT_FALSE(taps.CanCollect());
  EXPECT_EQ(taps.CurAward(), 0);
  EXPECT_EQ(taps.Desc(), "Gems");
}

TEST_F(Tasks, CountsStartWithTheirTaskWhileLevelsAndPlanetsAreReadLive) {
  test::FillTable(Game::tasksDataManager,
                  "id,class,object,value,reward_type,reward_value\n"
                  "1,TaskAsteroid,,1,Science,7\n2,TaskTap,,2,SC,1\n3,TaskEngineLevel,2,3,SC,1\n"
                  "4,TaskSkillLevel,1,1,SC,1\n5,TaskReachPlanet,,10,SC,1");
  TaskSystem& tasks = *Game::taskSys;
  tasks.OnStaticDataLoaded();
  // Returns the id of the task after the attempt, so an unchanged id means that the reward was
  // refused.
  const auto collect = [&tasks] {
    tasks.CollectCurrentTaskReward();
    return tasks.currentTask->id;
  };

  // This tap comes during task 1 and must not count for task 2, which therefore stands at 1/2
  // after the next one.
  Game::statistic->TapScreen();
  EXPECT_EQ(collect(), 1);
  Game::statistic->TapFallingStone();
  EXPECT_EQ(collect(), 2);
  EXPECT_EQ(Game::player->Science(), 7);

  Game::statistic->TapScreen();
  const Json saved = tasks.dumpJson();
  tasks.ResetData();
  tasks.loadJson(saved);
  EXPECT_EQ(tasks.CurrentTaskProgressToString(), "1/2");
  EXPECT_EQ(tasks.CurrentTaskProgress(), 0.5);
  Game::statistic->TapScreen();
  EXPECT_EQ(collect(), 3);

  EXPECT_EQ(collect(), 3);
  // Level 9 where 3 is required is held at a progress of 1. Task 4 is then collected at once,
  // since the skill already has its level.
  Game::ship->GetEngineByID(2)->level = 9;
  EXPECT_EQ(tasks.CurrentTaskProgress(), 1);
  EXPECT_EQ(collect(), 4);
  EXPECT_EQ(collect(), 5);

  Game::statistic->ArrivedPlanet(10);
  EXPECT_EQ(tasks.CurrentTaskProgressToString(), "0/10");
  collect();
  // Reloading a finished chain must not begin it again at the first task.
  tasks.loadJson(tasks.dumpJson());
  EXPECT_FALSE(tasks.HaveTasks());
  EXPECT_FALSE(tasks.CanCollectCurrentTask());
}

TEST_F(Tasks, ADamagedSectionDoesNotEndTheChain) {
  Game::taskSys->loadJson({{"currentTaskID", "soon"}});
  EXPECT_TRUE(Game::taskSys->HaveTasks());
}
