#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/frames.h"
#include "framework/l10n.h"
#include "game/headless_game.h"
#include "online/api.h"
#include "platform/backend_client.h"
#include "platform/json.h"
#include "server/server.h"
#include "support/test_support.h"

/// Somebody else on the same server, speaking the wire's language.
class OtherPlayer {
 public:
  OtherPlayer(const std::string& url, const std::string& name);

  /// These wait for the reply, which must be a success, and give its script data.
  Json Ask(const Json& request);
  Json Event(const std::string& code, const Json& attributes);

 private:
  platform::BackendClient client_;
};

/// The game, without its scenes, on a virtual clock and talking to a real backend over a real socket.
class OnlineTest : public WorldTest {
 protected:
  void TearDown() override;

  /// Starts the game as the boot does: connects, signs in and loads the save.
  void Launch();
  void LaunchOffline();
  /// Starts the backend and waits for the socket, without signing in.
  void Connect();
  static void SignIn();
  void StopServer();

  /// Runs `play` in a process of its own on that device's data folder, and ends it without saving. All devices share
  /// the backend's storage.
  void OnDevice(const std::string& name, const std::function<void()>& play);
  /// Lets the server act on a request, but leaves the device's storage as if the reply had never come. The device's
  /// turn must end with this.
  void CrashBeforeReplyTo(const std::function<void()>& send);

  std::unique_ptr<OtherPlayer> NewPlayer(const std::string& name);
  /// Has the server mail the signed-in player, and waits for it.
  static void Mail(const std::string& title);
  static std::filesystem::path ServerFolder() { return test::TempFolder() / "server"; }

  /// Waits for every answer, and lets dialogs open and scenes load.
  static void Settle();
  /// Expects that text's alert to be the only dialog once all has settled, and closes it.
  static void ExpectAlert(const std::string& textKey);

  /// Calls `start` with a callback, lets all settle, and gives the first of the callback's arguments.
  template <class... Results>
  static std::tuple<Results...> Await(auto start) {
    std::optional<std::tuple<Results...>> results;
    start([&results](const Results&... values, const auto&...) {
      EXPECT_FALSE(results) << "Answered twice";
      results.emplace(values...);
    });
    Settle();
    return results.value();
  }

  static bool Succeeds(auto start) { return std::get<0>(Await<bool>(start)); }

 private:
  std::filesystem::path deviceFolder_ = test::DataFolder();
  std::unique_ptr<server::Server> server_;
  std::optional<HeadlessGame> game_;
};

MATCHER(IsRefusalText, "is the key of a text that explains a refusal") {
  return arg != "TEXT_NO_NETWORK" && !Tarnwell::L10N::T(arg).starts_with("NOKey_");
}
