// The prestige score, the rankings and other players.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "online/api.h"
#include "online/api/request.h"
#include "online/api/session.h"
#include "online/player_short_info.h"
#include "platform/backend_client.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/preferences.h"

namespace json = platform::json;
namespace preferences = platform::preferences;
using online::Reply;
using online::ReplyHandler;
using online::Request;

namespace {

constexpr std::chrono::seconds kPrestigeTimeout{60};
constexpr std::chrono::seconds kPendingScoreTimeout{30};

/// Names the pending score until it is confirmed. For a repeated key the server adds only what the score has grown by.
constexpr const char* kKeyPendingScoreKey = "Key_HistoryHumanKey";

/// Scores that players earned in the local game while it was theirs, and that had not reached the server when the game
/// went on as another player's. Each waits on the device, under its own key, until its player signs in here.
constexpr const char* kKeyWaitingScores = "Key_WaitingScores";

Json WaitingScores() { return json::AsArray(json::Parse(preferences::GetString(kKeyWaitingScores)).value_or(Json())); }

void StoreWaitingScores(const Json& scores) {
  if (scores.empty()) return preferences::DeleteKey(kKeyWaitingScores);
  preferences::SetString(kKeyWaitingScores, json::Print(scores));
}

/// The series of this data folder's score keys, made once. Its copies share it, and the server keeps the newest keys
/// of each series however long ago they came. Older games also numbered their keys in it (`Key_ScoreKeyNumber`, no
/// longer read or written); a pending score that such a game named keeps its key.
constexpr const char* kKeyScoreKeySeries = "Key_ScoreKeySeries";

/// `SERIES/RANDOM`: a key that no other game makes, not even a copy of this data folder, so that a score earned on a
/// copy counts too.
std::string NewPendingScoreKey() {
  if (!preferences::HasKey(kKeyScoreKeySeries)) {
    preferences::SetString(kKeyScoreKeySeries, platform::BackendClient::NewKey());
  }
  return fmt::format("{}/{}", preferences::GetString(kKeyScoreKeySeries), platform::BackendClient::NewKey());
}

/// A score of `human` humans, named by `key`.
Request ScoreRequest(double human, const std::string& key, std::chrono::milliseconds timeout) {
  return std::move(Request::Event("Prestige", {{"Human", platform::NumberText(human)}})
                       .With("key", key)
                       .Within(timeout)
                       .LoggedAs("Error Posting Score..."));
}

/// Sends the scores that wait for the signed-in player. Each is forgotten once the server has it.
void SendWaitingScores() {
  static std::vector<std::string> onTheirWay;
  const std::string playerId = API::UserId();
  for (const Json& score : WaitingScores()) {
    const std::string key = json::GetString(score, "key");
    if (playerId.empty() || json::GetString(score, "player") != playerId || std::ranges::count(onTheirWay, key) > 0) {
      continue;
    }
    onTheirWay.push_back(key);
    ScoreRequest(json::GetDouble(score, "human"), key, kPendingScoreTimeout).SendUngated([key](const Reply& reply) {
      std::erase(onTheirWay, key);
      if (!reply.Succeeded()) return;
      Json scores = WaitingScores();
      std::erase_if(scores.get_ref<Json::array_t&>(),
                    [&key](const Json& score) { return json::GetString(score, "key") == key; });
      StoreWaitingScores(scores);
    });
  }
}

void SendPendingScore(std::chrono::milliseconds timeout, ReplyHandler onReply) {
  if (!preferences::HasKey(kKeyPendingScoreKey)) {
    const preferences::Transaction together;
    preferences::SetString(kKeyPendingScoreKey, NewPendingScoreKey());
  }
  const std::string key = preferences::GetString(kKeyPendingScoreKey);
  const double sent = API::HistoyHuman();

  ScoreRequest(sent, key, timeout).SendUngated([key, sent, onReply = std::move(onReply)](const Reply& reply) {
    // A score that has grown meanwhile stays pending, under its key, until the whole of it is confirmed.
    if (reply.Succeeded() && key == preferences::GetString(kKeyPendingScoreKey) && sent == API::HistoyHuman()) {
      const preferences::Transaction together;
      API::SetHistoyHuman(0);
      preferences::DeleteKey(kKeyPendingScoreKey);
    }
    onReply(reply);
  });
}

struct LeaderboardNames {
  const char* shortCode;
  const char* name;
};

std::optional<LeaderboardNames> NamesOf(Leaderboard leaderboard) {
  switch (leaderboard) {
    case Leaderboard::THIS_WEEK:
      return {{"ThisWeekLeaderboard", "THIS_WEEK"}};
    case Leaderboard::LAST_WEEK:
      return {{"LastWeekLeaderboard", "LAST_WEEK"}};
    case Leaderboard::TOTAL:
      return {{"LeaderboardTotal", "TOTAL"}};
  }
  return std::nullopt;
}

Json Row(const std::string& userId, const std::string& rank, const std::string& country, const std::string& name,
         const std::string& score) {
  return {{"userId", userId}, {"rank", rank}, {"country", country}, {"name", name}, {"score", score}};
}

Json RowOf(const Json& entry, const std::string& userId, const std::string& name) {
  return Row(userId, json::GetString(entry, "rank"), json::GetString(entry, "country"), name,
             json::GetString(entry, "Human"));
}

Json OwnRow(const Json& selfEntries) {
  if (selfEntries.empty()) return Row(API::UserId(), "--", API::NationalFlag(), API::UserDisplayName(), "0");
  return RowOf(selfEntries.front(), API::UserId(), json::GetString(selfEntries.front(), "userName"));
}

void AnswerRanking(const Reply& reply, const Json& entries, const API::DoneWithRanking& done) {
  if (!reply.WasSent()) return done(false, nullptr, nullptr);
  Json rows = Json::array();
  for (const Json& entry : json::AsArray(entries)) {
    const std::string userId = json::GetString(entry, "userId");
    const std::string name = json::GetString(entry, "userName");
    rows.push_back(RowOf(entry, userId, name.empty() ? online::ShortId(userId) : name));
  }
  const Json& data = reply.Data();
  done(reply.Succeeded(), rows, data.is_null() ? Json::object() : OwnRow(json::GetArray(data, "selfEntries")));
}

constexpr const char* kLeaderboardLabel = "Error Retrieving Leaderboard Data...";

}  // namespace

