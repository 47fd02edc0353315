#include "online/account_system.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "data/config.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "framework/l10n.h"
#include "framework/notification_center.h"
#include "framework/ui.h"
#include "game/achievement_system.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/daily_reward_system.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/ad_boost_controller.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "game/task_system.h"
#include "online/account/account_dialogs.h"
#include "online/busy_request.h"
#include "online/dlg_data_version_select.h"
#include "online/record_fields.h"
#include "online/social_system.h"
#include "online/upload_queue.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "ui/offline/ui_offline_income.h"

using Tarnwell::L10N;
using Tarnwell::UI;
namespace json = platform::json;
namespace preferences = platform::preferences;

namespace {

void Alert(const char* textKey) { UI::ShowAlert(L10N::T(textKey)); }

void StoreObject(const char* key, const Json& object) { preferences::SetString(key, json::Print(object)); }

bool ConnectedOrAlert() {
  if (!API::Connected()) Alert(Config::ErrorInfo_NoNetwork);
  return API::Connected();
}

/// The text that tells why a step failed with the error `error`: the server that could not be reached said nothing of
/// it, and otherwise `failureKey`.
const char* FailureText(const std::string& error, const char* failureKey) {
  return error == Config::ErrorInfo_NoNetwork ? Config::ErrorInfo_NoNetwork : failureKey;
}

auto FinishBind(const char* failureKey, API::Done done) {
  return BusyUntil([failureKey, done = std::move(done)](bool success, const std::string& error) {
    const char* bound = API::AccountsStayInThisFolder() ? "TEXT_BIND_SUCCESS_IN_FOLDER" : "TEXT_BIND_SUCCESS";
    Alert(success ? bound : FailureText(error, failureKey));
    if (success) AccountSystem::UploadAllData();
    if (done) done(success);
  });
}

void TakeNameAndFlagFromServer() {
  Game::player->SetNationalFlag(API::NationalFlag());
  Game::player->SetName(API::UserDisplayName());
}

void SettleNameAndFlag() {
  const Player& player = *Game::player;
  const bool serverHasName = !API::UserDisplayName().empty();
  const bool serverHasFlag = !API::NationalFlag().empty();
  if ((!serverHasName && !player.Name().empty()) || (!serverHasFlag && !player.NationalFlag().empty())) {
    API::ChangeDisplayName(player.NationalFlag(), player.Name(), {});
  } else if (serverHasName || serverHasFlag) {
    TakeNameAndFlagFromServer();
  }
}

void FetchWeeklyScore() {
  constexpr int kEntries = 5;
  API::GetLeaderboard(Leaderboard::THIS_WEEK, kEntries, [](bool success, const Json& /*entries*/, const Json& own) {
    if (success) Game::statistic->SetPrestigeHuman(platform::json::GetDouble(own, "score"));
  });
}

/// The section of a player's copy that holds the score that they left pending on a device.
constexpr const char* kKeyPendingScore = "pendingScore";
/// Set while the server's copy of the player holds mail or a score that this game has taken over, and so must lose.
constexpr const char* kKeyCopyHoldsLeftBehind = "Key_CopyHoldsLeftBehind";
/// The player's choice between the game on the device and a newer copy, recorded before it acts, so that it is
/// finished wherever it is cut off: "game", "device" or "cloud"; "copy", the version of the copy that it answers;
/// "player", whose copy that is, the player whose game the device holds; and "hc" and "planet", the copy's Gems and
/// farthest planet as the question showed them.
constexpr const char* kKeyGameChoice = "Key_GameChoice";
/// Far more than any record of a choice that the game writes.
constexpr size_t kLongestStoredChoice = 4 << 10;
/// How long an answer over a copy whose version its download did not tell waits before it is tried again, at first and
/// at the most, on the real clock.
constexpr double kFirstChoiceRetrySeconds = 2;
constexpr double kLongestChoiceRetrySeconds = 30;

/// Uploads the game, so that the server's copy no longer holds what this game has taken from it.
void ClearLeftBehind() {
  if (!preferences::GetBool(kKeyCopyHoldsLeftBehind, false)) return;
  upload_queue::GameChanged();
  upload_queue::AfterAll([](upload_queue::Outcome outcome) {
    if (outcome == upload_queue::Outcome::Uploaded) preferences::DeleteKey(kKeyCopyHoldsLeftBehind);
  });
}

/// Whether a player's copy holds mail or a score that they left in it when they switched away on some device.
bool HoldsLeftBehind(const Json& document) {
  return json::Has(document, kKeyPendingScore) || !json::Member(document, Config::KEY_D_EMAIL_SYS).is_null();
}

/// A score that another device left pending in the player's copy, beside the game's own pending score of theirs,
/// waits on the device for the player, under its own key, as a score that cannot be sent at once does.
void KeepParkedScoreBeside(const Json& own, const Json& parked) {
  if (parked.is_null() || json::Member(parked, "key") == json::Member(own, "key")) return;
  API::KeepScoreFor(parked, API::UserId());
}

/// Takes the mail and the score that a player left in their copy when they switched away on some device.
void TakeLeftBehind(Json& document, bool samePlayer) {
  Json pending = json::Member(document, kKeyPendingScore);
  const bool leftSomething = HoldsLeftBehind(document);
  document.erase(kKeyPendingScore);
  if (samePlayer) {
    // This game's own mail stays, since nothing else holds it, and so does its pending score, which came later.
    Json& box = document[Config::KEY_D_EMAIL_SYS]["emails"];
    if (!box.is_array()) box = Json::array();
    for (const auto& email : Game::emailSys->emails) {
      const bool known = email->id != 0 && std::ranges::any_of(box, [&email](const Json& held) {
                           return json::GetInt64(held, "id") == email->id;
                         });
      if (!known) box.push_back(email->dumpJson());
    }
    if (const Json own = API::PendingScore(); !own.is_null()) {
      KeepParkedScoreBeside(own, pending);
      pending = own;
    }
  }
  API::SetPendingScore(pending);
  if (leftSomething) preferences::SetBool(kKeyCopyHoldsLeftBehind, true);
}

/// What the sign-in would have settled, had the game been the signed-in player's then.
void SettleAfterSwitch() {
  NotificationCenter::PostEvent(Config::Notify_PlayerConnectedServer);
  API::TrySyncLBOfflineScore2Server();
}

/// The version of the copy that a download brought, when it is one that the server makes.
std::optional<int64_t> VersionOfCopy(const Json& document) {
  return online::CopyVersion(json::Member(document, Config::KEY_D_SERVER_DATA_VER));
}

/// Replaces the local game with the signed-in player's copy, which a download brought with a version that the server
/// makes. `formerPlayer` is the one whose game this was.
void ReplaceGame(Json document, int64_t version, const std::string& formerPlayer) {
  const bool samePlayer = !formerPlayer.empty() && formerPlayer == API::UserId();
  {
    const preferences::Transaction together;
    // A score that the former player left pending is theirs, and waits for them.
    if (!samePlayer) API::KeepPendingScoreFor(formerPlayer);
    TakeLeftBehind(document, samePlayer);
    // The game descends from the copy from now on, and not a moment before it holds it.
    if (samePlayer) {
      API::ForgetFormerPlayers();
      Game::SetServerDataVer(version);
    } else {
      API::TakeOverGame(version);
    }
    preferences::DeleteKey(kKeyGameChoice);
    // What waited to be uploaded belongs to the game that the copy replaces.
    upload_queue::Clear();
    Game::Root().ResetData();
    Game::Root().loadJson(document);
    if (!API::UserDisplayName().empty()) TakeNameAndFlagFromServer();
    API::EndSwitch();
    API::ReleaseHeldMail();
    Game::SaveData();
  }
  ClearLeftBehind();
  if (samePlayer) API::TrySyncLBOfflineScore2Server();
  if (!samePlayer) SettleAfterSwitch();
  engine::World::LoadScene("ReloadingScene");
}

/// Set while the download that finishes a switch is on its way.
bool finishingSwitch = false;

/// Holds play behind a dialog until the switch has brought the signed-in player's game.
void HoldPlayUntilSwitched() {
  static engine::Ref<DlgFinishSwitch> dialog;
  if (engine::World::SceneName() != "PlayScene" || (dialog && !dialog->IsClosing())) return;
  dialog = UI::ShowDialog<DlgFinishSwitch>(engine::LoadPrefab("Dialogs/DlgFinishSwitch"));
}

void DownloadAndReplaceGame(const std::string& formerPlayer) {
  const bool switching = !API::SwitchTarget().empty();
  finishingSwitch = switching;
  API::DownloadPrivateData(BusyUntil([formerPlayer, switching](bool success, Json document) {
    finishingSwitch = false;
    // A copy that comes with no version that the server makes would leave the game naming none: it is fetched again.
    const std::optional<int64_t> version = success ? VersionOfCopy(document) : std::nullopt;
    if (version) return ReplaceGame(std::move(document), *version, formerPlayer);
    platform::log::Info("{}", success ? std::string("The copy came with no version that the server makes")
                                      : L10N::T(Config::ErrorInfo_NoNetwork));
    // The device is signed in as the new player now: their game comes as soon as it can, and the game that is still
    // on the device is not played meanwhile.
    if (switching) {
      API::PostponeSwitch();
      return HoldPlayUntilSwitched();
    }
    Alert(Config::ErrorInfo_NoNetwork);
  }));
}

/// The sign-in gave the player back a game that was theirs before it was kept for another: the game stays, and the
/// choice between it and their copy is made as for any copy of one player.
void KeepGameOfFormerPlayer() {
  {
    const preferences::Transaction together;
    API::EndSwitch();
    API::ReleaseHeldMail();
    Game::SaveData();
  }
  SettleAfterSwitch();
  engine::World::LoadScene("ReloadingScene");
}

/// Goes on with a switch whose sign-in has been accepted.
void FinishSwitch(const std::string& formerPlayer) {
  if (API::PlaysOwnGame()) return KeepGameOfFormerPlayer();
  if (API::UserId().empty() || API::UserId() != API::SwitchTarget()) {
    // Whoever signed in kept the game, and the switch is over.
    return API::EndSwitch();
  }
  if (!finishingSwitch) DownloadAndReplaceGame(formerPlayer);
}

/// The player stays: what the switch meant to leave in the copy and has not sent stays with the game.
void StaySwitched() {
  upload_queue::KeepHoldings();
  API::EndSwitch();
}

using SignIn = std::function<void(API::DoneWithError signedIn)>;

/// Signs in as another player and takes their game. The present player's game has been sent to their copy, or the
/// player has agreed to leave it behind.
void SignInAndTakeGame(const SignIn& signIn, const char* failureKey) {
  API::RemovePushRegister({});
  signIn(BusyUntil([failureKey, formerPlayer = API::GameOwner()](bool success, const std::string& error) {
    if (success) return FinishSwitch(formerPlayer);
    StaySwitched();
    Alert(FailureText(error, failureKey));
  }));
}

/// Sends the present player's game, with their unread mail and their pending score, to their copy on the server.
/// Answers the key of the text that tells why that could not be done, or null.
/// It goes after the writes that wait, so only the server's absence or another device's write keeps it from the copy.
void SendGameAway(std::function<void(const char* problemKey)> done) {
  if (!API::PlaysOwnGame()) return done("TEXT_SWITCH_NOT_UPLOADED");
  upload_queue::SendGameAway();
  upload_queue::AfterAll([done = std::move(done)](upload_queue::Outcome outcome) {
    switch (outcome) {
      case upload_queue::Outcome::Uploaded:
        return done(nullptr);
      case upload_queue::Outcome::CopyNewer:
        return done("TEXT_SWITCH_CLOUD_NEWER");
      case upload_queue::Outcome::NotUploaded:
        return done("TEXT_SWITCH_NOT_UPLOADED");
    }
  });
}

/// Leaves the present player for another. Nothing of the one is lost and nothing of theirs reaches the other: their
/// game goes to their own copy first, and the mail that comes for them meanwhile stays with the server.
/// It begins once the game knows whose game it holds: a first sign-in on its way when the player asks settles that,
/// so the switch goes on once it is answered, as it does when that sign-in landed before.
void Switch(SignIn signIn, const char* failureKey) {
  API::AfterFirstSignIn(BusyUntil([signIn = std::move(signIn), failureKey] {
    if (!ConnectedOrAlert()) return;
    Game::SaveData();  // Acknowledges the present player's mail while that can still be done.
    API::BeginSwitch();
    SendGameAway(BusyUntil([signIn, failureKey](const char* problemKey) {
      if (!problemKey) return SignInAndTakeGame(signIn, failureKey);
      const auto confirm = UI::ShowConfirm(L10N::T(problemKey));
      if (!confirm) return StaySwitched();
      confirm->touchOutsideClose = false;
      confirm->canUseBackClose = false;
      confirm->actionConfirm = [signIn, failureKey] { SignInAndTakeGame(signIn, failureKey); };
      confirm->actionCancel = StaySwitched;
    }));
  }));
}

/// Keeps the local game in place of the newer copy that `document` is, of `version`. It takes what another device left
/// in the copy, and from then on descends from that copy, in one transaction with the write that replaces it.
void KeepGameOverCopy(const Json& document, int64_t version) {
  {
    const preferences::Transaction together;
    const Json parked = json::Member(document, kKeyPendingScore);
    if (const Json own = API::PendingScore(); own.is_null()) {
      if (!parked.is_null()) API::SetPendingScore(parked);
    } else {
      KeepParkedScoreBeside(own, parked);
    }
    for (const Json& held : json::GetArray(json::Member(document, Config::KEY_D_EMAIL_SYS), "emails")) {
      Email email;
      email.loadJson(held);
      Game::emailSys->AddEmail(std::move(email));
    }
    // The version that the download brought, which the write replaces: another device may write meanwhile.
    Game::SetServerDataVer(version);
    // The game holds what this player's copy held, and so is no longer the game of a player before.
    API::ForgetFormerPlayers();
    if (HoldsLeftBehind(document)) preferences::SetBool(kKeyCopyHoldsLeftBehind, true);
    preferences::DeleteKey(kKeyGameChoice);
    upload_queue::GameChanged();
    Game::SaveData();
  }
  upload_queue::AfterAll([](upload_queue::Outcome outcome) {
    if (outcome == upload_queue::Outcome::Uploaded) preferences::DeleteKey(kKeyCopyHoldsLeftBehind);
  });
  API::TrySyncLBOfflineScore2Server();
}

/// Whether `value` is a figure of the copy as the game keeps it: "--" for none, or else text of `digitsOnly` digits or
/// of a count that is not negative. The figures that the server tells are taken in so (`online::CopyFigure`).
bool IsCopyFigure(const Json& value, bool digitsOnly) {
  return value.is_string() && online::IsCopyFigure(value.get_ref<const std::string&>(), digitsOnly);
}

/// Whether a stored choice is one that the game wrote. Records from before the copy's figures were kept lack them.
bool IsChoiceAsWritten(const Json& choice) {
  const std::string game = json::GetString(choice, "game");
  const Json& copy = json::Member(choice, "copy");
  const auto figureOrAbsent = [&choice](const char* key, bool digitsOnly) {
    return !json::Has(choice, key) || IsCopyFigure(json::Member(choice, key), digitsOnly);
  };
  return (game == "device" || game == "cloud") && copy.is_number_integer() && json::AsInt64(copy) >= 0 &&
         json::Member(choice, "player").is_string() && figureOrAbsent("hc", false) && figureOrAbsent("planet", true);
}

/// The recorded choice, or none. A record that the game did not write as it stands (too long, unreadable, or with a
/// field that is not as written) answers no question that anyone was shown: it is dropped, and the game is checked
/// against the copy as usual.
std::optional<Json> RecordedChoice() {
  if (!preferences::HasKey(kKeyGameChoice)) return std::nullopt;
  const std::string text = preferences::GetString(kKeyGameChoice);
  const std::optional<Json> parsed = text.size() <= kLongestStoredChoice ? json::Parse(text) : std::nullopt;
  if (parsed && parsed->is_object() && IsChoiceAsWritten(*parsed)) return parsed;
  platform::log::Warning("A record of a choice of game that can't be read was dropped ({} bytes)", text.size());
  preferences::DeleteKey(kKeyGameChoice);
  return std::nullopt;
}

/// The player whose game a recorded choice was made in. Older games recorded an answer given before a sign-in with
/// no player: that question could only have been their own game's.
std::string ChoicePlayer(const Json& choice) {
  const std::string player = json::GetString(choice, "player");
  return player.empty() ? API::GameOwner() : player;
}

/// Whether the recorded choice takes the cloud's game in place of the one on the device.
bool CloudChosen(const Json& choice) {
  return json::GetString(choice, "game") == "cloud" && ChoicePlayer(choice) == API::GameOwner();
}

/// Set while the download that finishes the choice is on its way.
bool finishingChoice = false;

/// "Choose your game", while it is shown.
engine::Ref<DlgDataVersionSelect> shownChoice;

bool ChoiceShown() { return shownChoice && !shownChoice->IsClosing(); }

/// The copy that a recorded choice answers, as the dialog showed it.
CopySummary RecordedCopy(const Json& choice) {
  CopySummary copy = CopySummary::OfSession();
  copy.version = json::GetInt64(choice, "copy");
  copy.hc = json::GetString(choice, "hc", copy.hc);
  copy.maxPlanetId = json::GetString(choice, "planet", copy.maxPlanetId);
  return copy;
}

/// Has the player choose between the game on the device and `copy` in `prefabDialog`, a `DlgDataVersionSelect`. A
/// dialog already shown shows `copy` from then on.
void AskForChoice(const engine::Prefab& prefabDialog, const CopySummary& copy) {
  if (ChoiceShown()) return shownChoice->ShowCopy(copy);
  shownChoice = UI::ShowDialog<DlgDataVersionSelect>(prefabDialog);
  if (!shownChoice) return;
  shownChoice->ShowCopy(copy);
  shownChoice->OnActionUseLocal = AccountSystem::KeepLocalDataAndUpload;
  shownChoice->OnActionUseServer = AccountSystem::DownloadDataAndReload;
}

void FinishChoice(bool asked);

/// The pause before a choice whose download told no version is tried again.
double choiceRetrySeconds = kFirstChoiceRetrySeconds;
bool choiceRetryWaits = false;

engine::Routine FinishChoiceAfter(double seconds) {
  co_await engine::RealSeconds(seconds);
  choiceRetryWaits = false;
  FinishChoice(false);
}

/// Tries the recorded choice again after a pause that grows each time, as a write to a server that tells nothing
/// usable is.
void FinishChoiceLater() {
  if (choiceRetryWaits) return;
  choiceRetryWaits = true;
  Game::Root().StartRoutine(FinishChoiceAfter(choiceRetrySeconds));
  choiceRetrySeconds = std::min(choiceRetrySeconds * 2, kLongestChoiceRetrySeconds);
}

/// Makes the recorded choice: it downloads the copy, and keeps the game or takes the copy. A choice that cannot be
/// finished now is finished later, in this run or the next. `asked` tells that the player has just chosen.
void FinishChoice(bool asked) {
  if (finishingChoice || (choiceRetryWaits && !asked) || !RecordedChoice()) return;
  finishingChoice = true;
  API::DownloadPrivateData(BusyUntil([asked](bool success, Json document) {
    finishingChoice = false;
    const std::optional<Json> recorded = RecordedChoice();
    if (!recorded) return;
    const Json& choice = *recorded;
    if (!success) {
      platform::log::Info("The choice of game waits: {}", L10N::T(Config::ErrorInfo_NoNetwork));
      // The cloud's game is to replace the one on the device, which is not played meanwhile: the question stays, and
      // says why, until the choice is finished or the player keeps the game on the device instead.
      if (json::GetString(choice, "game") == "cloud") {
        if (ChoiceShown()) shownChoice->ShowUnreachable();
        return;
      }
      if (asked) Alert(Config::ErrorInfo_NoNetwork);
      return;
    }
    if (ChoicePlayer(choice) != API::GameOwner() || !API::PlaysOwnGame()) {
      // The game has gone to another player since: the choice was between it and a copy that is no longer its own.
      if (ChoiceShown()) shownChoice->Close();
      return preferences::DeleteKey(kKeyGameChoice);
    }
    // The game is to descend from the copy that it takes or writes over, so its version must be one that the server
    // makes: until a download tells one, the choice waits, and the server decides nothing meanwhile.
    const std::optional<int64_t> version = VersionOfCopy(document);
    if (!version) {
      platform::log::Info("The choice of game waits for a version of the copy that the server makes");
      return FinishChoiceLater();
    }
    choiceRetrySeconds = kFirstChoiceRetrySeconds;
    // An answer over a copy whose version was not known when it was asked (0) is made over the copy that its own
    // download brings, whose version the write that replaces it names.
    const int64_t answered = json::GetInt64(choice, "copy");
    if (answered != 0 && *version != answered) {
      // Another device has written since the player chose: they choose again, between the games as they are now.
      preferences::DeleteKey(kKeyGameChoice);
      return NotificationCenter::PostEvent(Config::Notify_ServerCopyNewer);
    }
    if (json::GetString(choice, "game") == "cloud") return ReplaceGame(std::move(document), *version, API::UserId());
    KeepGameOverCopy(document, *version);
  }));
}

/// Records the player's choice of `game`, "device" or "cloud", over the copy that they were shown, and makes it. The
/// choice is made in the game that the device holds, whose player the device knows without a sign-in. The record
/// holds only what `RecordedChoice` reads back: a copy whose version was not known is recorded as 0, and a figure
/// that no copy holds as "--", though the session takes them in so already.
void Choose(const char* game) {
  const CopySummary copy = ChoiceShown() ? shownChoice->Copy() : CopySummary::OfSession();
  StoreObject(kKeyGameChoice, {{"game", game},
                               {"copy", copy.version > 0 ? copy.version : 0},
                               {"player", API::GameOwner()},
                               {"hc", online::CopyFigure(copy.hc, false)},
                               {"planet", online::CopyFigure(copy.maxPlanetId, true)}});
  FinishChoice(true);
}

}  // namespace

