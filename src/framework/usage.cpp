/*
 * Works out at startup whether the app has run before, and updates the stored times and the run
 * count. The stored first time doubles as the mark of an earlier run.
 */
#include "framework/usage.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/preferences.h"

namespace Tarnwell {
namespace {

namespace preferences = platform::preferences;

constexpr std::string_view kTimePattern = "HH:mm:ss";

// Puts the stored time on today's date, so "08:15:30" becomes 08:15:30 today. A text that does not
// fit the pattern gives nothing.
std::optional<DateTime> ReadTimeOfDay(const char* key, DateTime today) {
  const auto time = DateTime::ParseExact(preferences::GetString(key), kTimePattern);
  if (!time) return std::nullopt;
  return today.Date() + time->TimeOfDay();
}

}  // namespace

void Usage::OnInit() {
  const DateTime now = platform::clock::UtcNow();
  const preferences::Transaction transaction;
  if (const auto first = ReadTimeOfDay(KeyFristRunTime, now)) {
    firstRunTime = *first;
    // Read before the current time overwrites the same key below.
    lastRunTime = ReadTimeOfDay(KeyLastRunTime, now).value_or(DateTime());
    // The sum is made in double, where adding one to the largest int does not overflow.
    runTimeCount = platform::ToInt(preferences::GetDouble(KeyRunTimeCount) + 1);
  } else {
    isFirstRun = true;
    firstRunTime = now;
    runTimeCount = 1;
    preferences::SetString(KeyFristRunTime, now.ToString(kTimePattern));
  }
  preferences::SetString(KeyLastRunTime, now.ToString(kTimePattern));
  preferences::SetInt(KeyRunTimeCount, runTimeCount);
  platform::log::Info("Usage:firstTime:{0},firstRunTime:{1},lastRunTime:{2},runTimeCount:{3}", isFirstRun,
                      firstRunTime.ToString(), lastRunTime.ToString(), runTimeCount);
}

}  // namespace Tarnwell
