/*
 * Reads clans and memberships and shapes them into the replies the game expects. Card is the base:
 * RankedCard adds the place among the clans, FullRecord adds members and badges, and TeamReply
 * splits that record between "teams" and "clanInfo". The lookups at the end, FindClan, FindMember,
 * Caller and RequireRight, are what the other clan handlers use to check a request before they
 * write. Nothing here changes the store.
 */
#include <algorithm>

#include "platform/text.h"
#include "server/clans/clans.h"
#include "server/features.h"

namespace server::clans {
namespace {

constexpr int kMaxListed = 50;
constexpr int kLeaderboardSize = 100;

/// What a list shows of a clan. Anybody may see it.
Json Card(Call& call, const std::string& id) {
  const Json clan = FindClan(call.store, id);
  const std::string owner =
      call.store.Value("SELECT player FROM members WHERE clan = ? AND role = ?", {id, Role::Owner});
  return {{"teamId", id},
          {"teamName", clan["name"]},
          {"desc", clan["notice"]},
          {"curIcon", clan["badge"]},
          {"isPrivate", clan["isPrivate"] != 0},
          {"level", clan["level"]},
          {"exp", clan["energy"]},
          {"curMembers", CountMembers(call.store, id)},
          {"maxMembers", clan["capacity"]},
          {"ownerName", accounts::NameOf(call.store, owner)},
          {"expandTime", clan["expansions"]},
          {"timeStampLastUpgradeFinished", clan["lastFinish"]},
          {"timeStampNextUpgradeBegin", clan["upgradeBegin"]},
          {"timeStampNextUpgradeFinish", clan["upgradeFinish"]},
          {"serverTime", call.world.now}};
}

/// Clans rank by level, then by the energy of their latest upgrade, then by age.
Json RankedCard(Call& call, const std::string& id) {
  // The rank is the number of clans that stand at or above this one. The clan counts itself, so
  // the first place is 1. The rowid is negated because an older clan has the smaller one and must
  // compare as greater: with equal level and energy, rowid 7 gives -7, which beats -9. The
  // separate level test follows from the row comparison and changes no result. This order must
  // agree with the ORDER BY in Ranking, or a clan would show two different ranks.
  Json card = Card(call, id);
  card["rank"] = call.store.Value(R"(
      SELECT count(*) FROM clans AS own, clans AS other WHERE own.id = ? AND other.level >= own.level
      AND (other.level, other.energy, -other.rowid) >= (own.level, own.energy, -own.rowid))",
                                  {id});
  return card;
}

Json Ranking(Call& call) {
  Json cards = Json::array();
  for (const Json& row :
       call.store.Rows("SELECT id FROM clans ORDER BY level DESC, energy DESC, rowid LIMIT ?", {kLeaderboardSize})) {
    cards.push_back(Card(call, row["id"]));
    // The rows arrive in rank order and the card is already in the list, so its size is the rank:
    // 1 for the first card. This saves the counting query of RankedCard.
    cards.back()["rank"] = cards.size();
  }
  return cards;
}

/// The card with the owner, the members and the badges; for a member also with the password.
Json FullRecord(Call& call, const std::string& id) {
  Json record = RankedCard(call, id);
  const auto viewer = FindMember(call.store, call.player);
  // The test compares the viewer's clan, not just whether they have one, so members of other clans
  // do not get the password.
  if (viewer && viewer->clan == id) record["password"] = FindClan(call.store, id)["password"];

  record["iconOwn"] = Json::array();
  for (const Json& row : call.store.Rows("SELECT badge FROM clanBadges WHERE clan = ?", {id})) {
    record["iconOwn"].push_back(row["badge"]);
  }
  Json members = Json::array();
  for (const Json& row : call.store.Rows("SELECT player, role FROM members WHERE clan = ? ORDER BY rowid", {id})) {
    members.push_back(accounts::SummaryOf(call.store, row["player"]));
    // The owner's summary is copied out of the list, so the owner appears both under "owner" and
    // among the members.
    if (row["role"].get<Role>() == Role::Owner) record["owner"] = members.back();
  }
  record["members"] = std::move(members);
  return record;
}

/// A team request gets the names and the people under "teams", and the rest under "clanInfo".
Json TeamReply(Call& call, const std::string& id) {
  // Set before the lookup, so that the reply holds an empty list when there is no such clan.
  call.reply["teams"] = Json::array();
  if (FindClan(call.store, id).is_null()) return {};

  Json record = FullRecord(call, id);
  Json team = {{"members", Json::array()}};
  for (const Json& member : record["members"]) {
    team["members"].push_back({{"id", member["id"]}, {"displayName", member["displayName"]}, {"scriptData", member}});
  }
  // The members must be copied into the team before this, and each key below is likewise copied
  // before it is erased. What is left in the record becomes "clanInfo".
  record.erase("members");
  for (const char* key : {"teamId", "teamName", "owner"}) {
    team[key] = record[key];
    record.erase(key);
  }
  call.reply["teams"].push_back(std::move(team));
  return {{"clanInfo", record}};
}

}  // namespace

