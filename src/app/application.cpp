#include "app/application.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/time.h"
#include "engine/world.h"
#include "online/upload_queue.h"
#include "platform/backend_client.h"
#include "platform/files.h"
#include "platform/log.h"
#include "server/server.h"
#include "templates/catalogue.h"

namespace app {
namespace {

/// How long a player who leaves the game waits, at most, for what they leave to reach the copy.
constexpr double kLeavingSeconds = 2;

}  // namespace

Application::Application(Options options) : options_(std::move(options)) { platform::Start(options_.platform); }

Application::~Application() { Quit(); }

void Application::Start() {
  ConnectToBackend();
  templates::Install();
  if (const auto scenes = engine::World::SceneNames();
      !options_.scene.empty() && !std::ranges::count(scenes, options_.scene)) {
    throw std::runtime_error(
        fmt::format("there is no scene {}; there are {}", options_.scene, fmt::join(scenes, ", ")));
  }
  engine::World::LoadScene(templates::FirstScene());
  engine::time::SkipToNow();
}

void Application::ConnectToBackend() {
  if (options_.server == kNoServer) return;
  std::string url = options_.server;
  if (url.empty()) {
    try {
      embeddedServer_ = std::make_unique<server::Server>(server::Options{
          .dataDir = platform::DataFolder() / "backend", .tablesDir = platform::AssetFolder() / "data"});
    } catch (const std::runtime_error& error) {
      // The saved game does not depend on the backend, so a fault there must not keep the player from it.
      platform::log::Warning("Playing offline. {}", error.what());
      return;
    }
    url = embeddedServer_->Url();
  }
  platform::Backend().Open({.url = url, .dataDir = platform::DataFolder()});
  platform::SetServerUrl(url);
  platform::SetServerBuiltIn(embeddedServer_ != nullptr);
}

void Application::Frame() {
  platform::Poll();
  engine::World::Step();
  if (!options_.scene.empty() && engine::World::SceneName() != templates::FirstScene()) {
    engine::World::LoadScene(std::exchange(options_.scene, {}));
  }
}

void Application::Idle() { platform::Poll(); }

void Application::SetPaused(bool paused) {
  paused_ = paused;
  engine::World::Pause(paused);
  // The player may not come back, or come back on another device.
  if (paused) upload_queue::GameLeft();
}

void Application::Quit() {
  if (std::exchange(hasQuit_, true)) return;
  // The world is ending, and what answers meanwhile opens nothing.
  engine::World::RequestQuit();
  if (!paused_) SetPaused(true);
  upload_queue::AwaitAll(kLeavingSeconds);
  engine::World::Shutdown();
  platform::Backend().Close();
  embeddedServer_.reset();
  platform::Stop();
}

}  // namespace app
