#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "online/leaderboard.h"
#include "platform/json_fwd.h"

class PlayerShortInfo;
namespace Duneshire::Guild {
class ChatMessage;
}

/// The game's one door to its backend. It signs in, turns each operation into one request and each reply into a plain
/// result, remembers what the server has said about the account and the save, and posts the server's pushes as events.
///
/// Every operation returns at once and answers its callback exactly once, on the main thread. Unless it says otherwise,
/// it signs in first when it has to, and fails without sending anything when it cannot. A JSON result that is missing
/// is a null value; an error is a key of the texts table, empty on success. Only a `Done` may be left empty.
class API {
 public:
  API() = delete;

  using Done = std::function<void(bool success)>;
  using DoneWithError = std::function<void(bool success, const std::string& error)>;
  using DoneWithJson = std::function<void(bool success, const Json& json)>;
  using DoneWithClan = std::function<void(bool success, const Json& clan, const std::string& error)>;
  using DoneWithInvites = std::function<void(const Json& record, const std::string& error)>;
  /// `entries` is an array.
  using DoneWithRanking = std::function<void(bool success, const Json& entries, const Json& ownEntry)>;
  using DoneWithChat = std::function<void(bool success, std::vector<Duneshire::Guild::ChatMessage> messages)>;

  // The account.

  /// Whether the socket is up, signed in or not.
  static bool Connected();
  /// Whether accounts are kept with this data folder alone, by the backend that the game runs by itself; on a hosted
  /// server an account goes to any device that connects to it.
  static bool AccountsStayInThisFolder();
  /// Empty before the first sign-in.
  static const std::string& UserId();
  /// The last six characters of the user id.
  static std::string UserShortId();
  static const std::string& UserDisplayName();
  static const std::string& Country();
  /// The flag that the player chose, or else their country.
  static const std::string& NationalFlag();

  /// The stored credentials; the password and the token are kept in the secure store. A player has an account when
  /// the user name is not empty.
  static const std::string& UserName();
  static const std::string& Password();
  static const std::string& FBAccessToken();
  static const std::string& FBID();
  static void SetUserName(const std::string& userName);
  static void SetPassword(const std::string& password);
  static void SetFBAccessToken(const std::string& accessToken);
  static void SetFBID(const std::string& id);

  /// Signs in with the stored user name, else the stored social token, else the device. Only one of them is tried.
  static void Authenticate(Done done);
  /// Answers true at once when signed in, and otherwise calls `Authenticate`.
  static void HaveAuthenticated(Done done);
  /// From now on, whenever the socket comes up before anyone has signed in in this run, signs in with `Authenticate`,
  /// as the backend client signs in again by itself after it has: a first sign-in that failed is tried again with the
  /// socket's back-off, and its effects come as those of any sign-in. A switch being made decides its own sign-in.
  static void KeepSigningInUntilSignedIn();
  /// Calls `then` once the game knows who it is signed in as in this run, or that it can't sign in now: at once when
  /// someone has signed in or the socket is down, and otherwise when the sign-ins of `Authenticate` on their way have
  /// been answered, one being made if none is. A login or a bind that the player starts before the first sign-in has
  /// landed goes on from there, as it would have had that sign-in landed before.
  static void AfterFirstSignIn(std::function<void()> then);
  static void DeviceAuthentication(Done done);
  /// Stores the credentials when they are accepted. The stored ones are forgotten only when they are the ones rejected.
  /// A failure's error is `Config::ErrorInfo_NoNetwork` when the server was not reached, as after a time-out.
  static void AuthorizePlayer(const std::string& userName, const std::string& password, DoneWithError done);
  /// With `isNew` it switches to the token's player; without, it links the token to the present one. Its error is as
  /// `AuthorizePlayer`'s.
  static void FacebookAuthentication(const std::string& accessToken, bool isNew, DoneWithError done);
  /// Forgets the account and signs out, so that the next sign-in makes a new player.
  static void ResetData();

  static void GetAccountDetail(std::function<void(bool success, bool tester, bool haveInviteFriendReward)> done);
  static void ChangeDisplayName(const std::string& nationalFlag, const std::string& displayName, Done done);
  /// Gives the present player a user name and a password. Its error is as `AuthorizePlayer`'s.
  static void BindAccount(const std::string& userName, const std::string& password, DoneWithError done);

