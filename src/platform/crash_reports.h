#pragma once

#include <string_view>

/// Keeps a record of what went badly wrong in `crash_reports.log` in the data folder. Nothing leaves the machine.
namespace platform::crash_reports {

/// From now until `platform::Stop`, records each logged exception, and a back trace if the process crashes.
/// In debug mode logged errors are recorded too.
void Start(std::string_view appId, bool debugMode);

}  // namespace platform::crash_reports
