// The server's copy of the saved game, and the rules that keep one device from overwriting another's progress.

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "data/config.h"
#include "framework/notification_center.h"
#include "game/game.h"
#include "online/api.h"
#include "online/api/request.h"
#include "online/api/session.h"
#include "online/record_fields.h"
#include "online/upload_queue.h"
#include "platform/backend_client.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace json = platform::json;
namespace preferences = platform::preferences;
using online::Answer;
using online::CurrentSession;
using online::Reply;
using online::Request;

namespace {

/// The player whose game the device holds, and so whose server copy the local data version refers to.
constexpr const char* kKeySyncedPlayer = "Key_SyncedPlayer";
/// Names the local game in its uploads, so that it can tell its own writes from another device's.
constexpr const char* kKeyCopyId = "Key_CopyId";
/// The count of writes that games before this one kept instead of their names. It is no longer read.
constexpr const char* kKeyCopyWrites = "Key_CopyWrites";
/// The names of the local game's writes that its copy may hold, oldest first: the latest whose reply came, then those
/// sent since, whose replies have not. Each name is a key that no other game makes, not even a copy of this data
/// folder, and it is recorded before its write is sent, so the game knows every write that it may have made.
constexpr const char* kKeyOwnWrites = "Key_OwnWrites";
/// The record of a switch that this device began: "from", the player whose game it leaves, and "to", the player whose
/// sign-in it made, once that sign-in is accepted.
constexpr const char* kKeySwitch = "Key_Switch";
/// The players whose game the local game was before someone else signed in without a switch and kept it, each with
/// the version of their copy that it descends from.
constexpr const char* kKeyFormerPlayers = "Key_FormerPlayers";

std::string CopyId() {
  if (!preferences::HasKey(kKeyCopyId)) preferences::SetString(kKeyCopyId, platform::BackendClient::NewKey());
  return preferences::GetString(kKeyCopyId);
}

Json OwnWrites() { return json::AsArray(json::Parse(preferences::GetString(kKeyOwnWrites)).value_or(Json())); }

void StoreOwnWrites(const Json& names) { preferences::SetString(kKeyOwnWrites, json::Print(names)); }

Json StoredObject(const char* key) { return json::AsObject(json::Parse(preferences::GetString(key)).value_or(Json())); }

void StoreObject(const char* key, const Json& object) { preferences::SetString(key, json::Print(object)); }

/// Keeps the game of a player other than its owner who signed in with no switch bringing their own: their game is
/// this one. It descends from their copy only if the game was theirs before.
void GiveGameTo(const std::string& playerId) {
  const preferences::Transaction together;
  API::KeepPendingScoreFor(API::GameOwner());
  Json former = StoredObject(kKeyFormerPlayers);
  former[API::GameOwner()] = Game::ServerDataVer();
  const int64_t version = json::GetInt64(former, playerId);
  former.erase(playerId);
  StoreObject(kKeyFormerPlayers, former);
  preferences::SetString(kKeySyncedPlayer, playerId);
  Game::SetServerDataVer(version);
  upload_queue::Redo();
  preferences::DeleteKey(kKeySwitch);
  platform::log::Info("The game is kept as {}'s", playerId);
}

/// The copy's version as `data` tells it: a version that the server makes, or else none that is known.
int64_t VersionOf(const Json& data) {
  return online::CopyVersion(json::Member(data, Config::KEY_D_SERVER_DATA_VER)).value_or(online::kUnknownVersion);
}

/// Takes in what the server says of the signed-in player's copy. The figures are taken in as a copy holds them, and
/// the version only when it is one that the server makes: whatever reads them later reads them as they are kept.
void TakeCopyStatus(const Json& data) {
  online::Session& session = CurrentSession();
  session._serverDataVer = VersionOf(data);
  // The version tells from now on whether the copy is newer.
  if (session._serverDataVer >= 0) session._copyOvertaken = false;
  session._serverMaxPlanetId = online::CopyFigure(json::Member(data, Config::KEY_D_SERVER_MAX_PLANETID), true);
  session._serverCurHC = online::CopyFigure(json::Member(data, Config::KEY_D_SERVER_CUR_HC), false);
}

/// Lets the root object raise the local data version to that of `player`'s copy, when the local game is theirs and the
/// version is known.
void AnnounceServerVersion(const std::string& player) {
  if (player.empty() || player != API::GameOwner() || API::ServerDataVer() < 0) return;
  CurrentSession()._copyOvertaken = false;
  NotificationCenter::PostEvent(Config::Notify_ServerDataVerChanged, API::ServerDataVer());
}

}  // namespace

