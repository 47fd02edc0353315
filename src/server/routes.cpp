/*
 * Finds the one function that answers a request by looking up names in two tables. Route chooses
 * by the request's kind, and the kind "event" leads on to RouteEvent, which chooses by code. Both
 * end in Dispatch, and a refusal thrown on the way is not caught here but reaches the caller of
 * Route.
 */
#include <map>

#include "server/clans/clans.h"
#include "server/features.h"

namespace server {
namespace {

using Routes = std::map<std::string_view, Json (*)(Call&)>;

Json Dispatch(const Routes& routes, const std::string& name, Call& call) {
  const auto found = routes.find(name);
  Require(found != routes.end(), refusal::kBadRequest);
  return found->second(call);
}

Json RouteEvent(Call& call) {
  // Built at the first call and kept. The keys are views, so they must be literals or other text
  // that outlives the table. Codes that share a function, such as the three for AddLog, stay
  // distinct because the report's row stores the code.
  static const Routes kEvents = {
      {"SyncTime", accounts::SyncTime},
      {"SyncInitAppVersion", accounts::SyncFirstAppVersion},
      {"GetPlayerShortInfo", accounts::Summary},
      {"RemovePushRegistration", accounts::RemovePush},
      {"UploadData", saves::UploadSection},
      {"UploadData_v2", saves::UploadAll},
      {"DownloadData", saves::Download},
      {"Prestige", leaderboards::AddScore},
      {"ThisWeekLeaderboard", leaderboards::ThisWeek},
      {"LastWeekLeaderboard", leaderboards::LastWeek},
      {"LeaderboardTotal", leaderboards::Total},
      {"Social_InviteInfo", invites::Record},
      {"Social_AcceptInvite", invites::Accept},
      {"Social_InviteReward", invites::ClaimReward},
      {"UploadLog", reports::AddLog},
      {"UploadEmailLog", reports::AddLog},
      {"UploadSyncTimeLog", reports::AddLog},
      {"UploadDeviceInfo", reports::AddDeviceInfo},
      {"ClanCreateRequest", clans::Create},
      {"ClanUpdateRequest", clans::Update},
      {"ClanExpandMaxMembers", clans::Expand},
      {"ClanDropRequest", clans::Dissolve},
      {"ClanJoinRequest", clans::Join},
      {"ClanKickOutRequest", clans::Kick},
      {"ClanChangeMemberRole", clans::ChangeRole},
      {"ClanTransferOwner", clans::HandOver},
      {"ClanListRequest", clans::List},
      {"ClanLeaderboard", clans::TopClans},
      {"ClanLeaderboard_V2", clans::Leaderboard},
      {"ClanRecentChatMessages", clans::ChatHistory},
      {"ClanStartTask", clans::StartTask},
      {"ClanCompleteTask", clans::CompleteTask},
  };
  return Dispatch(kEvents, json::GetString(call.request, "code"), call);
}

}  // namespace

Json Route(Call& call) {
  static const Routes kKinds = {
      {"auth.device", accounts::SignInByDevice},
      {"auth.password", accounts::SignInByPassword},
      {"auth.social", accounts::SignInBySocialNetwork},
      {"user.change", accounts::Change},
      {"user.details", accounts::Details},
      {"event", RouteEvent},
      {"leaderboard", leaderboards::ByName},
      {"push.register", accounts::RegisterPush},
      {"mail.ack", mail::Acknowledge},
      {"team.mine", clans::Mine},
      {"team.get", clans::Get},
      {"team.leave", clans::Leave},
      {"team.chat", clans::Say},
  };
  const std::string kind = json::GetString(call.request, "kind");
  // Comes before the lookup, so without a sign-in even an unknown kind is refused as not signed
  // in. The other functions, events included, can therefore count on a player being set. A new
  // kind whose name starts with "auth." is open to callers who have not signed in.
  Require(!call.player.empty() || kind.starts_with("auth."), refusal::kNotSignedIn);
  return Dispatch(kKinds, kind, call);
}

}  // namespace server
