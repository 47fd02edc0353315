/*
 * Prints lines to standard error and passes them to the registered receivers, all under one lock.
 * Receivers enter and leave the list in their constructor and destructor, so the list holds plain
 * pointers to their callbacks.
 */
#include "platform/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform::log {
namespace {

struct Log {
  // Recursive, because a receiver that logs enters Write again on the thread that already holds
  // it.
  std::recursive_mutex mutex;
  std::vector<const Receiver::Callback*> receivers;
  std::atomic<bool> plainLinesEnabled = true;
  bool verbose = std::getenv("ORVALIS_VERBOSE") != nullptr;
  bool delivering = false;
};

// Never destroyed, so that static objects can log while the process ends.
Log& TheLog() {
  static Log& log = *new Log;
  return log;
}

}  // namespace

std::string_view Name(Type type) {
  constexpr std::string_view kNames[] = {"Log", "Warning", "Error", "Exception"};
  return kNames[static_cast<int>(type)];
}

void Write(Type type, std::string_view text) {
  Log& log = TheLog();
  const bool dropped = type == Type::Log && !log.plainLinesEnabled;
  if (dropped && !log.verbose) return;
  const std::lock_guard lock(log.mutex);
  if (type != Type::Log || log.verbose) std::fputs(fmt::format("[{}] {}\n", Name(type), text).c_str(), stderr);
  if (dropped || log.delivering) return;

  struct Delivery {
    // Clears the flag even when a receiver throws; left set, it would stop all later delivery.
    bool& flag;
    ~Delivery() { flag = false; }
  } delivery{log.delivering = true};
  // Goes by index because a receiver may register another one, and the vector may then move its
  // elements.
  for (size_t i = 0; i < log.receivers.size(); ++i) (*log.receivers[i])(type, text);
}

void SetPlainLinesEnabled(bool enabled) { TheLog().plainLinesEnabled = enabled; }

Receiver::Receiver(Callback callback) : callback_(std::move(callback)) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().receivers.push_back(&callback_);
}

Receiver::~Receiver() {
  const std::lock_guard lock(TheLog().mutex);
  std::erase(TheLog().receivers, &callback_);
}

}  // namespace platform::log
