#include "platform/platform.h"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace platform {
namespace {

/// Blocks at least this large are mapped on their own, and go back to the system when they are freed.
constexpr int kLargestHeapBlock = 256 << 10;

/// What lasts from `Start` to `Stop`.
struct Running {
  std::filesystem::path dataFolder;
  Desktop* desktop;
  FolderLock lock{dataFolder};
};

struct State {
  std::unique_ptr<Running> running;
  std::string serverUrl;
  bool serverBuiltIn = false;
  std::vector<Service*> services;
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;
};

// Never destroyed, so that static services can leave while the process ends.
State& TheState() {
  static State& state = *new State;
  return state;
}

const Running& Started() {
  if (!TheState().running) throw std::logic_error("The platform is used before platform::Start");
  return *TheState().running;
}

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(TheState().postedMutex);
  return std::exchange(TheState().posted, {});
}

// A callback may create or destroy services.
void ForEachService(void (Service::*operation)()) {
  const std::vector<Service*>& services = TheState().services;
  for (Service* service : std::vector(services)) {
    if (std::ranges::count(services, service) > 0) RunLogged([&] { (service->*operation)(); });
  }
}

}  // namespace

void Start(const Options& options) {
  Stop();
  // Pictures are large and come and go with the screens. Left to itself, the allocator raises this bound each time
  // one is freed, and then keeps their memory in the heap.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  settings::Load(options.settingsFile);
  const auto folder = options.dataFolder.empty() ? DefaultDataFolder() : std::filesystem::absolute(options.dataFolder);
  TheState().running = std::make_unique<Running>(folder, options.desktop ? options.desktop : &UserDesktop());
  FinishMovingFiles(folder);
}

bool IsStarted() { return TheState().running != nullptr; }

void Stop() {
  ForEachService(&Service::Stop);
  TakePosted();
  preferences::Close();
  TheState().serverUrl.clear();
  TheState().serverBuiltIn = false;
  TheState().running.reset();
}

void Poll() {
  for (const auto& task : TakePosted()) RunLogged(task);
  ForEachService(&Service::Poll);
}

bool HasRequestsInFlight() {
  if (std::ranges::any_of(TheState().services, &Service::HasRequestsInFlight)) return true;
  const std::lock_guard lock(TheState().postedMutex);
  return !TheState().posted.empty();
}

void Post(std::function<void()> task) {
  const std::lock_guard lock(TheState().postedMutex);
  TheState().posted.push_back(std::move(task));
}

void RunLogged(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    log::Write(log::Type::Exception, error.what());
  }
}

void SetServerUrl(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  TheState().serverUrl = std::move(url);
}

const std::string& ServerUrl() { return TheState().serverUrl; }

void SetServerBuiltIn(bool builtIn) { TheState().serverBuiltIn = builtIn; }

bool ServerBuiltIn() { return TheState().serverBuiltIn; }

const std::filesystem::path& DataFolder() { return Started().dataFolder; }

Desktop& CurrentDesktop() { return *Started().desktop; }

Service::Service() { TheState().services.push_back(this); }

Service::~Service() { std::erase(TheState().services, this); }

}  // namespace platform