void AccountSystem::BindAccount(const std::string& userName, const std::string& password, API::Done done) {
  if (!ConnectedOrAlert()) return;
  // The account goes to the player whom a first sign-in on its way makes, as it would had that sign-in landed before.
  API::AfterFirstSignIn(BusyUntil([userName, password, done = std::move(done)] {
    if (!ConnectedOrAlert()) return;
    API::BindAccount(userName, password, FinishBind("TEXT_ACCOUNT_ALREADY_EXISTS", done));
  }));
}

void AccountSystem::LoginAccount(const std::string& userName, const std::string& password) {
  if (!ConnectedOrAlert()) return;
  // An account of the built-in backend is known to this data folder alone, which the failure says.
  Switch([userName,
          password](API::DoneWithError signedIn) { API::AuthorizePlayer(userName, password, std::move(signedIn)); },
         API::AccountsStayInThisFolder() ? "TEXT_LOGIN_FAILED_IN_FOLDER" : "TEXT_LOGIN_FAILED");
}

void AccountSystem::BindFacebook(const std::string& accessToken, API::Done done) {
  API::AfterFirstSignIn(BusyUntil([accessToken, done = std::move(done)] {
    API::FacebookAuthentication(accessToken, false, FinishBind("TEXT_SIGNUP_FAILED_FACEBOOK", done));
  }));
}

