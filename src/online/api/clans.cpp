// The clan requests.

#include <utility>

#include "clan/chat/chat_message.h"
#include "data/config.h"
#include "online/api.h"
#include "online/api/request.h"
#include "online/api/session.h"
#include "platform/json.h"

namespace json = platform::json;
using online::Reply;
using online::ReplyHandler;
using online::Request;

namespace {

// Sends the clan operations and turns their replies into the callbacks' plain results, keeping no
// state of its own. Membership, lookup and chat lines go out as team requests, and the rest as
// script events made by `Request::Event`. The `Report...` functions wrap a callback in a reply
// handler: `ReportClan` reads a clan that the script returns whole, while `ReportTeam` has
// `AssembleClan` build one from the script's part and the team's record. What counts as success
// differs between them, so the choice of handler matters when a request is added.
constexpr const char* kTeamType = "Clan";

// The server's keys are not uniform: team requests say "teamId", most events "ClanId", and the
// update and capacity events "TeamId". Keep each as it is.
Request TeamRequest(std::string_view kind, const std::string& clanId) {
  return Request(kind, {{"teamId", clanId}, {"teamType", kTeamType}});
}

/// Some requests can be refused through the script data as well.
bool Accepted(const Reply& reply) { return reply.Succeeded() && !json::Has(reply.Data(), "error"); }
// For replies whose result lies in the script data: without an object there, there is nothing to
// hand on.
bool AcceptedWithData(const Reply& reply) { return Accepted(reply) && reply.Data().is_object(); }

// Calls `done` without testing it, so it must not be empty; the same goes for the other
// `Report...` functions here.
ReplyHandler ReportError(API::DoneWithError done) {
  return [done = std::move(done)](const Reply& reply) { done(reply.Succeeded(), reply.ErrorKey()); };
}

ReplyHandler ReportClan(API::DoneWithClan done) {
  return [done = std::move(done)](const Reply& reply) {
    // A success promises a clan object. A reply that succeeded without one is answered as a
    // failure with the no-network text, so callers need not test for null.
    if (!reply.Succeeded()) return done(false, nullptr, reply.ErrorKey());
    const Json& clan = json::Member(reply.Data(), "clanInfo");
    if (!clan.is_object()) return done(false, nullptr, Config::ErrorInfo_NoNetwork);
    done(true, clan, "");
  };
}

ReplyHandler ReportClanList(API::DoneWithJson done) {
  return [done = std::move(done)](const Reply& reply) {
    // This callback has no room for an error text, so a refusal and a reply without data look the
    // same to the caller.
    if (!AcceptedWithData(reply)) return done(false, nullptr);
    done(true, json::Member(reply.Data(), "clans"));
  };
}

/// Joins what the clan logic knows with the team's own record.
Json AssembleClan(Json clan, const Json& team) {
  // `clan` is a copy, so the reply stays untouched. Where both sources have one of these fields,
  // the team's record wins.
  clan["teamId"] = json::GetString(team, "teamId");
  clan["teamName"] = json::GetString(team, "teamName");
  clan["owner"] = json::Member(team, "owner");
  Json members = Json::array();
  for (const Json& record : json::GetArray(team, "members")) {
    Json member = json::Member(record, "scriptData");
    // A member without script data is left out: of three records, one lacking it, two reach the
    // list. The list can thus be shorter than the team's.
    if (!member.is_object()) continue;
    // Set after the script data was copied, so the record's id and name replace any that the data
    // held.
    member["id"] = json::GetString(record, "id");
    member["displayName"] = json::GetString(record, "displayName");
    members.push_back(std::move(member));
  }
  clan["members"] = std::move(members);
  return clan;
}

// Has three outcomes: an error, success with a null clan when there is no team, and success with
// the assembled clan.
ReplyHandler ReportTeam(API::DoneWithClan done) {
  return [done = std::move(done)](const Reply& reply) {
    if (!reply.Succeeded()) return done(false, nullptr, reply.ErrorKey(Config::ErrorInfo_ServerError));
    const Json& teams = json::AsArray(reply.Field("teams"));
    // Has to come before the test of "clanInfo", or a player in no clan could get an error. It
    // also guards `back()` below, which needs a non-empty array.
    if (teams.empty()) return done(true, nullptr, "");
    const Json& clanInfo = json::Member(reply.Data(), "clanInfo");
    if (!clanInfo.is_object()) return done(false, nullptr, Config::ErrorInfo_NoNetwork);
    // Should several teams come, the last one counts.
    done(true, AssembleClan(clanInfo, teams.back()), "");
  };
}

Json ClanSettings(const std::string& name, const std::string& desc, int icon, bool isPrivate,
                  const std::string& password) {
  // The privacy flag travels as the number 1 or 0, not as a JSON boolean.
  return {{"Name", name}, {"Desc", desc}, {"Icon", icon}, {"IsPrivate", isPrivate ? 1 : 0}, {"Password", password}};
}

}  // namespace

void API::ClanCreateRequest(const std::string& name, const std::string& desc, int icon, bool isPrivate,
                            const std::string& password, DoneWithClan done) {
  Request::Event("ClanCreateRequest", ClanSettings(name, desc, icon, isPrivate, password))
      .Send(ReportClan(std::move(done)));
}

