#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// What a device gives the game. The app and the driver start it, poll it once a frame and stop it.
namespace platform {

class Desktop;

struct Options {
  /// Empty for `DefaultDataFolder()`.
  std::filesystem::path dataFolder;
  /// Overrides the built-in settings; may be empty.
  std::filesystem::path settingsFile;
  /// Where links, the clipboard, notifications and pictures go; it must outlive `Stop`. Null for the user's real
  /// desktop and keyring. With any other, secrets stay under the data folder.
  Desktop* desktop = nullptr;
};

/// Locks the data folder and loads the settings; stops an earlier start first. Throws `std::runtime_error` with a
/// message for the player when the folder is in use or the settings file is bad.
void Start(const Options& options);

bool IsStarted();

/// Drops the requests in flight without answering them, closes the files and unlocks the data folder.
void Stop();

/// Delivers the answers that have arrived. Main thread only. An exception that leaves a callback is logged.
void Poll();

/// Whether an answer is still to come from a later `Poll`.
bool HasRequestsInFlight();

/// Runs `task` on the main thread during the next `Poll`. Any thread may call this.
void Post(std::function<void()> task);

/// Runs a callback and logs an exception that leaves it, so that the callbacks after it are still delivered.
void RunLogged(const std::function<void()>& callback);

/// The backend's base address ("http://127.0.0.1:8080"), which the app sets after `Start`. It also serves the
/// configuration, the data package and feedback. While it is empty there is no network: every request fails at once.
void SetServerUrl(std::string url);
const std::string& ServerUrl();
/// Whether the backend is the one that the game runs by itself, which keeps its accounts in this data folder alone.
void SetServerBuiltIn(bool builtIn);
bool ServerBuiltIn();

/// Something with work in the background. It is polled for as long as it lives. Main thread only.
class Service {
 public:
  Service();
  virtual ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  /// Delivers what has arrived.
  virtual void Poll() = 0;
  virtual bool HasRequestsInFlight() const { return false; }
  /// The platform is stopping: end threads, close files and forget callbacks.
  virtual void Stop() {}
};

}  // namespace platform
