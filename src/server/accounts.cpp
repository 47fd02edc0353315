/*
 * Signs players in and serves what they ask and change about their accounts. A player is found by
 * the hash of a device key or by user name and password, and both ways end in `SignIn`, which
 * fills the reply, lines up the pushes and ties the player to the connection. Work on passwords is
 * slow, so it goes through `Call::Offload`: the fields are read first, the hash is worked out on
 * another thread, and the handler that comes back from there uses the store again.
 */
#include <algorithm>

#include "platform/random.h"
#include "platform/text.h"
#include "server/clans/clans.h"
#include "server/features.h"

namespace server::accounts {
namespace {

constexpr size_t kPlayerIdBytes = 12;
constexpr size_t kShortIdLength = 6;
constexpr LengthRule kDeviceKey{32, 128};
constexpr LengthRule kUserName{1, 254};
constexpr LengthRule kPassword{6, 128};
constexpr LengthRule kDisplayName{0, 64};
constexpr size_t kMaxFlagBytes = 16;
constexpr LengthRule kPushId{0, 4096};

Json SignIn(Call& call, const std::string& player) {
  call.reply["userId"] = player;
  call.reply["displayName"] = call.store.Value("SELECT displayName FROM players WHERE id = ?", {player});
  call.world.sessions.PushTo(call.connection, saves::VersionMessage(call.store, player));
  // Waiting mail goes first and `PlayerConnected` behind it, so the order of these two statements
  // is the order of the pushes.
  call.pushesAfterReply = mail::Waiting(call.store, player);
  call.pushesAfterReply.push_back(ScriptMessage("PlayerConnected", Json::object()));
  // Last, because a fault above must leave the connection as it was.
  call.world.sessions.SignIn(call.connection, player);
  return {};
}

Json Bind(Call& call) {
  const std::string name = call.Text("userName", kUserName);
  // The lambda takes copies of both texts, because on the other thread it must not touch `call` or
  // the world.
  return call.Offload([name, password = call.Text("newPassword", kPassword)]() -> Handler {
    return [name, hash = HashPassword(password)](Call& hashed) {
      // With `OR IGNORE`, a name that another player holds changes no row instead of failing, and
      // the count of 0 becomes the refusal below.
      const int changed = hashed.store.Run("UPDATE OR IGNORE players SET userName = ?, passwordHash = ? WHERE id = ?",
                                           {name, hash, hashed.player});
      Require(changed > 0, refusal::kNameTaken);
      return Json();
    };
  });
}

/// A name shows on every board as it is stored, so it has to show at all and to show what it says. An empty one is
/// no name, which a game sends when it settles only the flag.
std::string DisplayName(Call& call) {
  const std::string name = call.Text("displayName", kDisplayName);
  // Format characters, such as those that turn the writing direction, can make a name read
  // differently from its stored text.
  const bool showsAsWritten = std::ranges::none_of(platform::DecodeUtf8(name), platform::IsControlOrFormat);
  Require(name.empty() || (showsAsWritten && platform::HasVisibleCharacter(name)), refusal::kBadText);
  return name;
}

Json Rename(Call& call) {
  const std::string flag = json::GetString(call.Field("scriptData"), "nationalFlag");
  Require(flag.size() <= kMaxFlagBytes, refusal::kBadText);
  // `DisplayName` throws before the statement runs, so a refused name leaves the flag unchanged
  // too.
  call.store.Run("UPDATE players SET displayName = ?, flag = ? WHERE id = ?", {DisplayName(call), flag, call.player});
  return {{"nationalFlag", flag}};
}

}  // namespace

Json SignInByDevice(Call& call) {
  // The key itself is not stored. The same key gives the same hash, which is how a device finds
  // its player again.
  const std::string hash = HashKey(call.Text("deviceKey", kDeviceKey));
  // For a known device the insert does nothing and the fresh id is dropped, so the query below
  // finds the existing player. For a new device it finds the row just made.
  call.store.Run("INSERT OR IGNORE INTO players (id, deviceHash) VALUES (?, ?)",
                 {platform::random::SecureHex(kPlayerIdBytes), hash});
  return SignIn(call, call.store.Value("SELECT id FROM players WHERE deviceHash = ?", {hash}));
}

Json SignInByPassword(Call& call) {
  const std::string name = platform::ToLower(call.Text("userName"));
  const std::string password = call.Text("password");
  // Counted before the account is looked up, so tries at names that do not exist count as well.
  Require(call.world.signIns.Attempt(name, call.world.now), refusal::kThrottled);
  // An unknown name gives null here and is not refused on its own. It goes on to the same check as
  // a wrong password.
  const Json account = call.store.Row("SELECT id, passwordHash FROM players WHERE userName = ?", {name});
  return call.Offload([name, password, account]() -> Handler {
    const bool matches = PasswordMatches(json::GetString(account, "passwordHash"), password);
    return [name, account, matches](Call& checked) {
      Require(matches, refusal::kUnrecognised);
      checked.world.signIns.Succeeded(name);
      return SignIn(checked, account["id"]);
    };
  });
}

Json SignInBySocialNetwork(Call&) { throw refusal::kNoProvider; }

// The presence of `userName` decides: with it the request sets a user name and password, without
// it a display name and flag.
Json Change(Call& call) { return call.Field("userName").is_null() ? Rename(call) : Bind(call); }

Json Details(Call& call) {
  const Json account = call.store.Row("SELECT displayName, flag, tester FROM players WHERE id = ?", {call.player});
  call.reply["displayName"] = account["displayName"];
  // The server does not look up where its players are; the flag that they choose stands for it.
  call.reply["country"] = "";
  return {{"tester", account["tester"] != 0},
          {"nationalFlag", account["flag"]},
          {"haveInviteFriendReward", invites::HasReward(call.store, call.player)}};
}

Json Summary(Call& call) {
  const Json summary = SummaryOf(call.store, call.Text("PlayerId"));
  Require(!summary.is_null(), refusal::kNoSuchPlayer);
  return {{"playerInfo", summary}};
}

Json SyncTime(Call& call) { return {{"serverTime", call.world.now}}; }

Json SyncFirstAppVersion(Call& call) {
  // `IS NULL` keeps the first version. If 1.0 is stored and a later call sends 1.2, nothing
  // changes and the reply still says 1.0.
  call.store.Run("UPDATE players SET firstAppVersion = ? WHERE id = ? AND firstAppVersion IS NULL",
                 {call.Text("AppVersion"), call.player});
  return {{"initAppVersion", call.store.Value("SELECT firstAppVersion FROM players WHERE id = ?", {call.player})}};
}

Json RegisterPush(Call& call) {
  call.store.Run("UPDATE players SET pushId = ? WHERE id = ?", {call.Text("pushId", kPushId), call.player});
  call.reply["registrationId"] = call.player;
  return {};
}

Json RemovePush(Call& call) {
  call.store.Run("UPDATE players SET pushId = NULL WHERE id = ?", {call.player});
  return {};
}

Json SummaryOf(Store& store, const std::string& player) {
  // The left join keeps a player who has no save yet, with the defaults '0' for distance and
  // planet and 0 for aliens.
  Json summary = store.Row(R"(
      SELECT id, flag AS country, flag AS nationalFlag, ifnull(maxDistance, '0') AS maxDistance,
             CAST(ifnull(maxPlanet, 0) AS TEXT) AS maxPlanetId, ifnull(aliens, 0) AS countAliens
      FROM players LEFT JOIN saves ON player = id WHERE id = ?)",
                           {player});
  if (summary.is_null()) return summary;
  summary["displayName"] = NameOf(store, player);
  summary["totalHuman"] = std::floor(leaderboards::ScoreOf(store, leaderboards::kTotalBoard, player));
  summary["clan"] = clans::MembershipRecord(store, player);
  return summary;
}

std::string NameOf(Store& store, const std::string& player) {
  const std::string name = json::AsString(store.Value("SELECT displayName FROM players WHERE id = ?", {player}));
  // A player without a name is shown by the last six characters of the id: `a1b2c3d4e5f6` becomes
  // `d4e5f6`. The check of the size keeps the subtraction from wrapping round for a shorter id,
  // such as the empty one of a clan event that nobody caused.
  return name.empty() && player.size() >= kShortIdLength ? player.substr(player.size() - kShortIdLength) : name;
}

}  // namespace server::accounts