  // The server's pushes.

  /// Starts posting the server's pushes as events.
  static void OnMessage();
  /// Tells the server that the mail posted so far is safe. Call it with each save, in the save's transaction. It does
  /// nothing while a switch is under way or the game is not the signed-in player's: the server keeps the mail then.
  static void AcknowledgeSavedMail();
  /// Forgets that a save holds these mails, whose gifts went with a game given up before they reached the copy: the
  /// server hands them out again.
  static void ForgetMailReceipts(const std::vector<int64_t>& mailIds);
  /// A switch to another player's game is under way from `BeginSwitch` until `EndSwitch`. `BeginSwitch` records on the
  /// device whose game it is leaving; the record outlives the run, and only a switch so recorded may replace the game.
  static void BeginSwitch();
  static void EndSwitch();
  static bool Switching();
  /// Whether the switch is being made in this run, rather than waiting to be finished.
  static bool SwitchUnderWay();
  /// Says that a switch whose sign-in was accepted cannot bring the new player's game now. Its record stays, and it is
  /// finished as soon as that can be done.
  static void PostponeSwitch();
  /// The player whom the recorded switch has signed in as, and whose game it is to bring; empty until its sign-in is
  /// accepted, and when there is no switch.
  static std::string SwitchTarget();
  /// Once the signed-in player's game is loaded: posts the mail that came for them while the game was another's, and
  /// forgets what came for the player who left and no save acknowledged, which the server keeps for them.
  static void ReleaseHeldMail();
  /// Calls `done` whenever the socket comes up or goes down. It replaces an earlier callback.
  static void OnGSAvailable(std::function<void(bool available)> done);

  // The saved game.

  /// The version of the server's copy, which is the time of its last write in milliseconds; 0 when there is none, and
  /// below 0 while the server has told no version that it makes.
  static int64_t ServerDataVer();
  /// Whether the copy is known to hold a write that the local game does not descend from: by its version, or by the
  /// server's refusal of a write for another device's.
  static bool CopyIsNewer();
  /// These describe the server's copy, and are "--" until it has said.
  static const std::string& ServerMaxPlanetId();
  static const std::string& ServerCurHC();

  /// Says that the local game does not descend from the server's copy, not even from one that it uploaded itself.
  static void DisownServerCopy();

  /// The player whose game the device holds: the first to sign in with it, or the one whose copy replaced it. Empty
  /// until someone has signed in.
  static std::string GameOwner();
  /// Whether someone is signed in and the local game is theirs. Only then is it uploaded, its mail acknowledged and
  /// its score sent.
  static bool PlaysOwnGame();
  /// Makes the local game the signed-in player's, descended from that version of their copy. Call it in the
  /// transaction that stores their game.
  static void TakeOverGame(int64_t version);
  /// Says that the local game has been replaced: none of the players whose game it was before had this one.
  static void ForgetFormerPlayers();
  /// Whether the local game has been `playerId`'s before, under another player who signed in on the device without a
  /// switch: a game kept through a lost sign-in key. Such a player's sign-in does not replace the game.
  static bool WasGameOf(const std::string& playerId);

  /// Brings the signed-in player's copy, and takes in what the server says of it. The game descends from the copy only
  /// once it holds it: `done` raises the local version, in the transaction that takes the copy in.
  static void DownloadPrivateData(DoneWithJson done);

  // Scores and other players.

  /// Humans brought home that the server has not confirmed yet.
  static double HistoyHuman();
  static void SetHistoyHuman(double human);
  /// Adds this run's humans to the pending score and sends all of it. `human` is the server's sum for the week.
  static void Prestige(std::function<void(bool success, double human)> done);
  /// Sends the pending score, if there is one, and the scores that wait for the signed-in player.
  static void TrySyncLBOfflineScore2Server();
  /// The local game goes on as another player's: its pending score, which `playerId` earned, waits on the device until
  /// they sign in here, and counts for nobody else.
  static void KeepPendingScoreFor(const std::string& playerId);
  /// Sends the scores that wait for the signed-in player, without signing in.
  static void SendScoresWaitingForPlayer();
  /// Has a score section, such as one that another device left in the cloud copy, wait on the device for `playerId`
  /// under its own key, so that the server counts it once however often it is sent. A key that waits already stays.
  static void KeepScoreFor(const Json& score, const std::string& playerId);
  /// The pending score and its key, as a section of the cloud copy; null when there is none. A score without a key is
  /// given one first.
  static Json PendingScore();
  /// Replaces the pending score with such a section; null clears it.
  static void SetPendingScore(const Json& section);

