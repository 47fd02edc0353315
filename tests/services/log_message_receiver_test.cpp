/*
 * Checks which log lines a LogMessageReceiver writes to its file, in what layout, and that the
 * file changes with the date.
 */
#include "services/operate_log/log_message_receiver.h"

#include "engine/frames.h"
#include "platform/files.h"

namespace {

using LogFile = WorldTest;

TEST_F(LogFile, GetsAllButPlainLinesWhileEnabledWithOneFileForEachDay) {
  test::AllowLog("fuel");
  // One second before midnight, so that the advance by 1 below moves the date from 7 to 8 January
  // and the warning starts a second file.
  platform::clock::UseVirtual(DateTime(2030, 1, 7, 23, 59, 59));
  engine::time::SkipToNow();
  auto& receiver = NewNode().Add<LogMessageReceiver>();
  // Brings the game time to the 0.25 in the expected lines; only the wall clock moves after it.
  Frame(0.25);
  platform::clock::AdvanceWallClock(1);
  platform::log::Info("fuel is fine");
  platform::log::Warning("fuel is low");
  platform::log::Error("fuel is out");
  receiver.SetEnabled(false);
  platform::log::Error("fuel is still out");

  EXPECT_THAT(platform::ReadFile(platform::DataFolder() / "log_20300107.log").value(), testing::HasSubstr("listening"));
  EXPECT_EQ(platform::ReadFile(platform::DataFolder() / "log_20300108.log"),
            "======="
            "\n>>>Date:2030-01-08 00:00:00Z(0.25)\n~LogType:Warning\n~LogString:fuel is low\n~StackTrace:\n"
            "\n>>>Date:2030-01-08 00:00:00Z(0.25)\n~LogType:Error\n~LogString:fuel is out\n~StackTrace:\n");
}

}  // namespace