std::string online::NewWriteName() {
  const preferences::Transaction together;
  const std::string name = fmt::format("{}/{}", CopyId(), platform::BackendClient::NewKey());
  Json names = OwnWrites();
  names.push_back(name);
  StoreOwnWrites(names);
  return name;
}

bool online::HoldsWrite(std::string_view name) {
  const Json names = OwnWrites();
  return !name.empty() && std::ranges::any_of(names, [name](const Json& own) { return json::AsString(own) == name; });
}

void online::NoteWriteLanded(const std::string& name) {
  Json names = OwnWrites();
  const auto landed = std::ranges::find_if(names, [&name](const Json& own) { return json::AsString(own) == name; });
  if (landed == names.end()) return;
  names.erase(names.begin(), landed);
  StoreOwnWrites(names);
}

void online::NoteWriteRefused(const std::string& name) {
  Json names = OwnWrites();
  std::erase_if(names.get_ref<Json::array_t&>(), [&name](const Json& own) { return json::AsString(own) == name; });
  StoreOwnWrites(names);
}

void online::TakeSaveReply(const Json& data) {
  if (data.is_null()) return;
  NoteSignedInPlayer(API::UserId());
  TakeCopyStatus(data);
  // The copy holds the game's own write now.
  CurrentSession()._copyOvertaken = false;
  AnnounceServerVersion(API::UserId());
}

void online::NoteSignedInPlayer(const std::string& playerId) {
  const std::string owner = preferences::GetString(kKeySyncedPlayer);
  if (playerId.empty()) return;
  if (owner.empty()) {
    // A switch under way from a game that is nobody's yet learns from its own sign-in where the game goes, whichever
    // sign-in is told of first: the game that it leaves becomes no one's meanwhile.
    if (CurrentSession().switching) return;
    return preferences::SetString(kKeySyncedPlayer, playerId);
  }
  if (playerId == owner) {
    // A switch that a past run began and that never got past its sign-in, or whose sign-in is no longer the one
    // made, was given up, and what it sent away stays with the game.
    if (!CurrentSession().switching && preferences::HasKey(kKeySwitch)) {
      const preferences::Transaction together;
      preferences::DeleteKey(kKeySwitch);
      upload_queue::KeepHoldings();
    }
    return;
  }
  // The flag that the session knows is the owner's, and the signed-in player's comes with their details.
  CurrentSession()._nationalFlag.clear();
  // A switch under way learns from its own sign-in where the game goes, whatever is told before its reply.
  if (CurrentSession().switching) return;
  // Only a switch that this device began takes the game to another player's; any other sign-in, such as one with a
  // device key that could not be read, keeps the game, which is all that the player has.
  if (API::SwitchTarget() != playerId) GiveGameTo(playerId);
}

void online::NoteSwitchTarget(const std::string& playerId) {
  Json record = StoredObject(kKeySwitch);
  if (!CurrentSession().switching || record.empty() || json::Has(record, "to")) return;
  const std::string owner = json::GetString(record, "from");
  if (playerId.empty() || playerId == owner || owner != API::GameOwner()) return;
  // A player whose game this was before it was kept for another gets it back as it is.
  if (API::WasGameOf(playerId)) return GiveGameTo(playerId);
  record["to"] = playerId;
  StoreObject(kKeySwitch, record);
}

