/*
 * Buys levels, buildings, research and aliens in a running game and compares the outcome with sums
 * worked out here from the data tables. A test sets a balance or a level directly, makes the
 * purchase through the game object, and then reads the wallet, the modified values and the
 * recorded notifications. Engine() and ResearchOf() look their objects up in Game at each call, so
 * they follow a Load or a return to Earth. An EventRecorder has to exist before the purchase whose
 * notifications it counts.
 */
#include <cmath>

#include "data/global.h"
#include "data/progression_tables.h"
#include "game/aliens/alien_market_system.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/game_fixture.h"
#include "game/research/research_system.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "scene/skills/go_skill_runner.h"

namespace {

using Level = Upgradable::Level;

class Upgrades : public GameTest {
 protected:
  static MDEngine& Engine() { return *Game::ship->engines.front(); }

  static std::shared_ptr<MDResearch> ResearchOf(SDResearch::Class kind) {
    // The kind must be among the researches, since the found iterator is dereferenced as it is.
    return *std::ranges::find(Game::researchSys->researches, kind,
                              [](const auto& each) { return each->Model()->objClass; });
  }

  /// Buys the first level, and its building if need be. Gives the research's value.
  static double Research(SDResearch::Class kind) {
    const auto research = ResearchOf(kind);
    // Writing the level directly opens the research without paying for the building, which would
    // otherwise make Upgrade() refuse.
    research->Building()->level = 1;
    // The cost is read as late as possible and the balance set to exactly that, so a purchase that
    // asks for more fails here.
    SetBalance(Currency::Science, research->Cost());
    EXPECT_TRUE(research->Upgrade());
    return research->Value();
  }
};

TEST_F(Upgrades, TheWalletRefusesWhatItCannotCoverAndWhatIsNoAmount) {
  SetBalance(Currency::HC, 5);
  const double spentBefore = Game::statistic->consumeHC;
  // 5.01 is just above the balance of 5, and a negative cost would be a gain. NaN makes each
  // comparison false, so a check that asks whether the amount exceeds the balance would let it
  // through.
  for (double amount : {5.01, -1.0, double{NAN}})
    EXPECT_FALSE(Game::player->Cost(Currency::HC, amount, LogSource::SKL));
  // Nothing is expected here directly: had one of these amounts been added, the exact payment of 5
  // below would not leave 0.
  for (double amount : {0.0, -3.0, double{NAN}}) Game::player->AddCurrency(Currency::HC, amount, LogSource::AD);

  EXPECT_TRUE(Game::player->Cost(Currency::HC, 5, LogSource::SKL));
  EXPECT_EQ(Game::player->HC(), 0);
  EXPECT_EQ(Game::statistic->consumeHC, spentBefore + 5);
}

TEST_F(Upgrades, ABulkPurchaseCostsWhatItsLevelsCostOneByOne) {
  SetBalance(Currency::SC, 1e9);
  Game::player->curUpgradeLevel = Level::X5;
  const EventRecorder installs(MDEngine::MDEngineEventInstall);
  ASSERT_TRUE(Engine().Upgrade());
  EXPECT_EQ(Engine().level, 1) << "the first purchase buys one level whatever the choice";

  double price = 0;
  // The price of a level depends on the level owned before it. Going from level 1 to 6 therefore
  // costs base_cost times cost_inc to the powers 1, 2, 3, 4 and 5.
  for (int level = 1; level <= 5; ++level) price += Engine().base_cost * std::pow(Engine().cost_inc, level);
  const double before = Game::player->SC();
  ASSERT_TRUE(Engine().Upgrade());
  EXPECT_EQ(Engine().level, 6);
  // Doubles near 1e9 lie about 1e-7 apart, so the difference of two balances can't match the price
  // to the last digit.
  EXPECT_NEAR(before - Game::player->SC(), price, 1e-5);
  // The recorder has seen both purchases, but the engine is installed by the first one alone.
  EXPECT_EQ(installs.Count(), 1);
  EXPECT_EQ(Game::skillSys->SkillTap()->CountLevel(), 1) << "skills have a choice of their own";

  Game::player->curUpgradeLevel = Level::XNext;
  // Copied before the purchase, because reaching the milestone moves nextBoost on to the following
  // one.
  const int milestone = Engine().nextBoost->level;
  ASSERT_TRUE(Engine().Upgrade());
  EXPECT_EQ(Engine().level, milestone);
  EXPECT_EQ(Engine().CurBoostProgress(), 0);
}

TEST_F(Upgrades, MaxNamesExactlyTheLevelsThatTheBalanceCovers) {
  Game::player->curUpgradeLevel = Level::XMax;
  Engine().level = 1;
  for (int count = 2; count < 400; ++count) {
    // CountLevel() buys nothing, so the engine stays at level 1 and each count is priced from the
    // same start.
    const double price = Engine().BulkCost(count);
    SetBalance(Currency::SC, price);
    ASSERT_EQ(Engine().CountLevel(), count);
    // This is the largest double below the price. With the price of 3 levels the answer must be 3,
    // and one rounding step less must give 2, so an estimate that is off by rounding fails here.
    SetBalance(Currency::SC, std::nextafter(price, 0));
    ASSERT_EQ(Engine().CountLevel(), count - 1);
  }
  SetBalance(Currency::SC, 0);
  EXPECT_FALSE(Engine().Upgrade());
  EXPECT_EQ(Engine().level, 1);
}

TEST_F(Upgrades, APurchaseAcrossEveryMilestoneAppliesAndReportsThemAll) {
  Game::player->curUpgradeLevel = Level::XMax;
  Engine().level = 1;
  SetBalance(Currency::SC, 1e200);
  const EventRecorder boosts(MDEngine::Notify_EngineUpgradeBoost);
  ASSERT_TRUE(Engine().Upgrade());
  // The sums below run over the whole milestone table, which is right only if the purchase has
  // passed the last milestone.
  ASSERT_EQ(Engine().nextBoost, nullptr);

  // The speed uses the exact product, while the notification reports the product of the boosts cut
  // to whole numbers one by one. Boosts of 2.5 and 3 would give 7.5 for the speed and 6 for the
  // report.
  double factor = 1;
  double wholeFactor = 1;
  for (const SDEngineBoost* milestone : Game::engineBoostDataManger.objects) {
    factor *= milestone->BoostByID(Engine().id());
    wholeFactor *= std::trunc(milestone->BoostByID(Engine().id()));
  }
  const SDEngine& row = *Engine().model();
  // Level 1 has the plain speed of the row, so the increment counts one time less than the level.
  EXPECT_DOUBLE_EQ(Engine().Speed(), (row.speed + row.speedInc * (Engine().level - 1)) * factor);
  // One purchase posts one notification, however many milestones it crosses.
  ASSERT_EQ(boosts.Count(), 1);
  EXPECT_EQ(boosts.At<MDEngine::Boost>(0).CurEngineBoost(), wholeFactor);
}

TEST_F(Upgrades, TheCommonBoostWaitsForTheWeakestEngine) {
  const SDEngineBoost* milestone =
      *std::ranges::find_if(Game::engineBoostDataManger.objects, [](const auto* row) { return row->allBoost >= 2; });
  for (const auto& engine : Game::ship->engines) engine->level = milestone->level;
  MDEngine& weakest = *Game::ship->engines.back();
  // All engines stand on the milestone except the last, which is one level short. For a milestone
  // at level 50 that is 50 for the others and 49 for this one, so a single level completes the
  // set.
  --weakest.level;
  // The levels were written past Upgrade(), so what depends on them has to be worked out again
  // before the speed is read.
  Game::ship->SetupRelationship();
  const double before = Engine().Speed();

  SetBalance(Currency::SC, weakest.Cost());
  const EventRecorder boosts(MDEngine::Notify_EngineUpgradeBoost);
  ASSERT_TRUE(weakest.Upgrade());
  // The engine measured is the first one, not the one that was upgraded, so its gain can come from
  // the common boost alone.
  EXPECT_DOUBLE_EQ(Engine().Speed(), before * milestone->allBoost);
  EXPECT_TRUE(boosts.At<MDEngine::Boost>(0).HaveAllBoost());
}

TEST_F(Upgrades, ABuildingProducesScienceAndLimitsItsResearch) {
  const auto research = Game::researchSys->researches.front();
  const auto building = research->Building();
  SetBalance(Currency::Science, 1e12);
  // There is plenty of Science, so this refusal comes from the missing building and not from the
  // price.
  EXPECT_FALSE(research->Upgrade());

  SetBalance(Currency::SC, building->Model()->unlockPrice);
  ASSERT_TRUE(building->Upgrade());
  // Buys until the research refuses. With the building at level 1 that happens at level 5.
  while (research->Upgrade()) {
  }
  EXPECT_EQ(research->level, 5);
  EXPECT_THAT(research->Desc(), testing::HasSubstr(building->Name()));

  // Emptying the balance makes what is left after the run equal to what the building produced in
  // it.
  SetBalance(Currency::Science, 0);
  RunFor(2);
  EXPECT_NEAR(Game::player->Science(), 2 * building->Model()->produce, 1e-6);
}

TEST_F(Upgrades, EachResearchActsOnItsTargetUntilAReset) {
  using enum SDResearch::Class;
  const auto skill = [](const char* key) { return Game::goSkillRunner->GetSkillByKey(key); };
  // Each kind of research is paired with a reader of the value it should change. The readers fetch
  // their objects from Game at each call, because the loop loads a new game between the cases.
  const std::vector<std::pair<SDResearch::Class, std::function<double()>>> cases = {
      {REngineSpeed, [] { return Engine().Speed(); }},
      {REngineCost, [] { return Engine().Cost(); }},
      {RTapValue, [] { return Game::goSkillRunner->SkillTap()->SpeedPerTap(); }},
      {RTapCost, [] { return Game::skillSys->SkillTap()->Cost(); }},
      {RBuildingMana, [] { return Game::buildingSys->buildings.front()->Produce(); }},
      {RBuildingCost, [] { return Game::buildingSys->buildings.back()->modifyCost.ModifiedValue(); }},
      {RResearchCost, [] { return Game::researchSys->researches.back()->Cost(); }},
      {RStoneSC, [] { return Game::researchSys->modifyStoneReward.ModifiedValue(); }},
      {RBlcakHoleValue, [&] { return skill("SK_BLACKHOLE")->modifierValueReserch.ModifiedValue(); }},
      {RBlackHoleDuration, [&] { return skill("SK_BLACKHOLE")->Duration(); }},
      {RSkillDuration, [&] { return skill("SK_AUTOTAP")->Duration(); }},
      {RSkillCD, [&] { return skill("SK_AUTOTAP")->CD(); }},
      {ROfflineSpeed, [] { return Game::ship->modifyOfflineSpeed.ModifiedValue(); }},
      {ROfflineSC, [] { return Game::ship->CalcOfflineIncome(1); }},
      {ROfflineMana, [] { return Game::buildingSys->modifierOfflineSceneceRate.ModifiedValue(); }},
  };
  for (const auto& [kind, read] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    const double plain = read();
    const double value = Research(kind);
    // A decreasing research gives the factor itself, so a value of 0.9 leaves 0.9 of the cost. The
    // others give the gain, so 0.5 makes 1.5 times the plain value.
    EXPECT_NEAR(read() / plain, ResearchOf(kind)->Model()->IsDecrease() ? value : 1 + value, 1e-6);
    // An empty save starts afresh, so no research carries over into the next case.
    Load(Json::object());
    EXPECT_EQ(read(), plain);
  }
}

TEST_F(Upgrades, CopiesOfAnAlienMultiplyAndOutlastAReturnToEarth) {
  const auto speedsUpAll = [](const SDAlien* alien) {
    return alien->functions.front()->objClass == SDAlienFunction::Class::ENGINE_SPEED_ALL;
  };
  const SDAlien* alien = *std::ranges::find_if(Game::alienDataManager.objects, speedsUpAll);
  const double plain = Engine().Speed();
  for (int copy = 0; copy < 3; ++copy) Game::alienSys->FindNewAlien(alien->id, LogSource::MKT);
  // The warning is announced before the call that causes it. An unknown id adds no alien, which
  // the count of 3 confirms.
  test::ExpectWarning("Alien 999999");
  Game::alienSys->FindNewAlien(999999, LogSource::Email);

  Game::ReturnEarth(0);
  EXPECT_EQ(Game::alienSys->AlienCount(), 3);
  // Copies multiply and don't add up: three copies of a value of 2 make 8, not 6.
  EXPECT_NEAR(Engine().Speed() / plain, std::pow(alien->functions.front()->value, 3), 1e-5);
}

TEST_F(Upgrades, AnOverdueMarketRefreshesOnceAndStaysOnItsGrid) {
  AlienMarketSystem& market = *Game::alienMarketSys;
  EXPECT_TRUE(market.Alien1() && market.Alien2() && market.Alien3());
  // Brings the market up to date first, so that the next refresh time lies ahead and can serve as
  // the start of the grid.
  market.AutoRefreshMarket();
  EXPECT_FALSE(market.HaveAutoRefreshed());
  const DateTime due = DateTime::FromBinary(market.nextAutoRefreshTime);

  const double period = Global::ALIENS_MARKET_REFRESH_TIME * 3600;
  // Goes to the due time and 7.5 periods beyond it, halfway between two points of the grid.
  Away((due - platform::clock::Now()).TotalSeconds() + 7.5 * period);
  EXPECT_TRUE(market.HaveAutoRefreshed());
  const EventRecorder draws(AlienMarketSystem::Notify_AlienMarketRefreshed);
  market.AutoRefreshMarket();
  // The refreshes at due and at 1 to 7 periods after it have been missed, so the next point is due
  // plus 8 periods. Counting from the present moment would give 8.5.
  EXPECT_EQ(DateTime::FromBinary(market.nextAutoRefreshTime), due.AddSeconds(8 * period));
  // Three draws, numbered up to 2, belong to a single refresh; catching up on all eight missed
  // ones would record 24.
  ASSERT_EQ(draws.Count(), 3);
  EXPECT_EQ(draws.At<int>(2), 2);
}

}  // namespace