double API::HistoyHuman() { return preferences::GetDouble(Config::KEY_P_HISTORY_HUMAN); }
void API::SetHistoyHuman(double human) { preferences::SetDouble(Config::KEY_P_HISTORY_HUMAN, human); }

void API::Prestige(std::function<void(bool, double)> done) {
  HaveAuthenticated([done = std::move(done)](bool signedIn) {
    const double before = HistoyHuman();
    SetHistoyHuman(before + Game::ship->AmountOfPrestigeHuman());
    platform::log::Info("Pending humans: {} => {}", before, HistoyHuman());
    // The humans are the local game's, and count only for its own player.
    if (!signedIn || !PlaysOwnGame()) return done(false, 0);
    SendPendingScore(kPrestigeTimeout,
                     [done](const Reply& reply) { done(reply.Succeeded(), json::GetDouble(reply.Data(), "human")); });
  });
}

void API::TrySyncLBOfflineScore2Server() {
  if (HistoyHuman() == 0 && WaitingScores().empty()) return;
  HaveAuthenticated([](bool signedIn) {
    if (!signedIn) return;
    SendWaitingScores();
    if (HistoyHuman() != 0 && PlaysOwnGame()) SendPendingScore(kPendingScoreTimeout, online::ReportSuccess({}));
  });
}

void API::SendScoresWaitingForPlayer() { SendWaitingScores(); }

void API::KeepPendingScoreFor(const std::string& playerId) {
  if (HistoyHuman() == 0 || playerId.empty()) return;
  const preferences::Transaction together;
  Json score = PendingScore();
  score["player"] = playerId;
  Json scores = WaitingScores();
  scores.push_back(std::move(score));
  StoreWaitingScores(scores);
  SetPendingScore(nullptr);
}

void API::KeepScoreFor(const Json& score, const std::string& playerId) {
  const std::string key = json::GetString(score, "key");
  if (json::GetDouble(score, "human") == 0 || key.empty() || playerId.empty()) return;
  Json scores = WaitingScores();
  if (std::ranges::any_of(scores, [&key](const Json& waiting) { return json::GetString(waiting, "key") == key; })) {
    return;
  }
  Json waiting = {{"human", json::GetDouble(score, "human")}, {"key", key}, {"player", playerId}};
  scores.push_back(std::move(waiting));
  StoreWaitingScores(scores);
}

Json API::PendingScore() {
  if (HistoyHuman() == 0) return nullptr;
  // It is named before it leaves the device, so that wherever it goes it counts once.
  if (!preferences::HasKey(kKeyPendingScoreKey)) {
    const preferences::Transaction together;
    preferences::SetString(kKeyPendingScoreKey, NewPendingScoreKey());
  }
  return {{"human", HistoyHuman()}, {"key", preferences::GetString(kKeyPendingScoreKey)}};
}

void API::SetPendingScore(const Json& section) {
  const preferences::Transaction together;
  SetHistoyHuman(json::GetDouble(section, "human"));
  const std::string key = json::GetString(section, "key");
  if (key.empty()) return preferences::DeleteKey(kKeyPendingScoreKey);
  preferences::SetString(kKeyPendingScoreKey, key);
}

void API::GetLeaderboard(Leaderboard leaderboard, int /*count*/, DoneWithRanking done) {
  const auto names = NamesOf(leaderboard);
  if (!names) return done(false, nullptr, nullptr);
  Request::Event(names->shortCode).LoggedAs(kLeaderboardLabel).Send([done](const Reply& reply) {
    AnswerRanking(reply, json::Member(reply.Data(), "entries"), done);
  });
}

void API::GetNormalLeaderboard(Leaderboard leaderboard, int count, DoneWithRanking done) {
  const auto names = NamesOf(leaderboard);
  if (!names) return done(false, nullptr, nullptr);
  Request("leaderboard", {{"code", names->name}, {"count", count}})
      .LoggedAs(kLeaderboardLabel)
      .Send([done](const Reply& reply) { AnswerRanking(reply, reply.Field("entries"), done); });
}

void API::GetPlayerShortInfo(const std::string& playerId, std::function<void(bool, const PlayerShortInfo*)> done) {
  Request::Event("GetPlayerShortInfo", {{"PlayerId", playerId}}).Send([done](const Reply& reply) {
    const Json& summary = json::Member(reply.Data(), "playerInfo");
    if (!summary.is_object()) return done(false, nullptr);
    PlayerShortInfo info;
    info.loadJson(summary);
    done(true, &info);
  });
}
