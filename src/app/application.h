#pragma once

#include <memory>
#include <string>

#include "engine/window/main_loop.h"
#include "platform/platform.h"

namespace server {
class Server;
}

namespace app {

/// The game with all that it runs on, but for the window: the device layer, the backend and the world.
/// The `orvalis` program runs it in a window, and the driver without one.
class Application final : public engine::App {
 public:
  static constexpr char kNoServer[] = "none";

  struct Options {
    platform::Options platform;
    /// The backend's URL, `kNoServer` to play offline, or empty to run one inside the game.
    std::string server;
    /// A developer's scene to open once the boot has finished.
    std::string scene;
  };

  /// Starts the device layer, so that preferences can be prepared before `Start`. Throws, with a message for the
  /// player, when the data folder or the settings file cannot be used.
  explicit Application(Options options);
  /// Quits.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// Connects to the backend and asks for the first scene, which the next frame loads. Throws when the backend cannot
  /// be started or its URL is bad.
  void Start() override;
  /// Delivers the answers that have arrived, and steps the world.
  void Frame() override;
  void Idle() override;
  void SetPaused(bool paused) override;
  /// Goes to the background, destroys the world and stops the device layer. A second call does nothing.
  void Quit() override;

 private:
  void ConnectToBackend();

  Options options_;
  std::unique_ptr<server::Server> embeddedServer_;
  bool paused_ = false;
  bool hasQuit_ = false;
};

}  // namespace app
