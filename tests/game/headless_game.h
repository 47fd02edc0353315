#pragma once

#include <cmath>

#include "engine/time.h"
#include "engine/world.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "templates/catalogue.h"
#include "templates/kit/kit.h"
#include "templates/root.h"

/// The game's root and models on the shipped tables and a virtual clock, with empty scenes in place of the screens.
/// The platform must be running. Nothing animates, so the caller ends launches and planet visits itself.
class HeadlessGame {
 public:
  static constexpr double kFrame = 1.0 / 32;

  /// A Monday noon.
  static DateTime DefaultStart() { return DateTime(2030, 1, 7, 12, 0, 0, DateTime::Kind::Utc); }

  /// Creates the root and loads the tables, but not yet the saved game.
  explicit HeadlessGame(DateTime now = DefaultStart()) {
    platform::clock::UseVirtual(now);
    templates::Install();
    const auto emptyScene = [](engine::Node& scene) { kit::Canvas(scene); };
    engine::World::RegisterScenes({{"PlayScene", emptyScene}, {"ReloadingScene", emptyScene}});
    engine::World::LoadScene("PlayScene");
    engine::time::SkipToNow();
    engine::World::Step();

    engine::World::SceneRoot().AddChild("Game", templates::BuildRoot);
    Game::LoadStaticData();
    Game::Root().OnLanguageChanged();
  }

  ~HeadlessGame() { engine::World::Shutdown(); }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  static void Frame(double seconds = kFrame) {
    platform::clock::Advance(seconds);
    platform::Poll();
    engine::World::Step();
  }

  static void Run(double seconds, double frame = kFrame) {
    for (long left = std::lround(seconds / frame); left > 0; --left) Frame(frame);
  }

  /// Sends the app to the background and brings it back. Paying for the absence is the play scene's part.
  static void Away(double seconds) {
    engine::World::Pause(true);
    platform::clock::AdvanceWallClock(seconds);
    engine::World::Pause(false);
  }
};
