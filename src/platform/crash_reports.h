#pragma once

#include <string_view>

/// Keeps a record of what went badly wrong in the data folder. Nothing leaves the machine.
namespace platform::crash_reports {

/// From now until `platform::Stop`, records each logged exception in `crash_reports.jsonl`, and a back trace in
/// `last_crash.txt` if the process crashes. In debug mode logged errors are recorded too.
void Start(std::string_view appId, bool debugMode);

}  // namespace platform::crash_reports
