/*
 * Appends log lines above the plain level to a daily file. Enabling it caches the folder and the
 * game time, writes a start entry and only then subscribes to the log; each frame refreshes the
 * cached time.
 */
#include "services/operate_log/log_message_receiver.h"

#include "engine/time.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/number_text.h"

using platform::log::Type;

void LogMessageReceiver::OnEnable() {
  folder_ = platform::DataFolder();
  Update();
  // This marks each start in the file. Nothing is wrong, so it stays out of the log that tests and players see.
  HandleLog("LogMessageReceiver is listening", "", Type::Warning);
  // Subscribing comes last because lines may arrive from other threads at once, and `folder_` must
  // be set by then.
  receiver_.emplace([this](Type type, std::string_view text) { HandleLog(text, "", type); });
}

void LogMessageReceiver::Update() { gameTime_ = engine::time::Now(); }

void LogMessageReceiver::HandleLog(std::string_view logString, std::string_view stackTrace, Type type) const {
  if (type != Type::Log) SaveToLocal(logString, stackTrace, type);
}

// The file's day is UTC but the entry's date is local: 23:30 UTC on 7 January at +09:00 goes into
// the file of the 7th, dated 08:30 on the 8th.
void LogMessageReceiver::SaveToLocal(std::string_view logString, std::string_view stackTrace, Type type) const {
  const DateTime now = platform::clock::UtcNow();
  const std::filesystem::path file = folder_ / fmt::format("log_{}.log", now.ToString("yyyyMMdd"));
  const std::string entry = fmt::format("\n>>>Date:{0}({1})\n~LogType:{2}\n~LogString:{4}\n~StackTrace:{3}\n",
                                        now.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ssZ"),
                                        platform::FloatText(gameTime_), Name(type), stackTrace, logString);
  if (!platform::AppendToFile(file, entry, /*heading=*/"=======")) {
    platform::log::Error("Cannot write the log file {}", file.string());
  }
}