void AccountSystem::LoginWithFacebook(const std::string& accessToken) {
  Switch([accessToken](
             API::DoneWithError signedIn) { API::FacebookAuthentication(accessToken, true, std::move(signedIn)); },
         "TEXT_LOGIN_FAILED_FACEBOOK");
}

void AccountSystem::LoadCurAccountDetail() {
  if (!API::PlaysOwnGame()) return;
  API::GetAccountDetail([](bool success, bool tester, bool haveInviteFriendReward) {
    if (success) {
      SettleNameAndFlag();
      FetchWeeklyScore();
    }
    Game::player->isTester = success && tester;
    if (haveInviteFriendReward) Game::socialSys->SetHaveInviteFriendReward(true);
  });
}

void AccountSystem::TrySendLocalName() {
  const Player& player = *Game::player;
  if (!API::PlaysOwnGame() || !API::UserDisplayName().empty() || player.Name().empty()) return;
  API::ChangeDisplayName(player.NationalFlag(), player.Name(), {});
}

void AccountSystem::OnGSAvailabelChanged(bool available) {
  platform::log::Info("------------- OnGSAvailable:{}", available);
  if (available) LoadCurAccountDetail();
}

void AccountSystem::UploadAllData() { upload_queue::GameChanged(); }

void AccountSystem::TryUploadDataFirstTime() {
  if (API::Connected() && API::ServerDataVer() == 0) UploadAllData();
}

