// Signing in, the stored credentials and the account's details.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/config.h"
#include "framework/notification_center.h"
#include "online/api.h"
#include "online/api/request.h"
#include "online/api/session.h"
#include "platform/backend_client.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"

namespace json = platform::json;
namespace preferences = platform::preferences;
namespace secure_store = platform::secure_store;
using online::Answer;
using online::CurrentSession;
using online::Reply;
using online::Request;

// Signs the player in by password, social token or device, and keeps what the server then says of
// the account in one `Session` shared by the whole program. `Authenticate` picks the request from
// the stored credentials, and an accepted sign-in runs `OnSignedIn` before its callback.
// Credentials live twice, cached in the session and stored on the device, and the setters write
// both. `OwnSignIns` counts the sign-ins that `Authenticate` has under way, so that
// `AfterFirstSignIn` can wait for them, while `FirstSignIn` starts one when the socket comes up.
online::Session& online::CurrentSession() {
  static Session session;
  return session;
}

namespace {

constexpr size_t kShortIdLength = 6;

// An empty cache stands both for "not read yet" and for "nothing stored", so a missing value is
// looked up again at each call and a present one is read once. The result refers to the cache
// itself and changes with it.
const std::string& CachedPreference(std::string& cache, const char* key) {
  if (cache.empty()) cache = preferences::GetString(key);
  return cache;
}

const std::string& CachedSecret(std::string& cache, const char* key) {
  if (cache.empty()) cache = secure_store::Get(key).value_or("");
  return cache;
}

void StoreSecret(const char* key, const std::string& secret) {
  // An empty secret is kept as no entry at all, which `CachedSecret` reads back as empty.
  if (secret.empty()) return secure_store::Delete(key);
  secure_store::Set(key, secret);
}

/// The password goes first: a name that was stored without it would lock the player out of the account.
void StoreCredentials(const std::string& userName, const std::string& password) {
  // The secure store is left alone when the password is the one already held, as when a stored
  // login is repeated.
  if (password != API::Password()) API::SetPassword(password);
  API::SetUserName(userName);
}

// Tells a refusal of the credentials from other failures. An error text with neither word, such as
// that of a lost connection, must not make the device forget a good login.
bool RejectsCredentials(const Reply& reply) {
  const std::string errors = reply.ErrorsText();
  return errors.find("UNRECOGNISED") != std::string::npos || errors.find("LOCKED") != std::string::npos;
}

// Common to the three kinds of sign-in. It reads the player from the backend, not from the reply,
// and sends the waiting scores last, once the player has been noted.
void OnSignedIn(const Reply& reply) {
  online::NoteSignedInPlayer(API::UserId());
  CurrentSession()._displayName = json::AsString(reply.Field("displayName"));
  API::SetFBID(json::GetString(json::Member(reply.Data(), "externalIds"), "FB"));
  API::SendScoresWaitingForPlayer();
}

/// The game's own sign-ins (`API::Authenticate`) on their way, and what waits for them to be answered.
class OwnSignIns final : public platform::Service {
 public:
  static OwnSignIns& Get() {
    static OwnSignIns signIns;
    return signIns;
  }

  /// `done`, with the sign-in that answers it counted as on its way until then.
  API::Done Counted(API::Done done) {
    // The count rises here and falls in the returned callback. With two sign-ins under way it is
    // 2: the first answer lowers it to 1 and releases nothing, the second lowers it to 0 and runs
    // what waits.
    ++onTheirWay_;
    return [this, run = run_, done = std::move(done)](bool success) {
      // `Stop` raises `run_`, so an answer that belongs to an earlier run leaves the count alone.
      // Otherwise it would fall to -1, and the next sign-in would bring it to 0 and not be seen as
      // under way.
      if (run == run_) --onTheirWay_;
      // Answered before the count is tested: should `done` start another sign-in, the count is
      // above 0 again and the waiting calls are held for that one.
      Answer(done, success);
      if (onTheirWay_ == 0) {
        // The list is emptied before the calls are made, so a call that adds to it does not
        // disturb the loop.
        for (const auto& then : std::exchange(waiting_, {})) then();
      }
    };
  }

  bool UnderWay() const { return onTheirWay_ > 0; }
  void After(std::function<void()> then) { waiting_.push_back(std::move(then)); }

  void Poll() override {}
  /// What is on its way is dropped unanswered with the backend, and so is what waits for it.
  void Stop() override {
    onTheirWay_ = 0;
    ++run_;
    waiting_.clear();
  }

