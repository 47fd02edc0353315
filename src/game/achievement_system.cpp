/*
 * Tracks staged achievements: the type picks a live figure through Measure, the collected count
 * picks the stage, and the table row gives that stage's target and award. Only the count is saved,
 * so a stage becomes collectable as soon as the figure reaches its target. The table must be
 * loaded before the entries are built from it, and saved counts are read after that.
 */
#include "game/achievement_system.h"

#include <algorithm>
#include <optional>

#include "data/config.h"
#include "data/reward_tables.h"
#include "framework/notification_center.h"
#include "framework/util.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/save_fields.h"
#include "game/statistic.h"

namespace {

using Type = SDAchievement::Type;

std::optional<double> Measure(Type type) {
  const Statistic& statistic = *Game::statistic;
  // There is no default, so a type outside these cases falls through to the empty result.
  switch (type) {
    case Type::TapCount:
      return statistic.countTapScreen;
    case Type::EngineUpgradeCount:
      return statistic.countEnginesUpgrade;
    case Type::AlienCount:
      // Copies count one by one: three of the same alien make 3.
      return Game::alienSys->AlienCount();
    case Type::PlanetCount:
      return Game::planetSys->PlanetCount();
    case Type::PersonCount:
      return statistic.TotalPrestigeHuman();
    case Type::StoneTapCount:
      return statistic.countTapFallingStone;
    case Type::WatchADCount:
      return statistic.countTapVideoShip;
    case Type::UseSkillCount:
      return statistic.CountSkillUsed();
    case Type::BlackHoleCount:
      return statistic.countTapBlackHole;
    case Type::ReturnEarthCount:
      return statistic.countReturnEarth;
    case Type::Speed:
      return statistic.maxSpeed;
    case Type::ShareCount:
      return statistic.countShare;
    case Type::ResearchCount:
      return statistic.countResearchUpgrade;
    case Type::LoginDays:
      return statistic.DaysHaveLogin();
    case Type::SCCount:
      return statistic.maxCoin;
  }
  return std::nullopt;
}

std::string Label(Type type, double value) {
  if (type == Type::Speed) return Util::FormatSpeed(value);
  return type == Type::SCCount ? Util::FormatMoney(value) : Util::FormatAmount(value);
}

}  // namespace

MDAchievement::MDAchievement(int id) : model(Game::achievementDataManager.GetObjectByID(id)) {}

int MDAchievement::id() const { return model->id; }

// With three targets, counts 0 to 2 name the stage in progress and 3 means finished. A larger
// saved count also passes, and the signed and unsigned numbers are compared by value.
bool MDAchievement::HaveCollectAll() const { return std::cmp_greater_equal(collectCount, model->dictTargets.size()); }

double MDAchievement::CurTarget() const { return HaveCollectAll() ? -1 : model->TargetByCollectIndex(collectCount); }

double MDAchievement::CurAward() const { return HaveCollectAll() ? 0 : model->AwardByCollectIndex(collectCount); }

// An empty measure compares as less than a number, so an unmeasured type is never collectable.
// HaveCollectAll is tested first because the final target of -1 would be met even by a figure of
// zero.
bool MDAchievement::CanCollect() const { return !HaveCollectAll() && Measure(model->type) >= CurTarget(); }

std::string MDAchievement::TextProgerss() const {
  if (HaveCollectAll()) return {};
  const std::optional<double> reached = Measure(model->type);
  if (!reached) return "Can't find suit";
  return fmt::format("{}/{}", Label(model->type, *reached), Label(model->type, CurTarget()));
}

std::string MDAchievement::Desc() const {
  const std::string progress = TextProgerss();
  return progress.empty() ? model->Desc() : fmt::format("{}(<color=#C28B54FF>{}</color>)", model->Desc(), progress);
}

void MDAchievement::loadJson(const Json& json) {
  collectCount = BoundedCount(platform::json::GetInt(json, "collectCount", collectCount));
}

Json MDAchievement::dumpJson() { return {{"id", id()}, {"collectCount", collectCount}}; }

AchievementSystem::AchievementSystem() : SyncedSection(Config::KEY_D_ACHIEVEMENT_SYS) {}

bool AchievementSystem::HaveNewAward() const { return std::ranges::any_of(achievements, &MDAchievement::CanCollect); }

double AchievementSystem::CollectAward(MDAchievement& achievement) {
  // Read before the count moves: afterwards it would be the next stage's award, or 0 after the
  // last.
  const double amount = achievement.CurAward();
  Game::player->AddCurrency(Currency::HC, amount, LogSource::ACH, achievement.id());
  achievement.CollectAward();
  // Listeners get the achievement with its count already moved on.
  NotificationCenter::PostEvent(Notify_CollectAward, &achievement);
  return amount;
}

int AchievementSystem::CountHaveComplete() const {
  int count = 0;
  for (const auto& achievement : achievements) count += achievement->collectCount;
  return count;
}

void AchievementSystem::OnStaticDataLoaded() {
  // Fresh entries start with nothing collected, which is also how ResetData clears progress;
  // counts loaded earlier are lost.
  achievements.clear();
  for (const SDAchievement* row : Game::achievementDataManager.objects) {
    achievements.push_back(std::make_shared<MDAchievement>(row->id));
  }
}

void AchievementSystem::loadJson(const Json& json) {
  LoadByID(platform::json::Member(json, "achievements"), achievements);
}

Json AchievementSystem::dumpJson() { return {{"achievements", DumpEach(achievements)}}; }
