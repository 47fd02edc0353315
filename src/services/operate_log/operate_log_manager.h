#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "platform/json_fwd.h"
#include "services/log_source.h"

class OperateLog;

namespace Tarnwell {
class SceneBehaviour;
}

/// Reports what the player does to the backend, one record for each operation. Nothing waits for an answer.
class OperateLogManager {
 public:
  static OperateLogManager& Instance();

  void LogGetHC(double amount, LogSource source, int sourceId);
  void LogConsumeHC(double amount, LogSource source, int sourceId);
  /// `count` is the number of aliens owned with the new one.
  void LogGetAlien(int id, int count, LogSource source);
  /// Call it before anything is reset.
  void LogReturnEarth();
  void LogArrivedPlanet(int planetId);
  void LogFirstGame();
  void LogEndWatchAD(std::string_view source, std::string_view awardType, std::string_view amount, bool success);
  void LogEngineUpgrade(int id, int level);
  void LogSkillUpgrade(int id, int level);
  void LogBuildingUpgrade(int id, int level);
  void LogResearchUpgrade(int id, int level);
  void LogTaskCompleted(int id);
  void LogUseSkill(int id);
  void LogOpenDialog(int id, LogSource source);
  void LogCompleteAchievement(int achId, int level);
  void LogOWReward(int credits, int totalCredits);

  void LogReceiveEmail(std::string_view emailId, DateTime sendTime);
  void LogReadEmail(std::string_view emailId, DateTime sendTime);

  /// The device's clock is far from the server's. Both times are in milliseconds since 1970.
  void LogNeedSyncLocalTime(int64_t localTime, int64_t serverTime, double intervelHours);
  /// The answer to a request for the server's time came late.
  void LogSyncTimeResponseHaveDelay(DateTime requestTime);

  // The backend keeps no record of these.
  void LogStartWatchAD(std::string_view /*source*/, std::string_view /*awardType*/, std::string_view /*amount*/) {}
  void UploadADStatistic(std::string_view /*postion*/, std::string_view /*mediation*/, std::string_view /*action*/) {}
  void LogTaskStart(int /*id*/) {}
  void LogGetDailyReward(int /*id*/) {}
  void LogOpenGame() {}
  void LogEnterFromBackground() {}
  void LogTapScreenOrSpaceObj() {}
  void LogModifier(const Json& /*json*/) {}

  void UploadToGS(const OperateLog& record);
  void SaveAndUploadLog(const OperateLog& record) { UploadToGS(record); }
  void UploadEmailLogToGS(const OperateLog& record);

  /// The testers' journal of records.
  std::filesystem::path FilePath() const;
  void SaveToLocal(const OperateLog& record);
  /// The journal as a JSON array, or empty text when there is none.
  std::string ReadJSonData() const;
  void ClearLocalJSon();
  /// Posts the journal to the log-upload endpoint.
  void UploadLog(Tarnwell::SceneBehaviour& host);
};