 private:
  int onTheirWay_ = 0;
  int run_ = 0;
  std::vector<std::function<void()>> waiting_;
};

/// Signs in each time the socket comes up while no one has signed in in this run. Once someone has, the backend client
/// repeats that sign-in by itself after each reconnect.
class FirstSignIn final : public platform::Service {
 public:
  void Poll() override {
    // True just on the poll that finds the socket newly up. A failed sign-in is therefore not
    // repeated while the socket stays up, but after it has gone down and come back.
    const bool cameUp = API::Connected() && !connected_;
    // Recorded ahead of the early return, so that the next poll compares with the present state
    // whatever is decided here.
    connected_ = API::Connected();
    if (!cameUp || signingIn_ || !API::UserId().empty() || API::SwitchUnderWay()) return;
    // Set before the call, so that an answer arriving during it is not overwritten.
    signingIn_ = true;
    API::Authenticate([this](bool /*success*/) { signingIn_ = false; });
  }
  /// A sign-in on its way is dropped unanswered with the backend.
  void Stop() override { connected_ = signingIn_ = false; }

 private:
  bool connected_ = false;
  bool signingIn_ = false;
};

void TakeFlagAndAnnounce(const Reply& reply) {
  std::string& flag = CurrentSession()._nationalFlag;
  // A reply without a flag keeps the present one. The event is posted either way, with the chosen
  // flag itself and not the country that `NationalFlag` falls back on.
  flag = json::GetString(reply.Data(), "nationalFlag", flag);
  NotificationCenter::PostEvent(Config::Notify_PlayerNationalFlagChanged, flag);
}

}  // namespace

std::string online::ShortId(const std::string& userId) {
  // "123456789" gives "456789", and an id of five characters gives an empty text. Without the
  // length test the unsigned subtraction would wrap round.
  return userId.size() < kShortIdLength ? std::string() : userId.substr(userId.size() - kShortIdLength);
}

bool API::Connected() { return platform::Backend().Connected(); }
bool API::AccountsStayInThisFolder() { return platform::ServerBuiltIn(); }
const std::string& API::UserId() { return platform::Backend().UserId(); }
std::string API::UserShortId() { return online::ShortId(UserId()); }
const std::string& API::UserDisplayName() { return CurrentSession()._displayName; }
const std::string& API::Country() { return CurrentSession()._country; }

const std::string& API::NationalFlag() {
  const std::string& flag = CurrentSession()._nationalFlag;
  return flag.empty() ? Country() : flag;
}

const std::string& API::UserName() {
  return CachedPreference(CurrentSession()._userName, Config::KEY_P_CURRENT_ACCOUNT);
}

const std::string& API::Password() { return CachedSecret(CurrentSession()._password, Config::KEY_P_CURRENT_PASSWORD); }

const std::string& API::FBAccessToken() {
  return CachedSecret(CurrentSession()._fbAccessToken, Config::KEY_P_FB_ACCESS_TOKEN);
}

const std::string& API::FBID() { return CachedPreference(CurrentSession()._fbID, Config::KEY_P_FB_ID); }

void API::SetUserName(const std::string& userName) {
  // The cache and the store have to change together. The getter looks at the store only while the
  // cache is empty, so an old name left there would come back after the name was cleared.
  CurrentSession()._userName = userName;
  preferences::SetString(Config::KEY_P_CURRENT_ACCOUNT, userName);
}

void API::SetPassword(const std::string& password) {
  CurrentSession()._password = password;
  StoreSecret(Config::KEY_P_CURRENT_PASSWORD, password);
}

void API::SetFBAccessToken(const std::string& accessToken) {
  CurrentSession()._fbAccessToken = accessToken;
  StoreSecret(Config::KEY_P_FB_ACCESS_TOKEN, accessToken);
}

void API::SetFBID(const std::string& id) {
  CurrentSession()._fbID = id;
  preferences::SetString(Config::KEY_P_FB_ID, id);
}

void API::Authenticate(Done done) {
  // Wrapped before the choice below, so that whichever request is made is counted once.
  done = OwnSignIns::Get().Counted(std::move(done));
  const auto answer = [done](bool success, const std::string& /*error*/) { done(success); };
  // A failure here does not go on to the token. Once a rejected login has been forgotten, though,
  // the next call finds no name and tries the token or the device.
  if (!UserName().empty()) return AuthorizePlayer(UserName(), Password(), answer);
  if (!FBAccessToken().empty()) return FacebookAuthentication(FBAccessToken(), false, answer);
  DeviceAuthentication(std::move(done));
}

void API::HaveAuthenticated(Done done) {
  if (platform::Backend().Authenticated()) return Answer(done, true);
  Authenticate(std::move(done));
}

// The object is made at the first call and stays; later calls change nothing.
void API::KeepSigningInUntilSignedIn() { static FirstSignIn firstSignIn; }

