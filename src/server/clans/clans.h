#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/call.h"

namespace server::clans {

struct Member {
  std::string player;
  std::string clan;
  Role role;
};

// records.cpp: finding clans and members, and how the game is told about them.
Json Mine(Call& call);
Json Get(Call& call);
Json List(Call& call);
Json TopClans(Call& call);
Json Leaderboard(Call& call);

/// The clan's row, or null.
Json FindClan(Store& store, const std::string& id);
std::optional<Member> FindMember(Store& store, const std::string& player);
/// The caller's membership. Refuses unless it is of the clan that the field `clanField` names.
Member Caller(Call& call, std::string_view clanField);
void RequireRight(const Call& call, const Member& member, std::string_view right);
int64_t CountMembers(Store& store, const std::string& clan);
/// The script data that answers a member: the whole clan, with its members and its password.
Json ClanReply(Call& call, const std::string& clan);
/// The "clan" part of a player's summary.
Json MembershipRecord(Store& store, const std::string& player);

// settings.cpp: founding, editing and ending a clan.
Json Create(Call& call);
Json Update(Call& call);
Json Expand(Call& call);
Json Dissolve(Call& call);

// members.cpp: coming, going and roles.
Json Join(Call& call);
Json Leave(Call& call);
Json Kick(Call& call);
Json ChangeRole(Call& call);
Json HandOver(Call& call);

/// Refuses a caller who is in a clan, or who has not reached `planet`.
void RequireMayEnter(Call& call, int planet);
void AddMember(Call& call, const std::string& clan, Role role);

// chat.cpp: the members' lines, and the guild events among them.
Json Say(Call& call);
Json ChatHistory(Call& call);

/// Something that happened in a clan, as its chat tells it.
struct GuildEvent {
  std::string_view type;
  /// Who caused it; empty for the clan's own clock.
  std::string actor;
  /// Whom it is about, by name.
  std::string subject;
  int64_t number = 0;
};
void Announce(World& world, const std::string& clan, const GuildEvent& event);
/// Tells the members' games to fetch the clan again.
void AnnounceChange(World& world, const std::string& clan);

// upgrades.cpp: the station's cycle of upgrade and rest, and the tasks that feed it.
Json StartTask(Call& call);
Json CompleteTask(Call& call);

void BeginUpgrade(World& world, const std::string& clan, int64_t begin);
/// Ends every upgrade and every rest whose time is up.
void SettleUpgrades(World& world);

}  // namespace server::clans
