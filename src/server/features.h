#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/call.h"

// What each feature file offers: the handlers that routes.cpp lists, and what other features need of it.
namespace server {

/// The handler of a request, by its kind and, for an event, its code. Refuses what there is none for, and everything
/// but a sign-in until there has been one.
Json Route(Call& call);

namespace accounts {
Json SignInByDevice(Call& call);
Json SignInByPassword(Call& call);
Json SignInBySocialNetwork(Call& call);
Json Change(Call& call);
Json Details(Call& call);
Json Summary(Call& call);
Json SyncTime(Call& call);
Json SyncFirstAppVersion(Call& call);
Json RegisterPush(Call& call);
Json RemovePush(Call& call);

/// What anybody may know of a player, with their membership of a clan. Null when there is no such player.
Json SummaryOf(Store& store, const std::string& player);
/// The display name or, without one, the end of the id.
std::string NameOf(Store& store, const std::string& player);
}  // namespace accounts

namespace saves {
Json UploadSection(Call& call);
Json UploadAll(Call& call);
Json Download(Call& call);

/// The "SyncDataVer" push.
Json VersionMessage(Store& store, const std::string& player);
/// By the server's copy of the player's game.
int64_t FurthestPlanet(Store& store, const std::string& player);
}  // namespace saves

namespace leaderboards {
Json AddScore(Call& call);
Json ThisWeek(Call& call);
Json LastWeek(Call& call);
Json Total(Call& call);
Json ByName(Call& call);

inline constexpr int64_t kTotalBoard = -1;
double ScoreOf(Store& store, int64_t board, const std::string& player);
/// Mails the rewards of every week that has ended and has not been rewarded.
void RewardEndedWeeks(World& world);
}  // namespace leaderboards

namespace mail {
Json Acknowledge(Call& call);
/// Forgets the player's mail of the ids that a write of their copy names under "ackMail", in the write's own step: the
/// copy then holds what the mail gave, and nothing hands it out again.
void AcknowledgeWithWrite(Call& call);

/// What a mail that does not fit `platform::MailFits` is refused with.
inline constexpr const char* kTooLong =
    "The mail must be one JSON object of at most 32 KB, with at most 64 attachments.";
/// Keeps `mail` for the player, with an id and the time filled in, and gives its push. Throws std::runtime_error with
/// `kTooLong` when the mail as kept would not fit `platform::MailFits`, and keeps nothing then.
Json Leave(Store& store, const std::string& player, Json mail, int64_t now);
/// The pushes of all the mail that the player has not acknowledged.
std::vector<Json> Waiting(Store& store, const std::string& player);
}  // namespace mail

namespace invites {
Json Record(Call& call);
Json Accept(Call& call);
Json ClaimReward(Call& call);

bool HasReward(Store& store, const std::string& player);
}  // namespace invites

namespace reports {
Json AddLog(Call& call);
Json AddDeviceInfo(Call& call);

/// Keeps a web form: feedback, or a tester's journal.
void AddForm(World& world, const std::string& kind, const Json& fields);
}  // namespace reports

}  // namespace server
