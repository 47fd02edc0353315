/*
 * Plays the game in steps of a third of a second and keeps a diary of when things first happened.
 * Frame steps the headless game, then acts on the ship's state: Fly taps, casts skills, catches
 * space objects and may return to Earth, while VisitPlanet waits out a stay. About once a second
 * outside launches, Shop collects rewards and spends money, with BestBuy ranking engine and tap
 * levels by payback. The helpers work on the Game globals, so a bot drives whichever game is
 * loaded there; the timers and the diary are its own.
 */
#include "pacing_bot.h"

#include <algorithm>
#include <limits>

#include "data/global.h"
#include "data/static_tables.h"
#include "game/achievement_system.h"
#include "game/aliens/alien_market_system.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/daily_reward_system.h"
#include "game/game.h"
#include "game/headless_game.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/offline_income.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "game/task_system.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/skills/tap_skills.h"

namespace bench {
namespace {

// Fly makes one tap a frame, so this number also sets the frame length and how many frames lie
// between two rounds of shopping.
constexpr int kTapsPerSecond = 3;
constexpr double kFrame = 1.0 / kTapsPerSecond;

constexpr double kLaunchSeconds = 4;
constexpr double kExploreSeconds = 15;
constexpr double kPassSeconds = 4;

/// About what two presses of a bulk button buy.
constexpr int kLevelsPerSecond = 60;
/// Buildings and skills have no plain payback. They are bought once they cost this many seconds of income.
constexpr double kSecondsWorthAnUnlock = 90;
constexpr double kSecondsWorthALevel = 20;
constexpr int kThreeStarSlot = 2;

// With scRate 2, a ship speed of 40 and three taps worth 5 each, this gives 2 * (40 + 15) = 110 a
// second.
double PlainIncome() {
  const double taps = kTapsPerSecond * Game::goSkillRunner->SkillTap()->SpeedPerTap();
  return Game::ship->scRate * (Game::ship->SpeedWithoutSkill() + taps);
}

/// Finds the engine or tap level that has paid for itself soonest, the wait to afford it included.
class BestBuy {
 public:
  BestBuy() {
    for (const auto& engine : Game::ship->engines) {
      const SDEngineBoost* boost = engine->nextBoost;
      const double factor = boost ? boost->BoostByID(engine->id()) * AllBoost(*engine, *boost) : 1;
      Weigh(*engine, engine->SpeedWithoutSkill(), engine->model()->speed / engine->model()->speedInc, boost, factor);
    }
    MDSkillTap& tap = *Game::skillSys->SkillTap();
    const SDEngineBoost* boost = Game::engineBoostDataManger.NextBoostByLevel(tap.level);
    const double speed = kTapsPerSecond * Game::goSkillRunner->SkillTap()->SpeedPerTap() / tap.modifySkillBoost;
    Weigh(tap, speed, tap.model()->baseValue / tap.model()->valueInc, boost, boost ? boost->tapBoost : 1);
  }

  // Needs a candidate with a finite score, since `best_` stays null until one beats infinity.
  Upgradable& Item() const { return *best_; }

 private:
  // An engine ahead of the current minimum level gets no `allBoost` in its factor, only its own
  // boost.
  static double AllBoost(const MDEngine& engine, const SDEngineBoost& boost) {
    return engine.level == Game::ship->CurMinEngineLevel() ? boost.allBoost : 1;
  }

  /// The item's `speed` grows by one step a level, from `firstSteps` of them at level 1.
  void Weigh(Upgradable& item, double speed, double firstSteps, const SDEngineBoost* milestone, double factor) {
    // At level 0 the whole speed is the gain. The division below would be by zero there if
    // `firstSteps` were 1.
    if (item.level == 0) return Weigh(item, item.SingleCost(), speed);
    // At level 3 with `firstSteps` 2, a speed of 40 is made of 4 steps of 10. A milestone at level
    // 5 with factor 2 then gains (40 + 20) * 2 - 40 = 80 for the price of two levels.
    const double step = speed / (firstSteps + item.level - 1);
    Weigh(item, item.SingleCost(), step);
    if (!milestone) return;
    const int levels = milestone->level - item.level;
    Weigh(item, item.BulkCost(levels), (speed + step * levels) * factor - speed);
  }

  void Weigh(Upgradable& item, double price, double speedGain) {
    // With 200 coins, an income of 30 and a price of 500, the wait is 10 s. A gain of 5 at scRate
    // 2 earns the price back in 50 s more, so the score is 60.
    const double wait = std::max(0.0, price - Game::player->SC()) / income_;
    const double seconds = wait + price / (speedGain * Game::ship->scRate);
    if (seconds >= bestSeconds_) return;
    bestSeconds_ = seconds;
    best_ = &item;
  }