void API::ClanUpdateRequest(const std::string& teamId, const std::string& name, const std::string& desc, int icon,
                            bool isPrivate, const std::string& password, DoneWithClan done) {
  Json attributes = {{"TeamId", teamId}};
  // Adds the five settings beside "TeamId". None of them has that key, so the id survives the
  // merge.
  attributes.update(ClanSettings(name, desc, icon, isPrivate, password));
  Request::Event("ClanUpdateRequest", std::move(attributes)).Send(ReportClan(std::move(done)));
}

void API::ClanJoinRequest(const std::string& ownerId, const std::string& clanId, const std::string& password,
                          DoneWithClan done) {
  Request::Event("ClanJoinRequest", {{"OwnerId", ownerId}, {"ClanId", clanId}, {"Password", password}})
      .Send(ReportClan(std::move(done)));
}

void API::ClanLeaveRequest(const std::string& clanId, Done done) {
  // A leave can be refused inside a reply that otherwise succeeded, hence `Accepted` and not
  // `Succeeded` alone.
  TeamRequest("team.leave", clanId).Send([done](const Reply& reply) { online::Answer(done, Accepted(reply)); });
}

void API::ClanDropRequest(const std::string& clanId, DoneWithJson done) {
  Request::Event("ClanDropRequest", {{"ClanId", clanId}}).Send([done](const Reply& reply) {
    // The JSON is null even on success; the flag is the whole answer.
    done(Accepted(reply), nullptr);
  });
}

void API::ClanTransferOwner(const std::string& clanId, const std::string& newOwnerId, DoneWithError done) {
  Request::Event("ClanTransferOwner", {{"ClanId", clanId}, {"NewOwnerId", newOwnerId}})
      .Send(ReportError(std::move(done)));
}

void API::ClanKickOutRequest(const std::string& clanId, const std::string& playerId, DoneWithError done) {
  Request::Event("ClanKickOutRequest", {{"ClanId", clanId}, {"PlayerId", playerId}}).Send(ReportError(std::move(done)));
}

void API::ClanChangeMemberRole(const std::string& clanId, const std::string& playerId, int role, DoneWithError done) {
  Request::Event("ClanChangeMemberRole", {{"ClanId", clanId}, {"PlayerId", playerId}, {"Role", role}})
      .Send(ReportError(std::move(done)));
}

void API::ClanExpandMaxMembers(const std::string& clanId, int guildCapacityId, DoneWithError done) {
  Request::Event("ClanExpandMaxMembers", {{"TeamId", clanId}, {"CapacityId", guildCapacityId}})
      .Send(ReportError(std::move(done)));
}

void API::ClanStartTask(const std::string& clanId, int64_t paidTimes, int64_t consumeHC, DoneWithError done) {
  Request::Event("ClanStartTask",
                 {{"ClanId", clanId}, {"PaidTimes", paidTimes}, {"ConsumeHC", consumeHC}, {"NeedCheck", 1}})
      .Send(ReportError(std::move(done)));
}

void API::ClanCompleteTask(const std::string& clanId, int clickTimes, DoneWithError done) {
  Request::Event("ClanCompleteTask", {{"ClanId", clanId}, {"ClickTimes", clickTimes}})
      .Send(ReportError(std::move(done)));
}

void API::ClanGetSelf(DoneWithClan done) {
  // Asks by type and without an id, and the types go as an array, unlike the single "teamType" of
  // `TeamRequest`.
  Request("team.mine", {{"teamTypes", Json::array({kTeamType})}}).Send(ReportTeam(std::move(done)));
}

void API::ClanGetInfoByClanId(const std::string& clanId, DoneWithJson done) {
  // Drops the error text, for which `done` has no parameter. An answer of true with null means
  // that no such clan was found, so test both.
  TeamRequest("team.get", clanId).Send(ReportTeam([done](bool success, const Json& clan, const std::string&) {
    done(success, clan);
  }));
}

void API::ClanListRequest(int skip, int limit, DoneWithJson done) {
  Request::Event("ClanListRequest", {{"Skip", skip}, {"Limit", limit}}).Send(ReportClanList(std::move(done)));
}

void API::ClanLeaderboard(DoneWithJson done) {
  Request::Event("ClanLeaderboard").Send(ReportClanList(std::move(done)));
}

void API::GetClanLeaderboard(DoneWithRanking done) {
  Request::Event("ClanLeaderboard_V2").Send([done](const Reply& reply) {
    // On failure `entries` is null and not an empty array, so look at the flag first.
    if (!AcceptedWithData(reply)) return done(false, nullptr, nullptr);
    done(true, json::GetArray(reply.Data(), "entries"), json::Member(reply.Data(), "selfEntry"));
  });
}

void API::ClanSendChatMessage(const std::string& clanId, const std::string& msg, Done done) {
  // The text joins the team's id and type in the same request.
  TeamRequest("team.chat", clanId).With("message", msg).Send(online::ReportSuccess(std::move(done)));
}

void API::ClanRecentChatMessages(DoneWithChat done) {
  Request::Event("ClanRecentChatMessages").Send([done](const Reply& reply) {
    std::vector<Duneshire::Guild::ChatMessage> messages;
    for (const Json& line : json::GetArray(reply.Data(), "messages")) {
      messages.push_back(online::ReadChatMessage(json::GetString(line, "id"), line, line));
    }
    // Success hangs on the key "messages" being there. An empty list answers true with no
    // messages, while a reply without the key answers false, also with none.
    done(json::Has(reply.Data(), "messages"), std::move(messages));
  });
}
