#pragma once

#include <any>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/notification_center.h"
#include "game/game.h"
#include "game/headless_game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "platform/json.h"
#include "support/test_support.h"

/// Keeps the payloads of one event for as long as it lives.
class EventRecorder {
 public:
  explicit EventRecorder(std::string_view name) {
    NotificationCenter::AddEventListener(name, this, [this](const std::any& payload) { payloads_.push_back(payload); });
  }
  ~EventRecorder() { NotificationCenter::RemoveAllEventListeners(this); }
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  int Count() const { return static_cast<int>(payloads_.size()); }

  template <class Payload>
  Payload At(int index) const {
    return std::any_cast<Payload>(payloads_.at(index));
  }

 private:
  std::vector<std::any> payloads_;
};

/// A test that boots the game itself, after preparing the preferences or inside `test::InNewProcess`.
class UnbootedGameTest : public testing::Test {
 protected:
  /// Loads the stored game, or starts a new one.
  void Boot(DateTime now = HeadlessGame::DefaultStart()) {
    game_.emplace(now);
    Game::LoadSavedGame();
  }

  void TearDown() override { game_.reset(); }

  static void Frame() { HeadlessGame::Frame(); }
  static void RunFor(double seconds) { HeadlessGame::Run(seconds); }
  static void Away(double seconds) { HeadlessGame::Away(seconds); }

  static void Launch() {
    Game::ship->Launch();
    Game::ship->LaunchComplete();
  }

  /// Puts the ship in flight at the very start of the leg that leads to this target.
  static void FlyTowards(int targetID) {
    Launch();
    Game::ship->status = Ship::State::Straight;
    Game::ship->haveExploreCurPlanet = false;
    const SDTarget* previous = Game::targetDataManager.GetObjectByID(targetID - 1);
    Game::ship->currentTarget =
        previous ? Game::targetDataManager.GetNextTarget(previous) : Game::targetDataManager.objects.front();
    Game::ship->distance = previous ? previous->distance : 0;
  }

  static void ArriveAt(int targetID) {
    FlyTowards(targetID);
    Game::ship->distance = Game::ship->currentTarget->distance;
    Game::ship->CheckArriveTarget();
  }

  static void SetBalance(Currency type, double amount) {
    Game::player->Cost(type, Game::player->Balance(type), LogSource::DEBUG);
    Game::player->AddCurrency(type, amount, LogSource::DEBUG);
  }

  /// The saved game as it would be read back from its text.
  static Json Saved() { return *platform::json::Parse(platform::json::Print(Game::Root().dumpJson())); }

  /// Replaces the game within this process.
  static void Load(const Json& document) {
    Game::Root().ResetData();
    Game::Root().loadJson(document);
  }

  std::optional<HeadlessGame> game_;
};

/// A test that begins with a new game, its ship still on Earth.
class GameTest : public UnbootedGameTest {
 protected:
  void SetUp() override { Boot(); }
};
