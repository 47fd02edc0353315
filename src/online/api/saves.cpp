// The server's copy of the saved game, and the rules that keep one device from overwriting another's progress.

#include <utility>

#include "data/config.h"
#include "framework/notification_center.h"
#include "game/game.h"
#include "online/api.h"
#include "online/api/request.h"
#include "online/api/session.h"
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

std::string CopyId() {
  if (!preferences::HasKey(kKeyCopyId)) preferences::SetString(kKeyCopyId, platform::BackendClient::NewKey());
  return preferences::GetString(kKeyCopyId);
}

/// Lets the root object raise the local data version to that of `player`'s copy, when the local game is theirs.
void AnnounceServerVersion(const std::string& player) {
  if (player.empty() || player != API::GameOwner()) return;
  NotificationCenter::PostEvent(Config::Notify_ServerDataVerChanged, API::ServerDataVer());
}

void TakeSaveReply(const Json& data) {
  if (data.is_null()) return;
  online::NoteSignedInPlayer(API::UserId());
  online::Session& session = CurrentSession();
  session._serverDataVer = json::GetInt64(data, Config::KEY_D_SERVER_DATA_VER);
  session._serverMaxPlanetId = json::GetString(data, Config::KEY_D_SERVER_MAX_PLANETID);
  session._serverCurHC = json::GetString(data, Config::KEY_D_SERVER_CUR_HC);
  AnnounceServerVersion(API::UserId());
}

void Upload(Request request, API::IfServerIsNewer ifNewer, API::Done done) {
  // The versions are compared after the sign-in, since it is the sign-in that brings the server's.
  API::HaveAuthenticated([request = std::move(request), ifNewer, done = std::move(done)](bool signedIn) mutable {
    if (!signedIn) return Answer(done, false);
    online::NoteSignedInPlayer(API::UserId());
    if (!API::PlaysOwnGame()) {
      platform::log::Info("Upload withheld: the game is {}'s, not the signed-in player's", API::GameOwner());
      return Answer(done, false);
    }
    if (ifNewer == API::IfServerIsNewer::Fail && API::ServerDataVer() > Game::ServerDataVer()) {
      platform::log::Info("Upload withheld: the server's copy is {}, ours {}", API::ServerDataVer(),
                          Game::ServerDataVer());
      return Answer(done, false);
    }
    request.With("copyId", CopyId()).SendUngated([playerId = API::UserId(), done](const Reply& reply) {
      if (playerId == API::UserId()) TakeSaveReply(reply.Data());
      Answer(done, reply.Succeeded());
    });
  });
}

}  // namespace

void online::NoteSignedInPlayer(const std::string& playerId) {
  const std::string owner = preferences::GetString(kKeySyncedPlayer);
  if (playerId.empty() || playerId == owner) return;
  if (owner.empty()) return preferences::SetString(kKeySyncedPlayer, playerId);
  // The flag that the session knows is the owner's, and the signed-in player's comes with their details.
  CurrentSession()._nationalFlag.clear();
}

void online::OnSyncDataVer(const Json& data) {
  NoteSignedInPlayer(json::GetString(data, "userId"));

  Session& session = CurrentSession();
  if (json::Has(data, Config::KEY_D_SERVER_DATA_VER)) {
    session._serverDataVer = json::GetInt64(data, Config::KEY_D_SERVER_DATA_VER);
  }
  session._serverMaxPlanetId = json::GetString(data, Config::KEY_D_SERVER_MAX_PLANETID, session._serverMaxPlanetId);
  session._serverCurHC = json::GetString(data, Config::KEY_D_SERVER_CUR_HC, session._serverCurHC);

  // This game wrote that version itself, and the reply may never have arrived.
  const std::string writer = json::GetString(data, "copyId");
  if (!writer.empty() && writer == preferences::GetString(kKeyCopyId))
    AnnounceServerVersion(json::GetString(data, "userId"));
}

int64_t API::ServerDataVer() { return CurrentSession()._serverDataVer; }
const std::string& API::ServerMaxPlanetId() { return CurrentSession()._serverMaxPlanetId; }
const std::string& API::ServerCurHC() { return CurrentSession()._serverCurHC; }

void API::DisownServerCopy() {
  const preferences::Transaction together;
  Game::SetServerDataVer(0);
  preferences::DeleteKey(kKeyCopyId);
}

std::string API::GameOwner() { return preferences::GetString(kKeySyncedPlayer); }

bool API::PlaysOwnGame() { return !UserId().empty() && GameOwner() == UserId(); }

void API::TakeOverGame(int64_t version) {
  const preferences::Transaction together;
  preferences::SetString(kKeySyncedPlayer, UserId());
  DisownServerCopy();
  Game::SetServerDataVer(version);
}

void API::UploadPrivateData(const std::string& key, const Json& section, Done done) {
  Upload(Request::Event("UploadData", {{"Key", key}, {"Value", section}})
             .LoggedAs("Error Saving Player Data...>>key:" + key),
         IfServerIsNewer::Fail, std::move(done));
}

void API::UploadPrivateDataV2(const Json& document, Done done, IfServerIsNewer ifNewer) {
  Upload(Request::Event("UploadData_v2", {{"data", document}}), ifNewer, std::move(done));
}

void API::DownloadPrivateData(DoneWithJson done) {
  Request::Event("DownloadData").LoggedAs(">>> Download Data Failed!").Send([done](const Reply& reply) {
    if (!reply.WasSent()) return done(false, nullptr);
    const preferences::Transaction together;
    TakeSaveReply(reply.Data());
    done(reply.Succeeded(), json::AsObject(reply.Data()));
  });
}
