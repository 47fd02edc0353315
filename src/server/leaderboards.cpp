#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "server/features.h"

namespace server::leaderboards {
namespace {

constexpr int64_t kWeekMs = 7 * kDayMs;
/// The first day of 1970 was a Thursday.
constexpr int64_t kFirstMondayMs = -3 * kDayMs;
/// Keys that a player may count in one week; further new ones wait for Monday, as the game keeps them pending.
constexpr int kKeysPerWeek = 500;
/// Besides the keys of this week and of last week, whose boards can still be seen, the newest are kept whatever
/// their age, for the game that sends its pending score again after a long time.
constexpr int kOlderKeysKept = 32;
/// The data folders of one player whose keys are remembered whatever their age: the most recently scoring. A folder
/// names its keys `SERIES/RANDOM`, or in older games `SERIES-NUMBER`.
constexpr int kSeriesKept = 32;
/// The newest keys kept of each of those folders' series. A folder sends a new key only once its last is confirmed, so
/// the one that it may still send again is its newest, or that of one of its copies that play meanwhile.
constexpr int kKeysKeptPerSeries = 8;

int64_t WeekAt(int64_t time) { return (time - kFirstMondayMs) / kWeekMs; }

/// Of two equal scores, the one reached first ranks higher.
Json Ranking(Store& store, int64_t board, int64_t count) {
  Json entries = store.Rows(R"(
      SELECT player AS userId, displayName AS userName, flag AS country, score AS Human
      FROM scores JOIN players ON id = player WHERE board = ? ORDER BY score DESC, reachedAt, player LIMIT ?)",
                            {board, count});
  int rank = 0;
  for (Json& entry : entries) entry["rank"] = ++rank;
  return entries;
}

/// The player's own entry, or none when they have not scored.
Json OwnEntries(Call& call, int64_t board) {
  return call.store.Rows(R"(
      SELECT id AS userId, displayName AS userName, flag AS country, own.score AS Human,
             (SELECT count(*) FROM scores WHERE board = own.board AND score >= own.score
              AND (score > own.score OR (reachedAt, player) <= (own.reachedAt, own.player))) AS rank
      FROM scores AS own JOIN players ON id = own.player WHERE own.board = ? AND own.player = ?)",
                         {board, call.player});
}

Json Board(Call& call, int64_t board) {
  const int count = board == kTotalBoard ? call.rules.totalBoardSize : call.rules.weeklyBoardSize;
  return {{"entries", Ranking(call.store, board, count)}, {"selfEntries", OwnEntries(call, board)}};
}

/// Forgets the player's keys that neither a board that can be seen, nor their age, nor their data folder asks to keep.
void ForgetOldKeys(Store& store, const std::string& player, int64_t week) {
  store.Run(R"(DELETE FROM scoreKeys WHERE player = ?1
                 AND key NOT IN (SELECT key FROM scoreKeyWeeks WHERE player = ?1 AND week >= ?2)
                 AND rowid NOT IN (SELECT rowid FROM scoreKeys WHERE player = ?1 ORDER BY rowid DESC LIMIT ?3)
                 AND rowid NOT IN (
                   WITH ofSeries AS (
                     SELECT rowid AS id, substr(key, 1, instr(key, '/') - 1) AS series
                     FROM scoreKeys WHERE player = ?1 AND instr(key, '/') > 1),
                   placed AS (
                     SELECT id, row_number() OVER (PARTITION BY series ORDER BY id DESC) AS place,
                            max(id) OVER (PARTITION BY series) AS latest
                     FROM ofSeries)
                   SELECT id FROM placed WHERE place <= ?4 AND latest IN (
                     SELECT latest FROM placed WHERE place = 1 ORDER BY latest DESC LIMIT ?5)))",
            {player, week - 1, kOlderKeysKept, kKeysKeptPerSeries, kSeriesKept});
  store.Run("DELETE FROM scoreKeyWeeks WHERE player = ? AND week < ?", {player, week - 1});
}

void RequireRoomForANewKey(Call& call, int64_t week) {
  const Json keysThisWeek =
      call.store.Value("SELECT count(*) FROM scoreKeyWeeks WHERE player = ? AND week = ?", {call.player, week});
  Require(keysThisWeek < kKeysPerWeek, refusal::kThrottled);
}

/// A key that older games number, `SERIES-NUMBER`: the series names the data folder and its number grows with each
/// new pending score. Today's games send `SERIES/RANDOM`, and other keys are random.
struct NumberedKey {
  std::string series;
  int64_t number;
};

std::optional<NumberedKey> ReadNumberedKey(const std::string& key) {
  constexpr size_t kLongestSeries = 64;
  constexpr size_t kLongestNumber = 18;
  const size_t dash = key.find('-');
  if (dash == std::string::npos || dash == 0 || dash > kLongestSeries) return std::nullopt;
  const std::string_view series(key.data(), dash);
  const std::string_view digits = std::string_view(key).substr(dash + 1);
  const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  if (!std::ranges::all_of(series, isHex) || digits.empty() || digits.size() > kLongestNumber ||
      !std::ranges::all_of(digits, isDigit)) {
    return std::nullopt;
  }
  return NumberedKey{std::string(series), std::stoll(std::string(digits))};
}

