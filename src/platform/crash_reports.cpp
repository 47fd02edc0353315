/*
 * Keeps two records: a signal handler writes the back trace of a crash, and a log receiver adds
 * logged exceptions to a journal. Both live in one static agent from `Start` to `Stop`. What the
 * handler needs is prepared beforehand, because little is allowed inside a signal handler.
 */
#include "platform/crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>

#include "platform/bounded_journal.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace platform::crash_reports {
namespace {

constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 64;

/// Writes a back trace to a file when the process crashes, and then lets the crash take its course.
class CrashTrap {
 public:
  CrashTrap(const std::filesystem::path& file, std::string heading) : file_(file), heading_(std::move(heading)) {
    // The first back trace loads a library, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // Set before the handlers go in, since `OnSignal` reads it as soon as one runs.
    armed_ = this;
    struct sigaction action {};
    action.sa_sigaction = &OnSignal;
    // `SA_ONSTACK` uses the thread's alternate stack if it has one, which a handler needs when the
    // ordinary stack has overflowed. `SA_SIGINFO` supplies the `si_code` that `OnSignal` tests.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &action, &previous_[i]);
  }

  ~CrashTrap() { Disarm(); }
  // `armed_` points at this very object, and destroying a copy would take the handlers away.
  CrashTrap(const CrashTrap&) = delete;
  CrashTrap& operator=(const CrashTrap&) = delete;

 private:
  static void OnSignal(int signal, siginfo_t* info, void*) {
    // The earlier handlers come back first, so the signal that follows the report reaches them and
    // not this trap again.
    armed_->Disarm();
    armed_->WriteReport(signal);
    // A faulting instruction runs again on return; a signal that was sent has to be sent again.
    if (info->si_code <= 0) raise(signal);
  }

  // Keeps to raw descriptors and a buffer on the stack, as allocating could hang if the crash came
  // inside the allocator. For SIGSEGV the first line ends in "SIG" + "SEGV".
  void WriteReport(int signal) const {
    const int file = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    for (const char* text : {heading_.c_str(), sigabbrev_np(signal), "\n"}) {
      if (write(file, text, std::strlen(text)) < 0) break;
    }
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file);
    close(file);
  }

  void Disarm() const {
    for (size_t i = 0; i < kFatalSignals.size(); ++i) sigaction(kFatalSignals[i], &previous_[i], nullptr);
  }

  static inline const CrashTrap* armed_ = nullptr;
  std::string file_;
  std::string heading_;
  std::array<struct sigaction, kFatalSignals.size()> previous_{};
};

class Agent final : public Service {
 public:
  void Start(std::string_view appId, bool debugMode) {
    const Json app = {{"appId", appId}, {"version", device::AppVersion()}};
    // On a second start `emplace` destroys the old trap first, so the new one saves the handlers
    // from before it and not `OnSignal`.
    trap_.emplace(DataFolder() / "last_crash.txt", fmt::format("Orvalis {} ended on SIG", device::AppVersion()));
    const BoundedJournal journal(DataFolder() / "crash_reports.jsonl");
    // The receiver holds its own copies of the journal, the app's details and the mode, so it does
    // not depend on the locals of `Start`.
    receiver_.emplace([=](log::Type type, std::string_view text) {
      if (type != log::Type::Exception && !(debugMode && type == log::Type::Error)) return;
      journal.Add(log::Name(type), {{"app", app}, {"text", text}});
    });
  }

  void Poll() override {}

  void Stop() override {
    receiver_.reset();
    trap_.reset();
  }

 private:
  std::optional<CrashTrap> trap_;
  std::optional<log::Receiver> receiver_;
};

}  // namespace

void Start(std::string_view appId, bool debugMode) {
  static Agent agent;
  agent.Start(appId, debugMode);
}

}  // namespace platform::crash_reports