void online::OnSyncDataVer(const Json& data) {
  NoteSignedInPlayer(json::GetString(data, "userId"));

  Session& session = CurrentSession();
  // What the push leaves out stays as it was; what it tells is taken in as a reply's is.
  if (json::Has(data, Config::KEY_D_SERVER_DATA_VER)) session._serverDataVer = VersionOf(data);
  if (json::Has(data, Config::KEY_D_SERVER_MAX_PLANETID)) {
    session._serverMaxPlanetId = online::CopyFigure(json::Member(data, Config::KEY_D_SERVER_MAX_PLANETID), true);
  }
  if (json::Has(data, Config::KEY_D_SERVER_CUR_HC)) {
    session._serverCurHC = online::CopyFigure(json::Member(data, Config::KEY_D_SERVER_CUR_HC), false);
  }

  // This game wrote that version itself, and the reply may never have arrived. A game that no longer holds the write,
  // such as a copy of the data folder put back, is asked which game to keep.
  const std::string player = json::GetString(data, "userId");
  if (HoldsWrite(json::GetString(data, "copyId"))) AnnounceServerVersion(player);
  // Another device wrote the copy after the one that the game descends from. The player is asked which game to keep
  // as soon as the game learns of it, while they play, and not only when the game next writes: until they choose,
  // nothing of the game reaches the copy.
  if (!player.empty() && player == API::GameOwner() && API::PlaysOwnGame() && API::CopyIsNewer()) {
    NotificationCenter::PostEvent(Config::Notify_ServerCopyNewer);
  }
}

void online::NoteCopyOvertaken() { CurrentSession()._copyOvertaken = true; }

int64_t API::ServerDataVer() { return CurrentSession()._serverDataVer; }

bool API::CopyIsNewer() { return CurrentSession()._copyOvertaken || ServerDataVer() > Game::ServerDataVer(); }
const std::string& API::ServerMaxPlanetId() { return CurrentSession()._serverMaxPlanetId; }
const std::string& API::ServerCurHC() { return CurrentSession()._serverCurHC; }

void API::DisownServerCopy() {
  const preferences::Transaction together;
  // What waited to be written was of the game that the copy no longer comes from.
  upload_queue::Clear();
  CurrentSession()._copyOvertaken = false;
  Game::SetServerDataVer(0);
  preferences::DeleteKey(kKeyCopyId);
  preferences::DeleteKey(kKeyCopyWrites);
  preferences::DeleteKey(kKeyOwnWrites);
}

std::string API::GameOwner() { return preferences::GetString(kKeySyncedPlayer); }

bool API::PlaysOwnGame() { return !UserId().empty() && GameOwner() == UserId(); }

void API::TakeOverGame(int64_t version) {
  const preferences::Transaction together;
  preferences::SetString(kKeySyncedPlayer, UserId());
  ForgetFormerPlayers();
  DisownServerCopy();
  Game::SetServerDataVer(version);
}

void API::ForgetFormerPlayers() { preferences::DeleteKey(kKeyFormerPlayers); }

bool API::WasGameOf(const std::string& playerId) {
  return !playerId.empty() && json::Has(StoredObject(kKeyFormerPlayers), playerId);
}

void API::BeginSwitch() {
  CurrentSession().switching = true;
  StoreObject(kKeySwitch, {{"from", GameOwner()}});
}

void API::EndSwitch() {
  CurrentSession().switching = false;
  preferences::DeleteKey(kKeySwitch);
}

bool API::Switching() { return CurrentSession().switching || preferences::HasKey(kKeySwitch); }
bool API::SwitchUnderWay() { return CurrentSession().switching; }
void API::PostponeSwitch() { CurrentSession().switching = false; }

std::string API::SwitchTarget() {
  const Json record = StoredObject(kKeySwitch);
  return json::GetString(record, "from") == GameOwner() ? json::GetString(record, "to") : std::string();
}

void API::DownloadPrivateData(DoneWithJson done) {
  Request::Event("DownloadData").LoggedAs(">>> Download Data Failed!").Send([done](const Reply& reply) {
    if (!reply.WasSent()) return done(false, nullptr);
    // The game descends from the copy only once it holds it, which `done` decides.
    const preferences::Transaction together;
    if (reply.Succeeded()) {
      online::NoteSignedInPlayer(API::UserId());
      TakeCopyStatus(reply.Data());
    }
    done(reply.Succeeded(), json::AsObject(reply.Data()));
  });
}