void API::AfterFirstSignIn(std::function<void()> then) {
  OwnSignIns& own = OwnSignIns::Get();
  // Asks whether a player is known, not whether the backend is authenticated at this moment as
  // `HaveAuthenticated` does.
  if (!UserId().empty() || !Connected()) return then();
  // Queued before a sign-in is started, so that even an answer given during that call finds it.
  own.After(std::move(then));
  if (!own.UnderWay()) Authenticate({});
}

void API::DeviceAuthentication(Done done) {
  Request("auth.device").LoggedAs("Error Authenticating Device...").SendUngated([done](const Reply& reply) {
    if (reply.Succeeded()) OnSignedIn(reply);
    Answer(done, reply.Succeeded());
  });
}

void API::AuthorizePlayer(const std::string& userName, const std::string& password, DoneWithError done) {
  // The handler holds copies: `Authenticate` passes references into the session, whose strings may
  // have changed by the time the reply comes.
  Request("auth.password", {{"userName", userName}, {"password", password}})
      .LoggedAs("Error Authenticating Player...")
      .SendUngated([userName, password, done](const Reply& reply) {
        if (reply.Succeeded()) {
          // Whose game the device goes on to is stored with the credentials that sign in as them.
          const preferences::Transaction together;
          online::NoteSwitchTarget(API::UserId());
          OnSignedIn(reply);
          StoreCredentials(userName, password);
        } else if (RejectsCredentials(reply) && userName == UserName() && password == Password()) {
          // With "A" stored, a rejected login as "B" leaves "A" in place, and so does a mistyped
          // password for "A".
          SetUserName("");
          SetPassword("");
        }
        if (done) done(reply.Succeeded(), reply.ErrorKey());
      });
}

void API::FacebookAuthentication(const std::string& accessToken, bool isNew, DoneWithError done) {
  // The last three flags turn on `isNew` together. When it is false, a token that belongs to
  // another player is to give an error instead of a switch.
  Request("auth.social", {{"accessToken", accessToken},
                          {"doNotCreateNewPlayer", true},
                          {"doNotLinkToCurrentPlayer", isNew},
                          {"errorOnSwitch", !isNew},
                          {"switchIfPossible", isNew}})
      .LoggedAs("Error Authenticating Social Account...")
      .SendUngated([accessToken, done](const Reply& reply) {
        {
          // The inner block ends the transaction before `done` runs, so what the callback writes
          // is not part of it.
          const preferences::Transaction together;
          if (reply.Succeeded()) {
            online::NoteSwitchTarget(API::UserId());
            OnSignedIn(reply);
          }
          SetFBAccessToken(reply.Succeeded() ? accessToken : "");
        }
        if (done) done(reply.Succeeded(), reply.ErrorKey());
      });
}

void API::ResetData() {
  // Clearing the session is not enough, since the getters would read the stored values again; the
  // setters below empty those too.
  CurrentSession() = {};
  SetUserName("");
  SetPassword("");
  SetFBAccessToken("");
  SetFBID("");
  platform::Backend().Reset();
}

void API::GetAccountDetail(std::function<void(bool, bool, bool)> done) {
  Request("user.details").Send([done = std::move(done)](const Reply& reply) {
    // A failure leaves the country, name and flag as last known, and its two other answers mean
    // nothing.
    if (!reply.Succeeded()) return done(false, false, false);
    CurrentSession()._country = json::AsString(reply.Field("country"));
    CurrentSession()._displayName = json::AsString(reply.Field("displayName"));
    TakeFlagAndAnnounce(reply);
    done(true, json::GetBool(reply.Data(), "tester"), json::GetBool(reply.Data(), "haveInviteFriendReward"));
  });
}

void API::ChangeDisplayName(const std::string& nationalFlag, const std::string& displayName, Done done) {
  Request("user.change", {{"displayName", displayName}, {"scriptData", {{"nationalFlag", nationalFlag}}}})
      .LoggedAs("Error Changing Display Name...")
      .Send([displayName, done](const Reply& reply) {
        if (reply.Succeeded()) {
          // The name is taken from the request and the flag from the reply, both before `done`,
          // which can therefore read the new values.
          CurrentSession()._displayName = displayName;
          TakeFlagAndAnnounce(reply);
        }
        Answer(done, reply.Succeeded());
      });
}

void API::BindAccount(const std::string& userName, const std::string& password, DoneWithError done) {
  Request("user.change", {{"userName", userName}, {"newPassword", password}})
      .LoggedAs("Error Binding Account...")
      .Send([userName, password, done](const Reply& reply) {
        if (!reply.Succeeded()) return done(false, reply.ErrorKey());
        // Stored once the server has accepted them. The player stays the same, so nothing of
        // `OnSignedIn` is repeated, but the next `Authenticate` goes by this name.
        StoreCredentials(userName, password);
        done(true, "");
      });
}