/// A device sends a new number only once its last one has been confirmed, so a number below the newest that the
/// server has seen from that device is a replay, however long ago it first came: it counts nothing. Only the newest
/// number of each series is kept, for a bounded number of series.
double UncountedPartOfNumbered(Call& call, const std::string& key, const NumberedKey& numbered, double score,
                               int64_t week) {
  const Json newest = call.store.Row("SELECT number, score FROM scoreSeries WHERE player = ? AND series = ?",
                                     {call.player, numbered.series});
  const bool known = newest.is_object();
  if (known && numbered.number < json::GetInt64(newest, "number")) return 0;
  const bool same = known && numbered.number == json::GetInt64(newest, "number");
  const double counted = same ? json::GetDouble(newest, "score") : 0;
  if (score <= counted) return 0;
  if (!same) {
    RequireRoomForANewKey(call, week);
    call.store.Run("INSERT OR REPLACE INTO scoreKeyWeeks VALUES (?, ?, ?)", {call.player, key, week});
  }
  call.store.Run("INSERT OR REPLACE INTO scoreSeries VALUES (?, ?, ?, ?)",
                 {call.player, numbered.series, numbered.number, score});
  call.store.Run(R"(DELETE FROM scoreSeries WHERE player = ?1
                      AND rowid NOT IN (SELECT rowid FROM scoreSeries WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2))",
                 {call.player, kSeriesKept});
  ForgetOldKeys(call.store, call.player, week);
  return score - counted;
}

/// How much of `score` has not been counted under the request's key before.
double UncountedPart(Call& call, double score, int64_t week) {
  const std::string key = call.Tag("key");
  if (key.empty()) return score;
  if (const auto numbered = ReadNumberedKey(key)) return UncountedPartOfNumbered(call, key, *numbered, score, week);

  const Json counted = call.store.Value("SELECT score FROM scoreKeys WHERE player = ? AND key = ?", {call.player, key});
  if (score <= json::AsDouble(counted)) return 0;
  if (counted.is_null()) RequireRoomForANewKey(call, week);
  call.store.Run("INSERT OR REPLACE INTO scoreKeys VALUES (?, ?, ?)", {call.player, key, score});
  call.store.Run("INSERT OR REPLACE INTO scoreKeyWeeks VALUES (?, ?, ?)", {call.player, key, week});
  ForgetOldKeys(call.store, call.player, week);
  return score - json::AsDouble(counted);
}

Json RewardMail(const Json& entry, const Rules::RankReward& reward) {
  Json attachments = Json::array();
  if (reward.gems > 0) attachments.push_back({{"id", 1}, {"type", "HC"}, {"object_id", 0}, {"count", reward.gems}});
  if (reward.loot > 0) attachments.push_back({{"id", 2}, {"type", "Loot"}, {"object_id", reward.loot}, {"count", 1}});
  return {{"use_key", true},
          {"title", "MAIL_WEEKLY_RANK_TITLE"},
          {"desc", "MAIL_WEEKLY_RANK_DESC"},
          {"para0", json::GetString(entry, "rank")},
          {"attachments", attachments}};
}

void RewardWeek(World& world, int64_t week) {
  const auto& rewards = world.rules.rankRewards;
  const int lastRank = std::ranges::max(rewards, {}, &Rules::RankReward::toRank).toRank;
  for (const Json& entry : Ranking(world.store, week, lastRank)) {
    const int rank = entry["rank"];
    const auto reward = std::ranges::find_if(
        rewards, [rank](const auto& band) { return rank >= band.fromRank && rank <= band.toRank; });
    if (reward == rewards.end()) continue;
    const std::string player = entry["userId"];
    world.sessions.PushToPlayer(player, mail::Leave(world.store, player, RewardMail(entry, *reward), world.now));
  }
  world.store.Run("UPDATE weeks SET rewarded = 1 WHERE week = ?", {week});
  world.store.Run("DELETE FROM scores WHERE board > ? AND board < ?", {kTotalBoard, week});
}

}  // namespace

Json AddScore(Call& call) {
  const double score = json::AsDouble(call.Field("Human"), -1);
  Require(score >= 0, refusal::kBadRequest);
  const int64_t week = WeekAt(call.world.now);
  if (const double gain = UncountedPart(call, score, week); gain > 0) {
    call.store.Run("INSERT OR IGNORE INTO weeks (week) VALUES (?)", {week});
    for (const int64_t board : {week, kTotalBoard}) {
      const double sum = std::min(ScoreOf(call.store, board, call.player) + gain, std::numeric_limits<double>::max());
      call.store.Run("INSERT OR REPLACE INTO scores VALUES (?, ?, ?, ?)", {board, call.player, sum, call.world.now});
    }
  }
  return {{"human", ScoreOf(call.store, week, call.player)}};
}

Json ThisWeek(Call& call) { return Board(call, WeekAt(call.world.now)); }
Json LastWeek(Call& call) { return Board(call, WeekAt(call.world.now) - 1); }
Json Total(Call& call) { return Board(call, kTotalBoard); }

Json ByName(Call& call) {
  const int64_t week = WeekAt(call.world.now);
  const std::map<std::string, int64_t> boards = {{"THIS_WEEK", week}, {"LAST_WEEK", week - 1}, {"TOTAL", kTotalBoard}};
  const auto board = boards.find(call.Text("code"));
  Require(board != boards.end(), refusal::kBadRequest);
  const int64_t count = std::clamp<int64_t>(call.Integer("count"), 0, call.rules.totalBoardSize);
  call.reply["entries"] = Ranking(call.store, board->second, count);
  return {{"selfEntries", OwnEntries(call, board->second)}};
}

double ScoreOf(Store& store, int64_t board, const std::string& player) {
  return json::AsDouble(store.Value("SELECT score FROM scores WHERE board = ? AND player = ?", {board, player}));
}

void RewardEndedWeeks(World& world) {
  const Json ended = world.store.Rows("SELECT week FROM weeks WHERE week < ? AND NOT rewarded", {WeekAt(world.now)});
  for (const Json& row : ended) RewardWeek(world, row["week"]);
}

}  // namespace server::leaderboards