  /// Each entry has the texts "userId", "rank", "country", "name" and "score". The server decides how many there are.
  static void GetLeaderboard(Leaderboard leaderboard, int count, DoneWithRanking done);
  /// The same, with at most `count` entries.
  static void GetNormalLeaderboard(Leaderboard leaderboard, int count, DoneWithRanking done);
  static void GetPlayerShortInfo(const std::string& playerId,
                                 std::function<void(bool success, const PlayerShortInfo* info)> done);

  static void SocialGetInviteInfo(DoneWithInvites done);
  static void SocialAcceptInvite(const std::string& inviteCode, DoneWithInvites done);
  static void SocialGetInviteReward(const std::string& playerId, bool inviterIsSelf, DoneWithInvites done);

  // The clock, the device and reports.

  /// Milliseconds since 1970 as of the last `SyncTime`; 0 before it.
  static int64_t ServerTime();
  static void SyncTime(Done done);
  /// Offers the running version and answers the one with which the account began.
  static void SyncInitAppVersion(std::function<void(bool success, const std::string& version)> done);

  /// Does not sign in.
  static void PushRegister(const std::string& pushId);
  static void RemovePushRegister(Done done);

  /// Reports do not sign in. They wait on disk until they can be delivered.
  static void UploadLog(const std::string& shortCode, const Json& log, Done done);
  static void UploadNormalLog(const Json& log, Done done);
  static void UploadEmailLog(const Json& log, Done done);
  static void UploadSyncTimeLog(const Json& log, Done done);
  /// Sends `log`, which may be null, with the field "action" added.
  static void UploadLogByAction(const std::string& action, const Json& log, Done done);
  static void UploadDeviceInfo(Done done);
  /// Exceptions stay on the device: this sends nothing and never answers.
  static void UploadExceptionLog(const Json& log, Done done);

  static void LogResponseFailed(std::string_view label, std::string_view errors);

  // Clans. None of these changes anything locally; `ClanSystem` does that.

  static void ClanCreateRequest(const std::string& name, const std::string& desc, int icon, bool isPrivate,
                                const std::string& password, DoneWithClan done);
  static void ClanUpdateRequest(const std::string& teamId, const std::string& name, const std::string& desc, int icon,
                                bool isPrivate, const std::string& password, DoneWithClan done);
  static void ClanJoinRequest(const std::string& ownerId, const std::string& clanId, const std::string& password,
                              DoneWithClan done);
  static void ClanLeaveRequest(const std::string& clanId, Done done);
  static void ClanDropRequest(const std::string& clanId, DoneWithJson done);

  static void ClanTransferOwner(const std::string& clanId, const std::string& newOwnerId, DoneWithError done);
  static void ClanKickOutRequest(const std::string& clanId, const std::string& playerId, DoneWithError done);
  static void ClanChangeMemberRole(const std::string& clanId, const std::string& playerId, int role,
                                   DoneWithError done);
  static void ClanExpandMaxMembers(const std::string& clanId, int guildCapacityId, DoneWithError done);
  static void ClanStartTask(const std::string& clanId, int64_t paidTimes, int64_t consumeHC, DoneWithError done);
  static void ClanCompleteTask(const std::string& clanId, int clickTimes, DoneWithError done);

  /// Succeeds with a null clan when the player is in none.
  static void ClanGetSelf(DoneWithClan done);
  /// Succeeds with a null clan when there is none of that id.
  static void ClanGetInfoByClanId(const std::string& clanId, DoneWithJson done);
  /// These two answer an array of clans.
  static void ClanListRequest(int skip, int limit, DoneWithJson done);
  static void ClanLeaderboard(DoneWithJson done);
  /// The ranked clans and the player's own.
  static void GetClanLeaderboard(DoneWithRanking done);

  static void ClanSendChatMessage(const std::string& clanId, const std::string& msg, Done done);
  static void ClanRecentChatMessages(DoneWithChat done);
};