Json Mine(Call& call) {
  const auto member = FindMember(call.store, call.player);
  return TeamReply(call, member ? member->clan : "");
}

// The id is raised to upper case before the lookup, so "ab3cd" and "AB3CD" ask for the same clan.
Json Get(Call& call) { return TeamReply(call, platform::ToUpper(call.Text("teamId"))); }

Json List(Call& call) {
  // The game shows one page, so the clans that are easiest to get into come first.
  const Json rows = call.store.Rows(R"(
      SELECT id FROM clans ORDER BY (SELECT count(*) FROM members WHERE clan = id) >= capacity, isPrivate, level,
                                    energy DESC, rowid DESC LIMIT ? OFFSET ?)",
                                    {std::clamp<int64_t>(call.Integer("Limit"), 0, kMaxListed), call.Integer("Skip")});
  Json cards = Json::array();
  for (const Json& row : rows) cards.push_back(Card(call, row["id"]));
  return {{"clans", cards}};
}

Json TopClans(Call& call) { return {{"clans", Ranking(call)}}; }

Json Leaderboard(Call& call) {
  const auto member = FindMember(call.store, call.player);
  // The caller's own clan is ranked separately, because it may stand below the 100 that are
  // listed.
  return {{"entries", Ranking(call)}, {"selfEntry", member ? RankedCard(call, member->clan) : Json::object()}};
}

// Null when no clan has the id; Join, Create and TeamReply test for that.
Json FindClan(Store& store, const std::string& id) { return store.Row("SELECT * FROM clans WHERE id = ?", {id}); }

std::optional<Member> FindMember(Store& store, const std::string& player) {
  const Json row = store.Row("SELECT clan, role FROM members WHERE player = ?", {player});
  if (row.is_null()) return std::nullopt;
  return Member{player, row["clan"], row["role"].get<Role>()};
}

// The request must name the clan the player is in now. A game that still shows a clan the player
// has left is refused, rather than acting on the new one.
Member Caller(Call& call, std::string_view clanField) {
  const auto member = FindMember(call.store, call.player);
  Require(member && member->clan == call.Text(clanField), refusal::kNotInClan);
  return *member;
}

void RequireRight(const Call& call, const Member& member, std::string_view right) {
  Require(call.rules.Holds(member.role, right), refusal::kNoRight);
}

int64_t CountMembers(Store& store, const std::string& clan) {
  return store.Value("SELECT count(*) FROM members WHERE clan = ?", {clan});
}

Json ClanReply(Call& call, const std::string& clan) { return {{"clanInfo", FullRecord(call, clan)}}; }

Json MembershipRecord(Store& store, const std::string& player) {
  // The figures of this upgrade return to zero in BeginUpgrade, while the totals are left alone
  // there. Without a membership the joins give no row, and the reply is an empty teamId.
  const Json record = store.Row(R"(
      SELECT clan AS teamId, name AS teamName, badge AS teamIcon, role, tasks AS curTasks, totalTasks,
             tasks AS tasksCountThisUpgrade, contribution AS contributionThisUpgrade,
             totalContribution AS contributionTotal, nextFreeTask AS timeStampNextFreeTask,
             paidTasks AS countPaidTaskThisUpgrade
      FROM members JOIN clans ON clans.id = clan JOIN players ON players.id = player WHERE player = ?)",
                                {player});
  return record.is_null() ? Json{{"teamId", ""}} : record;
}

}  // namespace server::clans
