#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace Duneshire::Guild {
class ChatMessage;
}

/// What the source files of `API` share.
namespace online {

/// The session's version of the copy while the server has told none that it makes.
inline constexpr int64_t kUnknownVersion = -1;

/// What `API` remembers for the length of a run.
struct Session {
  // Copies of the stored credentials, read on first use.
  std::string _userName;
  std::string _password;
  std::string _fbAccessToken;
  std::string _fbID;

  std::string _displayName;
  std::string _country;
  std::string _nationalFlag;

  /// The version of the signed-in player's copy as the server last told it, or `kUnknownVersion` when what it told
  /// is no version that it makes.
  int64_t _serverDataVer = 0;
  /// Set when the server refused a write because the copy holds another device's write, whatever version it told;
  /// until a reply to a download or a write tells a version that the server makes, or one of the game's writes lands.
  bool _copyOvertaken = false;
  int64_t _serverTime = 0;
  std::string _serverMaxPlanetId = "--";
  std::string _serverCurHC = "--";

  /// A receipt for each mail that has been posted since the last save.
  Json unsavedMail = Json::array();
  /// The mail that came for a player whose game this is not, as receipts with the mail under "email". It waits for
  /// their game to be loaded; the server keeps it meanwhile, since no save holds it.
  Json heldMail = Json::array();
  /// From the moment the present player's game is sent away until another player's game replaces it, or the switch
  /// is given up, in this run. The record of the switch in the preferences outlives the run.
  bool switching = false;
};

Session& CurrentSession();

/// The last six characters of a user id; empty for a shorter one.
std::string ShortId(const std::string& userId);

/// Settles whose the local game is, now that `playerId` has signed in. A game that is nobody's yet (a new game, or one
/// saved before games had owners) becomes theirs. A game that is another player's becomes theirs as well, and stays as
/// it is, unless a switch that this device began is taking it to them: only that switch's download may replace it.
void NoteSignedInPlayer(const std::string& playerId);

/// Records that the switch under way has signed in as `playerId`, so that it goes on to their game even after a
/// restart. Call it when an explicit sign-in is accepted, in the transaction that stores its credentials.
void NoteSwitchTarget(const std::string& playerId);

/// Records a new write of the local game to its copy, and answers its name, `COPYID/KEY`: a key that no other game
/// makes, not even a copy of this data folder. The record is stored before the write is sent.
std::string NewWriteName();
/// Whether the copy that the server names is a write that the local game sent.
bool HoldsWrite(std::string_view name);
/// The copy holds the write `name` now: the writes sent before it can no longer be what it holds.
void NoteWriteLanded(const std::string& name);
/// The server turned the write `name` down, so no copy holds it.
void NoteWriteRefused(const std::string& name);
/// Takes in what the server says of the signed-in player's copy in the reply to a write or a download.
void TakeSaveReply(const Json& data);

/// The server refused a write because the copy holds a write of another device's.
void NoteCopyOvertaken();

/// Takes in the data of a "SyncDataVer" push.
void OnSyncDataVer(const Json& data);

/// Takes in the data of an "Email" push.
void OnMail(const Json& data);

/// A chat message from the server. `line` has its sender, text and clan; `details` its date and flag.
Duneshire::Guild::ChatMessage ReadChatMessage(const std::string& id, const Json& line, const Json& details);

}  // namespace online