void AccountSystem::DownloadDataAndReload() { Choose("cloud"); }

void AccountSystem::KeepLocalDataAndUpload() {
  Choose("device");
  // The game on the device stays, and its welcome back, held while it was to be replaced, is shown now.
  UIOfflineIncome::TryShowOfflineIncomeFromPause(false);
}

bool AccountSystem::GameAwaitsReplacement() {
  const std::optional<Json> choice = RecordedChoice();
  return (choice && CloudChosen(*choice)) || !API::SwitchTarget().empty();
}

bool AccountSystem::TakeSignedInPlayersGame() {
  if (API::SwitchTarget().empty()) return false;
  // A switch that this device began has signed in, and the new player's game has not come yet. The former player's
  // game went to their copy before the sign-in.
  // A switch that is being made in this run goes on by itself, behind its busy indicator.
  if (API::SwitchUnderWay()) return true;
  HoldPlayUntilSwitched();
  if (!API::UserId().empty()) FinishSwitch(API::GameOwner());
  return true;
}

void AccountSystem::RetrySwitch() {
  if (API::SwitchTarget().empty() || API::SwitchUnderWay()) return;
  API::HaveAuthenticated([](bool signedIn) {
    if (signedIn) FinishSwitch(API::GameOwner());
  });
}

void AccountSystem::FinishHeldSwitchOnceOnline() {
  API::OnGSAvailable([](bool available) {
    if (!available) return;
    RetrySwitch();
    FinishChoice(false);
  });
}

bool AccountSystem::CheckLocalDateVerAvalidity(const engine::Prefab& prefabDialog) {
  if (TakeSignedInPlayersGame()) return false;
  if (const std::optional<Json> choice = RecordedChoice()) {
    // A choice of the cloud's game that has not finished keeps its question on screen, in any run, so that the game
    // that it replaces is not played meanwhile.
    if (CloudChosen(*choice)) AskForChoice(prefabDialog, RecordedCopy(*choice));
    FinishChoice(false);
    return false;
  }
  ClearLeftBehind();
  if (!API::CopyIsNewer()) return true;
  AskForChoice(prefabDialog, CopySummary::OfSession());
  return false;
}
