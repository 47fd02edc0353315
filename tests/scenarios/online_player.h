#pragma once

#include <algorithm>
#include <chrono>
#include <string>

#include "driver/driver_process.h"
#include "platform/clock.h"
#include "server/server.h"
#include "support/test_support.h"

/// A game in a process of its own, on a backend that the test hosts. A second one of the same name is a restart.
class OnlinePlayer : public DriverProcess {
 public:
  OnlinePlayer(const std::string& name, const server::Server& backend)
      : DriverProcess(test::TempFolder() / name,
                      {"--server", backend.Url(), "--now", platform::clock::WorldUtcNow().ToIso()}),
        name_(name) {}

  /// Enters a saved game whose player has no name yet, and gives them theirs.
  void Begin(const Json& game) {
    Do(R"(pref Key_CurLanguage "English")");
    Do("pref Key_HaveAcceptPrivacy true");
    Do("pref Key_GameData " + Json(game.dump()).dump());
    Do("until ChangeDisplayNameDialog");
    Do("type ChangeDisplayNameDialog/inputFiledName " + name_);
    Tap("ChangeDisplayNameDialog/btnOK");
  }

  /// Each tap is given time for its dialog to open or close.
  void Tap(const std::string& target) {
    Do("tap " + target);
    Do("run 0.5");
  }

  /// Plays on until the screen has that text. Pushes travel in real time.
  testing::AssertionResult Sees(const std::string& text) {
    Json texts;
    const auto seen = [&] {
      texts = Do("screen")["texts"];
      return std::ranges::count(texts, Json(text)) > 0;
    };
    if (PlayUntil(seen)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the screen has " << texts;
  }

  int Gems() { return std::stoi(State()["player"]["rmb"].get<std::string>()); }

 private:
  std::string name_;
};
