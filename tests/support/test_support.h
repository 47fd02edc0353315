#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace platform {
class Outbox;
}

/// What every test can count on. Before each test the platform is started on an empty temporary data folder, with an
/// outbox for a desktop and no server. Any warning, error or exception in the log that the test did not expect fails
/// it.
namespace test {

/// A temporary folder for this test, removed when it ends.
const std::filesystem::path& TempFolder();

/// The data folder, inside `TempFolder()`.
std::filesystem::path DataFolder();

/// What the test has handed to the desktop.
platform::Outbox& Outbox();

/// Stops the platform and starts it again on the same data folder.
void RestartPlatform();

/// From here on, lines of this type that contain `text` are fine, and the test fails unless at least one comes.
void ExpectLog(platform::log::Type type, std::string_view text);
inline void ExpectWarning(std::string_view text) { ExpectLog(platform::log::Type::Warning, text); }
inline void ExpectError(std::string_view text) { ExpectLog(platform::log::Type::Error, text); }
inline void ExpectException(std::string_view text) { ExpectLog(platform::log::Type::Exception, text); }

/// From here on, lines that contain `text` are fine, whether or not one comes.
void AllowLog(std::string_view text);

/// Polls the platform until `done` holds. Fails the test and returns false after 30 real seconds.
bool PollUntil(const std::function<bool()>& done);

/// Polls the platform until no request is in flight.
bool PollUntilIdle();

/// Runs `step` in a new process, on this test's data folder, and waits for it; a failure there fails the test. Call it
/// several times to play across restarts.
///
/// The new process runs the test from its top, skips the other steps, and exits after its own. So keep everything that
/// touches the game inside steps, and pass values between them through files in `TempFolder()`.
void InNewProcess(const std::function<void()>& step);

}  // namespace test