  // Initialized before the constructor's body runs, because the Weigh calls there divide by it.
  double income_ = PlainIncome();
  Upgradable* best_ = nullptr;
  double bestSeconds_ = std::numeric_limits<double>::infinity();
};

bool BuyIfCheap(Upgradable& item) {
  const double seconds = item.level == 0 ? kSecondsWorthAnUnlock : kSecondsWorthALevel;
  // At an income of 50 and 8000 coins, the limit is 4500 for an unlock and 1000 for a level. With
  // 100000 coins, the tenth of the purse takes over and both limits are 10000.
  return item.Cost() <= std::max(seconds * PlainIncome(), Game::player->SC() / 10) && item.Upgrade();
}

bool BuyCheapestResearch() {
  MDResearch* cheapest = nullptr;
  for (const auto& research : Game::researchSys->researches) {
    if (research->CanUpgrade() && (!cheapest || research->Cost() < cheapest->Cost())) cheapest = research.get();
  }
  return cheapest && cheapest->Upgrade();
}

void CollectRewards() {
  Game::taskSys->CollectCurrentTaskReward();
  Game::dailyRewardSys->CollectTodayReward();
  for (const auto& achievement : Game::achievementSys->achievements) {
    if (achievement->CanCollect()) Game::achievementSys->CollectAward(*achievement);
  }
}

void SpendGems() {
  // Slots count from 0 and the table's ids from 1, so slot 2 finds its price under id 3.
  const double price = Game::alienMarketManager.GetObjectByID(kThreeStarSlot + 1)->cost;
  // Payment comes first, so a refusal leaves the slot as it was. The refresh comes last, because
  // the purchase still reads the alien on offer.
  if (!Game::player->Cost(Currency::HC, price, LogSource::MKT)) return;
  Game::alienSys->FindNewAlien(Game::alienMarketSys->alienID3, LogSource::MKT);
  Game::alienMarketSys->RefreshAlienByIndex(kThreeStarSlot);
}

void CastSkills() {
  for (GOSkill* skill : Game::goSkillRunner->GetSkillsByGroup(SkillGroup::Main)) {
    if (skill->mdSkill->level == 0 || skill->state != GOSkill::State::Ready) continue;
    skill->BeginSkill();
    Game::statistic->SkillUsed(skill->mdSkill->id());
  }
}

}  // namespace

PacingBot::PacingBot() : launch_(platform::clock::UtcNow()) {
  Game::Root().ResetData();
  Game::Root().loadJson(Json::object());
}

bool PacingBot::Play(double seconds, const std::function<bool()>& done) {
  // `done` is asked before a frame is played, so a condition that already holds costs no game
  // time.
  for (double played = 0; played < seconds; played += kFrame) {
    if (done()) return true;
    Frame();
  }
  return false;
}

void PacingBot::StayAway(double seconds) {
  HeadlessGame::Away(seconds);
  Game::offlineIncome->CalcIncome();
}

double PacingBot::Elapsed() const { return (platform::clock::UtcNow() - launch_).TotalSeconds(); }

void PacingBot::Frame() {
  HeadlessGame::Frame(kFrame);

  switch (Game::ship->status) {
    case Ship::State::Stopped:
      Game::ship->Launch();
      break;
    case Ship::State::Launching:
      held_ += kFrame;
      if (held_ >= kLaunchSeconds) Game::ship->LaunchComplete();
      // Skips the frame count below, so there is no shopping during a launch.
      return;
    case Ship::State::Straight:
      // VisitPlanet recognizes an arrival by a zero here, so the time spent launching must not
      // carry over.
      held_ = 0;
      Fly();
      break;
    case Ship::State::Looping:
    case Ship::State::AutoPassing:
      VisitPlanet();
      break;
  }
  if (++frames_ % kTapsPerSecond == 0) Shop();
}

void PacingBot::Fly() {
  sinceLastPurchase_ += kFrame;
  // Only flight adds to the wait, but a purchase made at a planet resets it too.
  diary.longestWait = std::max(diary.longestWait, sinceLastPurchase_);
  Game::goSkillRunner->SkillTap()->BeginSkill();
  Game::statistic->TapScreen();
  CastSkills();
  CatchSpaceObjects();
  ConsiderReturning();
}

void PacingBot::VisitPlanet() {
  // True on the first frame of a visit only, as the time is added below. `try_emplace` keeps the
  // earliest arrival when a target is reached again after a return to Earth.
  if (held_ == 0) {
    diary.arrivals.try_emplace(Game::ship->currentTarget->id, Elapsed());
    Game::goSkillRunner->PauseAllSkill();
  }
  held_ += kFrame;
  const bool explores = Game::ship->status == Ship::State::Looping;
  // The game's animation speed shortens a pass but not an exploration: at speed 2 a pass takes 2
  // s.
  if (held_ < (explores ? kExploreSeconds : kPassSeconds / Game::AnimatorSpeed())) return;
  // Must precede AheadToNextTarget, as the loot is that of the current planet.
  if (explores) Game::planetSys->CollectCurPlanetLoot();
  Game::ship->AheadToNextTarget();
  Game::goSkillRunner->ResumeAllSkill();
  held_ = 0;
}

void PacingBot::CatchSpaceObjects() {
  // The countdowns in Passing stand still while the ship heads for target 1.
  if (Game::ship->currentTarget->id == 1) return;
  if (const SDSpaceObject* stone = Passing("SC")) {
    const double coins = Game::ship->CalcMoneyWithoutSkill(stone->value) * Game::researchSys->modifyStoneReward;
    Game::player->AddCurrency(Currency::SC, coins, LogSource::SO);
    Game::statistic->TapFallingStone();
  }
  if (const SDSpaceObject* stone = Passing("HC")) {
    Game::player->AddCurrency(Currency::HC, stone->value, LogSource::SO);
    Game::statistic->TapFallingStone();
  }
  if (Passing("BLACKHOLE")) {
    Game::goSkillRunner->GetSkillByKey("SK_BLACKHOLE")->BeginSkill();
    Game::statistic->TapBlackHole();
  }
}

const SDSpaceObject* PacingBot::Passing(const std::string& kind) {
  const SDSpaceObject* row = Game::spaceObjDataManager.GetSpaceObjectByClass(kind);
  // Inserts the full interval on the first call only, so the first object comes after one interval
  // and not at once. With an interval of 2.5 s it passes on the eighth call. Each call takes a
  // frame off the countdown, so a kind must be asked for once a frame.
  double& left = untilNextObject_.try_emplace(kind, row->interval).first->second;
  left -= kFrame;
  if (left > 0) return nullptr;
  left = row->interval;
  return row;
}

// Rewards come first so that they can be spent in the same round. Engine and tap levels come last,
// and BestBuy is built anew for each, as a purchase changes prices, income and milestones. The
// loop ends when the best item refuses to upgrade, rather than turning to a worse one.
void PacingBot::Shop() {
  CollectRewards();
  SpendGems();

  int bought = 0;
  // The tutorial points at the buildings only after its lessons on asteroids and black holes.
  if (Game::statistic->countTapFallingStone > 0 && Game::statistic->countTapBlackHole > 0) {
    for (const auto& building : Game::buildingSys->buildings) bought += BuyIfCheap(*building);
  }
  for (GOSkill* skill : Game::goSkillRunner->GetSkillsByGroup(SkillGroup::Main)) {
    if (skill->CanUnlock()) bought += BuyIfCheap(*skill->mdSkill);
  }
  bought += BuyCheapestResearch();
  while (bought < kLevelsPerSecond && BestBuy().Item().Upgrade()) ++bought;
  if (bought > 0) sinceLastPurchase_ = 0;

  Note(diary.tapUpgrade, Game::skillSys->SkillTap()->level > 1);
  Note(diary.engine, Game::statistic->countEnginesUpgrade > 0);
  Note(diary.building, Game::buildingSys->TotalProduce() > 0);
  Note(diary.research, Game::statistic->countResearchUpgrade > 0);
  Note(diary.lastTask, !Game::taskSys->HaveTasks());
}

void PacingBot::ConsiderReturning() {
  if (!Game::ship->CanPrestige()) return;
  Note(diary.returnPossible, true);
  // If the present multiplier is 2 and `gainWorthAReturn` is 3.5, the bot flies on until a return
  // would give 7.
  if (Game::ship->MultiplierPrestige() < gainWorthAReturn * Game::statistic->MultiplierReturnEarth()) return;
  // Takes the new total, not just what this trip adds.
  Game::ReturnEarth(Game::statistic->PrestigeHuman() + Game::ship->AmountOfPrestigeHuman());
}

void PacingBot::Note(std::optional<double>& first, bool happened) const {
  if (happened && !first) first = Elapsed();
}

}  // namespace bench
