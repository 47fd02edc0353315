/*
 * Lets players join, leave and run a clan, whose membership and roles are rows of the members
 * table. The handlers check first, then write and announce. Require leaves the handler when its
 * condition fails, so the lines below it may rely on that condition. RequireMayEnter and AddMember
 * also serve the founding of a clan, where the caller enters as Owner.
 */
#include "server/clans/clans.h"
#include "server/features.h"

namespace server::clans {
namespace {

/// The member of `actor`'s clan whom the field names. Nothing can be done to the owner.
Member Target(Call& call, const Member& actor, std::string_view field) {
  const auto target = FindMember(call.store, call.Text(field));
  Require(target && target->clan == actor.clan, refusal::kNotAMember);
  // This also keeps owners from naming themselves, for example as their own heir in HandOver.
  Require(target->role != Role::Owner, refusal::kNoRight);
  return *target;
}

// The event pairs the caller's id with the name and role of `member`, who is somebody else after a
// kick or a role change. The clan comes from the argument, so this still works once the member's
// row is gone.
void AnnounceAbout(Call& call, std::string_view type, const Member& member) {
  Announce(call.world, member.clan,
           {type, call.player, accounts::NameOf(call.store, member.player), static_cast<int>(member.role)});
}

void SetRole(Store& store, const std::string& player, Role role) {
  store.Run("UPDATE members SET role = ? WHERE player = ?", {role, player});
}

void Remove(Store& store, const Member& member) { store.Run("DELETE FROM members WHERE player = ?", {member.player}); }

/// Device accounts cost nothing, so a clan's own count is what bounds the guesses at its password. Only wrong
/// passwords count against the clan, so that members who join together do not hold one another up.
void RequirePassword(Call& call, const std::string& id, const Json& clan) {
  Throttle& byPlayer = call.world.clanPasswords;
  Throttle& byClan = call.world.clanPasswordsByClan;
  const int64_t now = call.world.now;
  // The clan's throttle is asked first, and its refusal skips Attempt, so a player spends no
  // attempt on a clan that takes no guesses.
  Require(!byClan.Refuses(id, now) && byPlayer.Attempt(call.player, now), refusal::kThrottled);
  const bool right = SameSecret(call.Text("Password"), json::GetString(clan, "password"));
  // Noted before Require, which would otherwise leave the function with the wrong guess uncounted.
  if (!right) byClan.Failed(id, now);
  Require(right, refusal::kClanPassword);
  byPlayer.Succeeded(call.player);
}

}  // namespace

void RequireMayEnter(Call& call, int planet) {
  Require(!FindMember(call.store, call.player), refusal::kAlreadyInClan);
  Require(saves::FurthestPlanet(call.store, call.player) >= planet, refusal::kPlanetLimit);
}

void AddMember(Call& call, const std::string& clan, Role role) {
  call.store.Run("INSERT INTO members (player, clan, role) VALUES (?, ?, ?)", {call.player, clan, role});
}

Json Join(Call& call) {
  const std::string id = call.Text("ClanId");
  const Json clan = FindClan(call.store, id);
  Require(!clan.is_null(), refusal::kNoSuchClan);
  RequireMayEnter(call, call.rules.PlanetNeededToJoin(clan["level"]));
  Require(CountMembers(call.store, id) < clan["capacity"].get<int64_t>(), refusal::kClanFull);
  // The password comes last, so a full clan or the planet limit turns a player away without
  // costing an attempt.
  if (clan["isPrivate"] != 0) RequirePassword(call, id, clan);

  AddMember(call, id, Role::Member);
  AnnounceAbout(call, "JOIN", {call.player, id, Role::Member});
  return ClanReply(call, id);
}

Json Leave(Call& call) {
  const Member member = Caller(call, "teamId");
  Require(member.role != Role::Owner, refusal::kOwnerMustStay);
  Remove(call.store, member);
  AnnounceAbout(call, "LEAVE", member);
  call.reply["teams"] = Json::array();
  return {};
}

Json Kick(Call& call) {
  const Member actor = Caller(call, "ClanId");
  const Member target = Target(call, actor, "PlayerId");
  RequireRight(call, actor, target.role == Role::Elder ? "KICK_ELDER" : "KICK_MEMBER");
  Remove(call.store, target);
  call.world.sessions.PushToPlayer(target.player, ScriptMessage("ClanKickedOut", {{"teamId", target.clan}}));
  AnnounceAbout(call, "KICKOUT", target);
  return {};
}

Json ChangeRole(Call& call) {
  const Member actor = Caller(call, "ClanId");
  Member target = Target(call, actor, "PlayerId");
  RequireRight(call, actor, target.role == Role::Elder ? "CHANGE_ELDER" : "CHANGE_MEMBER");
  // An unreadable role becomes -1, which the next check refuses just as it refuses Owner.
  const auto role = static_cast<Role>(json::AsInt(call.Field("Role"), -1));
  Require(role == Role::Member || role == Role::Elder, refusal::kBadRequest);
  if (role == target.role) return {};

  // The copy is updated as well as the row, because the announcement takes the role from it.
  target.role = role;
  SetRole(call.store, target.player, role);
  AnnounceAbout(call, role == Role::Elder ? "PROMOTE" : "DEMOTE", target);
  return {};
}

Json HandOver(Call& call) {
  const Member owner = Caller(call, "ClanId");
  Require(owner.role == Role::Owner, refusal::kNoRight);
  Member heir = Target(call, owner, "NewOwnerId");
  heir.role = Role::Owner;
  SetRole(call.store, heir.player, Role::Owner);
  // The former owner becomes a plain member, so the two writes together leave the clan with one
  // owner.
  SetRole(call.store, owner.player, Role::Member);
  AnnounceAbout(call, "PROMOTE", heir);
  return {};
}

}  // namespace server::clans
