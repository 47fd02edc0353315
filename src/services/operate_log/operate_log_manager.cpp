/*
 * Turns each reported operation into a record and hands its JSON to the backend API at once. Most
 * calls go through `Record`, whose result already holds the player's progress, so the moment of
 * the call decides what is reported. Mail records take a separate upload, and the two clock
 * reports send their own fields without a record. The journal on disk is a separate path: entries
 * are appended to an unfinished JSON array, which is closed only when it is read.
 */
#include "services/operate_log/operate_log_manager.h"

#include "data/global.h"
#include "framework/http_client.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/statistic.h"
#include "online/api.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "services/operate_log/operate_log.h"

namespace {

constexpr float kUploadTimeout = 60;

// Takes text and numbers alike and turns them into the record's strings; parameters left out
// become empty strings. Building the record also takes the progress snapshot.
OperateLog Record(LogAction action, const platform::FormatArgument& obj, const platform::FormatArgument& p1 = "",
                  const platform::FormatArgument& p2 = "") {
  return {action, obj.Text(), p1.Text(), p2.Text()};
}

/// Such as "2030-01-07T21:00:00.0000000+09:00".
std::string LocalTimeWithOffset(DateTime utc) {
  const DateTime local = utc.ToLocalTime();
  const TimeSpan offset = local - utc;
  // The sign comes from the comparison, and `abs` removes it from both parts. An offset of minus
  // three and a half hours thus ends in "-03:30", with no second minus before the minutes.
  return fmt::format("{}{}{:02}:{:02}", local.ToString("yyyy-MM-ddTHH:mm:ss.fffffff"), offset < TimeSpan() ? '-' : '+',
                     std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

}  // namespace

// Built on the first call; the language makes that initialisation thread-safe. The class has no
// data members, so the instance itself holds no state between calls.
OperateLogManager& OperateLogManager::Instance() {
  static OperateLogManager instance;
  return instance;
}

// The amount is the object, `p1` the source's name and `p2` the source id, which is -1 when no
// particular thing is concerned. `LogConsumeHC` uses the same order, so only the action tells gain
// from loss.
void OperateLogManager::LogGetHC(double amount, LogSource source, int sourceId) {
  UploadToGS(Record(LogAction::GHC, amount, ToString(source), sourceId));
}

void OperateLogManager::LogConsumeHC(double amount, LogSource source, int sourceId) {
  UploadToGS(Record(LogAction::CHC, amount, ToString(source), sourceId));
}

// Here the source moves to `p2`, because `p1` carries the count.
void OperateLogManager::LogGetAlien(int id, int count, LogSource source) {
  UploadToGS(Record(LogAction::ALN, id, count, ToString(source)));
}

// Reads the statistics as they stand and adds the snapshot of the same moment, which is why it has
// to run ahead of the reset.
void OperateLogManager::LogReturnEarth() {
  const Statistic& statistic = *Game::statistic;
  UploadToGS(
      Record(LogAction::PRT, statistic.countReturnEarth, statistic.PrestigeHuman(), statistic.MultiplierReturnEarth()));
}

void OperateLogManager::LogEndWatchAD(std::string_view source, std::string_view awardType, std::string_view amount,
                                      bool success) {
  // A failed video sends "Failed" in place of the award type; the amount is sent either way.
  UploadToGS(Record(LogAction::AD, source, success ? awardType : "Failed", amount));
}

void OperateLogManager::LogArrivedPlanet(int planetId) { UploadToGS(Record(LogAction::PLT, planetId)); }
void OperateLogManager::LogFirstGame() { UploadToGS(Record(LogAction::PLY, "1")); }
void OperateLogManager::LogEngineUpgrade(int id, int level) { UploadToGS(Record(LogAction::UPE, id, level)); }
void OperateLogManager::LogSkillUpgrade(int id, int level) { UploadToGS(Record(LogAction::UPS, id, level)); }
void OperateLogManager::LogBuildingUpgrade(int id, int level) { UploadToGS(Record(LogAction::BLD, id, level)); }
void OperateLogManager::LogResearchUpgrade(int id, int level) { UploadToGS(Record(LogAction::RSC, id, level)); }
void OperateLogManager::LogTaskCompleted(int id) { UploadToGS(Record(LogAction::TSK, id)); }
void OperateLogManager::LogUseSkill(int id) { UploadToGS(Record(LogAction::SKL, id)); }
void OperateLogManager::LogOpenDialog(int, LogSource source) { UploadToGS(Record(LogAction::OPN, ToString(source))); }

void OperateLogManager::LogCompleteAchievement(int achId, int level) {
  UploadToGS(Record(LogAction::AHC, achId, level));
}

void OperateLogManager::LogOWReward(int credits, int totalCredits) {
  UploadToGS(Record(LogAction::OW, "HC", credits, totalCredits));
}

void OperateLogManager::LogReceiveEmail(std::string_view emailId, DateTime sendTime) {
  // The mail's sending time goes into `p1` as a timestamp. The time of receipt is in the record's
  // own fields.
  UploadEmailLogToGS(Record(LogAction::E_RECEIVE, emailId, Util::TimestampByDateTime(sendTime)));
}

void OperateLogManager::LogReadEmail(std::string_view emailId, DateTime sendTime) {
  UploadEmailLogToGS(Record(LogAction::E_READ, emailId, Util::TimestampByDateTime(sendTime)));
}

void OperateLogManager::LogNeedSyncLocalTime(int64_t localTime, int64_t serverTime, double intervelHours) {
  API::UploadSyncTimeLog({{"local", localTime},
                          {"server", serverTime},
                          {"intervelH", platform::ToInt(intervelHours)},
                          {"maxIntervel", platform::NumberText(Global::MAX_DATE_INTERVEL_WITH_SERVER)},
                          {"localDate", LocalTimeWithOffset(platform::clock::UtcNow())}},
                         {});
}

// The response time is read from the device's clock in this call, so call it as soon as the answer
// arrives, or the reported delay grows.
void OperateLogManager::LogSyncTimeResponseHaveDelay(DateTime requestTime) {
  API::UploadSyncTimeLog({{"action", "ResponseDelay"},
                          {"request", Util::TimestampByDateTime(requestTime)},
                          {"response", Util::TimestampByDateTime(platform::clock::UtcNow())}},
                         {});
}

void OperateLogManager::UploadToGS(const OperateLog& record) { API::UploadNormalLog(record.DumpJSON(), {}); }

void OperateLogManager::UploadEmailLogToGS(const OperateLog& record) { API::UploadEmailLog(record.DumpJSON(), {}); }

std::filesystem::path OperateLogManager::FilePath() const {
  return platform::DataFolder() / "Orvalis_OperateLogs.json";
}

// Each entry ends in a comma and the heading is the opening bracket, so after records A and B the
// file holds "[", A and a comma, B and a comma. It is left unclosed so that the next entry can
// simply be appended.
void OperateLogManager::SaveToLocal(const OperateLog& record) {
  const std::string entry = fmt::format("\n{},", platform::json::Print(record.DumpJSON()));
  if (!platform::AppendToFile(FilePath(), entry, /*heading=*/"[")) {
    platform::log::Error("Cannot write the journal {}", FilePath().string());
  }
}

std::string OperateLogManager::ReadJSonData() const {
  std::optional<std::string> text = platform::ReadFile(FilePath());
  if (!text) {
    std::error_code error;
    // A missing journal is normal and stays quiet. Only a file that exists but cannot be read, or
    // a failed check, is logged; the caller gets empty text in each case.
    if (std::filesystem::exists(FilePath(), error) || error) {
      platform::log::Error("Cannot read the journal {}", FilePath().string());
    }
    return "";
  }
  // The comma after the last entry would make the array invalid JSON. Only the copy in memory is
  // trimmed and closed; the file stays ready for more entries.
  if (text->ends_with(',')) text->pop_back();
  return fmt::format("{0}\n{1}", *text, "]");
}

// Removing a file that does not exist sets no error, so clearing twice logs nothing.
void OperateLogManager::ClearLocalJSon() {
  std::error_code error;
  std::filesystem::remove(FilePath(), error);
  if (error) platform::log::Error("Cannot delete the journal {}: {}", FilePath().string(), error.message());
}

// Posts even when the journal is empty, and leaves the file in place; deleting it takes a separate
// call to `ClearLocalJSon`.
void OperateLogManager::UploadLog(Tarnwell::SceneBehaviour& host) {
  const Tarnwell::HTTPClient::Parameters form = {{"username", Game::player->Name()}, {"log", ReadJSonData()}};
  Tarnwell::HTTPClient(host).POST(platform::settings::GetUrl("logUploadUrl"), form, {}, kUploadTimeout);
}
