/*
 * Gives each test a freshly started platform and a watch on its log, and runs chosen steps of a
 * test in processes of their own. The listener that `main` registers fills `running` before a test
 * and empties it afterwards. The accessors, the log expectations and `InNewProcess` all work on
 * that one object, so call them only while a test runs. A step process is this same program,
 * narrowed to one test by a filter and told its step and folder through two environment variables.
 */
#include "support/test_support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/desktop.h"
#include "platform/number_text.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How a test tells the process it starts what to run, and where.
constexpr char kStepVariable[] = "ORVALIS_TEST_STEP";
constexpr char kFolderVariable[] = "ORVALIS_TEST_FOLDER";

// Empty in the first process; in a step process, the number of the step it must run, counted from
// 1.
std::optional<int> StepOfThisProcess() {
  const char* step = std::getenv(kStepVariable);
  return step ? platform::ParseInt(step) : std::nullopt;
}

fs::path MakeTempFolder() {
  // A step process shares the folder of the process that started it, so files survive from step to
  // step.
  if (StepOfThisProcess()) return std::getenv(kFolderVariable);
  const fs::path folder = fs::temp_directory_path() / ("orvalis-test-" + platform::random::SecureHex(8));
  fs::create_directory(folder);
  return folder;
}

/// Fails the test for each line of the log that it did not expect, and for each that it expected in vain.
class LogWatch {
 public:
  struct Expectation {
    std::optional<platform::log::Type> type;
    std::string text;
    bool met = false;
  };

  void Add(Expectation expectation) {
    const std::lock_guard lock(mutex_);
    expectations_.push_back(std::move(expectation));
  }

  void Verify() {
    const std::lock_guard lock(mutex_);
    for (const auto& [type, text, met] : expectations_) {
      if (!met) ADD_FAILURE() << "Expected in the log, but never written: " << text;
    }
  }

 private:
  void Hear(platform::log::Type type, std::string_view text) {
    const std::lock_guard lock(mutex_);
    // Plain log lines need no expectation. For other types one match is enough, yet the loop goes
    // on, because a line meets every expectation that it fits.
    bool fine = type == platform::log::Type::Log;
    for (Expectation& expectation : expectations_) {
      if (expectation.type.value_or(type) != type || text.find(expectation.text) == std::string_view::npos) continue;
      fine = expectation.met = true;
    }
    if (!fine) ADD_FAILURE() << "Unexpected in the log: [" << platform::log::Name(type) << "] " << text;
  }

  std::mutex mutex_;
  std::vector<Expectation> expectations_;
  // Declared last, so that the mutex and the list exist before the receiver does and outlive it.
  platform::log::Receiver receiver_{[this](platform::log::Type type, std::string_view text) { Hear(type, text); }};
};

struct RunningTest {
  fs::path folder = MakeTempFolder();
  platform::Outbox outbox;
  LogWatch logWatch;
  int stepsSeen = 0;
};

std::optional<RunningTest> running;

class Surroundings final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    // Must come first, since `RestartPlatform` takes its data folder and outbox from `running`.
    running.emplace();
    platform::random::Seed(1);
    RestartPlatform();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    // Stopped before the check, so that a line written while stopping still counts.
    platform::Stop();
    running->logWatch.Verify();
    std::error_code ignored;
    if (!StepOfThisProcess()) fs::remove_all(running->folder, ignored);
    running.reset();
  }
};

/// Runs the current test again in a new process, and says whether it passed.
bool RunStepProcess(int step) {
  const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
  std::string program = fs::canonical("/proc/self/exe");
  std::string filter = fmt::format("--gtest_filter={}.{}", info.test_suite_name(), info.name());
  std::string brief = "--gtest_brief=1";
  std::string stepSetting = fmt::format("{}={}", kStepVariable, step);
  std::string folderSetting = fmt::format("{}={}", kFolderVariable, TempFolder().string());
  char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
  // Placed ahead of the inherited variables, so that `getenv` finds these first. Both arrays only
  // point into the strings, which must live until the spawn returns.
  std::vector<char*> environment = {stepSetting.data(), folderSetting.data()};
  for (char** setting = environ; *setting; ++setting) environment.push_back(*setting);
  environment.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) return false;
  // A status of 0 means exit code 0 and no signal, so a crashed step counts as failed.
  return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

// The rest of the test, its tear-down included, belongs to the first process.
[[noreturn]] void RunStepAndExit(const std::function<void()>& step) {
  platform::RunLogged(step);
  platform::Stop();
  running->logWatch.Verify();
  // `_Exit` flushes no streams, so failure messages still in a buffer would be lost.
  std::fflush(nullptr);
  std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

const fs::path& TempFolder() { return running->folder; }

fs::path DataFolder() { return TempFolder() / "data"; }

platform::Outbox& Outbox() { return running->outbox; }

void RestartPlatform() { platform::Start({.dataFolder = DataFolder(), .desktop = &Outbox()}); }

void ExpectLog(platform::log::Type type, std::string_view text) { running->logWatch.Add({type, std::string(text)}); }

void AllowLog(std::string_view text) { running->logWatch.Add({.text = std::string(text), .met = true}); }

bool PollUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  for (platform::Poll(); !done(); platform::Poll()) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "What the test was waiting for never happened";
      return false;
    }
    std::this_thread::sleep_for(500us);
  }
  return true;
}

bool PollUntilIdle() {
  return PollUntil([] { return !platform::HasRequestsInFlight(); });
}

void InNewProcess(const std::function<void()>& step) {
  // Both processes count the calls alike, which is how they agree on a step. In the process for
  // step 2, the first call gets 1 and returns; the second gets 2, runs and exits. Calls must
  // therefore come in the same order on every run.
  const int number = ++running->stepsSeen;
  if (StepOfThisProcess() == number) RunStepAndExit(step);
  if (StepOfThisProcess()) return;
  // Stopped here so that two processes do not work on the data folder at once.
  platform::Stop();
  EXPECT_TRUE(RunStepProcess(number)) << "Step " << number << " failed in its own process";
  RestartPlatform();
}

}  // namespace test

int main(int argc, char** argv) {
  // No test may depend on where its machine stands or what it speaks.
  setenv("TZ", "UTC", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new test::Surroundings);
  return RUN_ALL_TESTS();
}
