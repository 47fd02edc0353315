#pragma once

#include "framework/behaviour.h"
#include "platform/date_time.h"

namespace Tarnwell {

/// Counts the runs of the app. Only the time of day is stored, so the times that are read back carry today's date.
class Usage final : public SceneBehaviour {
 public:
  static constexpr const char* KeyFristRunTime = "TarnKeyFristRunTime";
  static constexpr const char* KeyLastRunTime = "TarnKeyLastRunTime";
  static constexpr const char* KeyRunTimeCount = "TarnKeyRunTimeCount";

  bool isFirstRun = false;
  DateTime firstRunTime;
  DateTime lastRunTime;
  int runTimeCount = 0;

 protected:
  void OnInit() override;
};

}  // namespace Tarnwell
