#pragma once

#include <string>

#include "engine/prefab.h"
#include "online/api.h"

/// Binds the player to an account, switches to another, and keeps the saved game in step with the server's copy.
/// It has no state: the account is `API`'s and the game is the root's.
class AccountSystem {
 public:
  /// Tells the player the outcome in an alert. Without a connection `done` is not called. A bind, like a login, that
  /// the player starts while the first sign-in of the run is on its way goes on once that sign-in is answered.
  static void BindAccount(const std::string& userName, const std::string& password, API::Done done);
  /// Signs in as another player and replaces the local game with theirs. The present player's game, unread mail and
  /// pending score go to their copy on the server first; when that cannot be done, the player is asked whether to go
  /// on without it. Their game takes nothing of the present player's.
  static void LoginAccount(const std::string& userName, const std::string& password);
  static void BindFacebook(const std::string& accessToken, API::Done done);
  static void LoginWithFacebook(const std::string& accessToken);

  /// Settles the name and flag with the server, and picks up the tester flag, a waiting invite reward and this week's
  /// score.
  static void LoadCurAccountDetail();
  /// Gives a signed-in player whom the server knows by no name the one in the local game.
  static void TrySendLocalName();
  static void OnGSAvailabelChanged(bool available);

  /// Has the whole game uploaded after whatever waits. It never replaces a copy that another device wrote.
  static void UploadAllData();
  /// Uploads when the server has no copy yet.
  static void TryUploadDataFirstTime();
  /// The player's choice between the local game and the signed-in player's newer server copy. Each is recorded before
  /// it acts, with the version of the copy that it answers, and finished wherever it is cut off: at the next start, or
  /// as soon as the server can be reached. Should another device write meanwhile, the player is asked again.
  ///
  /// Replaces the local game with the copy, keeping the unread mail, and reloads the scene.
  static void DownloadDataAndReload();
  /// Keeps the local game in place of the copy. The mail and the score that another device left in that copy are taken
  /// into the game first.
  static void KeepLocalDataAndUpload();
  /// While a switch that this device began has signed in and not yet brought the new player's game, holds play behind
  /// a dialog, brings that game as soon as the new player is signed in, and answers true.
  static bool TakeSignedInPlayersGame();
  /// Tries again to finish such a switch.
  static void RetrySwitch();
  /// Has such a switch, and a choice of game that was cut off, go on whenever the backend can be reached again, in any
  /// run.
  static void FinishHeldSwitchOnceOnline();
  /// Whether a step that the player began is to replace the game on the device: a "Load the cloud game" that has not
  /// been finished, or a switch whose new game has not come. Nothing is to be played in that game meanwhile.
  static bool GameAwaitsReplacement();
  /// True when the local game is up to date. Otherwise it shows `prefabDialog`, a `DlgDataVersionSelect`, to let the
  /// player choose a copy.
  static bool CheckLocalDateVerAvalidity(const engine::Prefab& prefabDialog);
};
