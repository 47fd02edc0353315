/*
 * Reads the game's CSV tables into a Rules object and answers questions from them. The constructor
 * does all the reading, the single values through Globals and the lists from a table each, and an
 * exception from one table means that no object comes about. The methods then use only the stored
 * fields, so a changed table has no effect on an existing object. Some of them depend on the order
 * of a table's rows.
 */
#include "server/rules.h"

#include <algorithm>
#include <cmath>

#include "data/csv_parser.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace server {
namespace {

using Tarnwell::CSVRow;

constexpr std::string_view kRightPrefix = "GUILD_RIGHT_";

std::vector<CSVRow> ReadTable(const std::filesystem::path& tablesDir, const std::string& name) {
  const std::string file = tablesDir / (name + ".csv");
  std::vector<CSVRow> rows = Tarnwell::CSVParser::parseFile(file);
  // Later code needs at least one row: StartingCapacity takes the first capacity step and
  // IsTopLevel the last level without checking for an empty list.
  if (rows.empty()) throw TableError(file + " has no rows. Restore it from the game's assets.");
  return rows;
}

/// The globals table. A key that it lacks has the same default as in the game.
class Globals {
 public:
  explicit Globals(const std::vector<CSVRow>& rows) {
    for (const CSVRow& row : rows) values_[row.Text("key")] = row.Text("value");
  }

  // Looking up an absent key adds it with an empty text, which is why these methods are not const.
  int Int(const std::string& key, int fallback) { return platform::ParseInt(values_[key]).value_or(fallback); }
  double Real(const std::string& key, double fallback) {
    return platform::ParseDouble(values_[key]).value_or(fallback);
  }
  // Fractions of an hour count, so 0.5 gives 1,800,000 ms. Zero or less becomes 1 ms, so a
  // duration is always positive.
  int64_t HoursAsMs(const std::string& key, double fallback) {
    return std::max<int64_t>(1, platform::ToInt64(Real(key, fallback) * kHourMs));
  }
  LengthRule Length(const std::string& key, LengthRule fallback) {
    return {Int(key + "_MIN", fallback.min), Int(key + "_MAX", fallback.max)};
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace

bool LengthRule::Allows(std::string_view text) const {
  int units = 0;
  // A character above 0xFFFF takes two 16-bit units. Under a maximum of 20, ten such emoji fit and
  // eleven, at 22 units, do not.
  for (const char32_t character : platform::DecodeUtf8(text)) units += character > 0xFFFF ? 2 : 1;
  return units >= min && units <= max;
}

Rules::Rules(const std::filesystem::path& tablesDir) {
  Globals globals(ReadTable(tablesDir, "globals"));
  weeklyBoardSize = globals.Int("RANK_WEEKLY_TOP_COUNT", 100);
  totalBoardSize = globals.Int("RANK_ALLTIME_TOP_COUNT", 200);
  inviteCodeLength = globals.Int("SOCIAL_INVITE_CODE_LENGTH", 6);
  planetNeededToFound = globals.Int("GUILD_UNLOCK_PLANET", 35);
  defaultPlanetToJoin = globals.Int("PRESTIGE_PLANET", 15);
  clanName = globals.Length("GUILD_NAME_LENGTH", {4, 20});
  clanNotice = globals.Length("GUILD_NOTICE_LENGTH", {0, 80});
  clanPassword = globals.Length("GUILD_PASSWORD_LENGTH", {4, 8});
  upgradeMs = globals.HoursAsMs("GUILD_UPGRADE_DURATION", 72);
  upgradeRestMs = globals.HoursAsMs("GUILD_UPGRADE_COOLDOWN", 12);
  freeTaskWaitMs = globals.HoursAsMs("GUILD_TASK_COOLDOWN", 4);
  taskScoreCap = globals.Int("GUILD_TASK_TARGET", 1500);
  taskPriceBase = globals.Int("GUILD_TASK_PRICE_BASE", 200);
  taskPriceGrowth = globals.Real("GUILD_TASK_PRICE_MULTIPLIER", 1.5);

  for (const CSVRow& row : ReadTable(tablesDir, "rank_rewards")) {
    rankRewards.push_back(
        {row.Int("rank_from"), row.Int("rank_to"), platform::ToInt64(row.Real("rewards_dm")), row.Int("rewards_loot")});
  }
  for (const CSVRow& row : ReadTable(tablesDir, "guild_badge")) badges.insert(row.Int("id"));
  for (const CSVRow& row : ReadTable(tablesDir, "guild_levels")) energyByLevel[row.Int("level")] = row.Long("exp");
  for (const CSVRow& row : ReadTable(tablesDir, "guild_limits")) {
    joinLimits.push_back({row.IntOr("guild_level", 5), row.IntOr("player_planets", 15)});
  }
  for (const CSVRow& row : ReadTable(tablesDir, "guild_capacity")) {
    capacitySteps.push_back({row.Int("id"), row.IntOr("count", 15)});
  }
  for (const CSVRow& row : ReadTable(tablesDir, "guild_rights")) {
    // Member is never added, so Holds is false for plain members whatever the table says.
    std::set<Role> holders;
    if (row.IntOr("creator", 1) > 0) holders.insert(Role::Owner);
    if (row.IntOr("elder", 0) > 0) holders.insert(Role::Elder);
    // Cuts by length, so GUILD_RIGHT_KICK_MEMBER is stored as KICK_MEMBER. If a right is listed
    // twice, the first row counts.
    rights.emplace(row.Text("right").erase(0, kRightPrefix.size()), holders);
  }
}

bool Rules::Holds(Role role, std::string_view right) const {
  const auto found = rights.find(right);
  return found != rights.end() && found->second.contains(role);
}

// The last row that matches wins, so rows must rise by clan level. With rows (5, 15) and (10, 20),
// level 7 needs planet 15 and level 12 needs 20; a level below every row gets the default.
int Rules::PlanetNeededToJoin(int clanLevel) const {
  int planet = defaultPlanetToJoin;
  for (const JoinLimit& limit : joinLimits) {
    if (limit.clanLevel <= clanLevel) planet = limit.planet;
  }
  return planet;
}

// Takes the first larger step in table order, so rows must rise by members to give the next one.
// The pointer leads into capacitySteps and lasts no longer than this object.
const Rules::CapacityStep* Rules::StepAbove(int capacity) const {
  const auto found = std::ranges::find_if(capacitySteps, [&](const auto& step) { return step.members > capacity; });
  return found == capacitySteps.end() ? nullptr : &*found;
}

// With the defaults 200 and 1.5, the prices run 200, 300, 450, 675. The next, 1012.5, becomes
// 1012, as halves round to even in the default rounding mode.
int64_t Rules::TaskPrice(int paidTasks) const {
  return platform::ToInt64(std::nearbyint(taskPriceBase * std::pow(taskPriceGrowth, paidTasks)));
}

}  // namespace server
