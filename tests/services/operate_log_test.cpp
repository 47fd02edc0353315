/*
 * Writes operation records through OperateLogManager and checks them where they arrive: in the
 * backend's database, or in the body of a request to a small HTTP server. Received and Summaries
 * read the database by channel, after letting pending work settle. The last test works offline
 * with the local journal, which is saved, uploaded, cleared and finally made impossible to write.
 */
#include "services/operate_log/operate_log.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>
#include <ctime>

#include "game/game.h"
#include "game/player.h"
#include "online/online_fixture.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "services/operate_log/operate_log_manager.h"
#include "support/http_server.h"

namespace {

using testing::ElementsAre;

class OperationLog : public OnlineTest {
 protected:
  /// The records that the server has got on a channel.
  static std::vector<Json> Received(const char* channel) {
    Settle();
    const SQLite::Database database((ServerFolder() / "backend.db").string());
    // Sorting by id gives the records in the order in which they were stored, which the lists in
    // the tests rely on.
    SQLite::Statement rows(database, "SELECT report FROM reports WHERE code = ? ORDER BY id");
    rows.bind(1, channel);
    std::vector<Json> records;
    while (rows.executeStep()) records.push_back(Json::parse(rows.getColumn(0).getString()));
    return records;
  }

  static std::vector<std::string> Summaries(const char* channel) {
    std::vector<std::string> summaries;
    for (const Json& record : Received(channel)) {
      // An empty last value leaves a bar at the end, as in "E_READ|77|1894017600000|".
      summaries.push_back(platform::Join({record["action"], record["object"], record["p1"], record["p2"]}, "|"));
    }
    return summaries;
  }

  OperateLogManager& log = OperateLogManager::Instance();
};

TEST_F(OperationLog, RecordsReachTheServerOnTheirChannelsWithTheProgressOfThatMoment) {
  Launch();
  Game::player->AddCurrency(Currency::HC, 1.5e20, LogSource::DR, 3);
  // Leaves no record of its own in the lists below. It is there for the status of the first
  // record, which must still say "0" for this currency: the progress is taken when the record is
  // made, not when it is sent.
  Game::player->AddCurrency(Currency::SC, 5, LogSource::DR, 3);
  log.LogEndWatchAD("SHOP_BOOST", "BoostTime", "4", false);
  log.LogReturnEarth();
  log.LogReadEmail("77", DateTime::FromUnixMilliseconds(1'894'017'600'000));

  EXPECT_THAT(Summaries("UploadLog"), ElementsAre("GHC|1.5E+20|DR|3", "AD|SHOP_BOOST|Failed|4", "PRT|0|0|1"));
  EXPECT_THAT(Summaries("UploadEmailLog"), ElementsAre("E_READ|77|1894017600000|"));
  const Json status = Received("UploadLog").at(0)["status"];
  EXPECT_EQ(status["hc"], "1.5E+20");
  EXPECT_EQ(status["sc"], "0");
  EXPECT_TRUE(status["data_ver"].is_number_integer());
}

TEST_F(OperationLog, AClockRecordCutsTheHoursTowardZeroAndNamesTheZone) {
  // In this notation a positive offset lies west of Greenwich, so 3:30 appears as -03:30 in the
  // record.
  setenv("TZ", "NST3:30", 1);
  tzset();
  Launch();
  // Cutting -2.9 toward zero gives -2, where rounding or flooring would give -3.
  log.LogNeedSyncLocalTime(1, 2, -2.9);
  const Json record = Received("UploadSyncTimeLog").at(0);
  EXPECT_EQ(record["intervelH"], -2);
  EXPECT_THAT(record["localDate"], testing::MatchesRegex("[-0-9]{10}T[:0-9]{8}\\.[0-9]{7}-03:30"));
}

TEST_F(OperationLog, TheJournalIsUploadedAsAnArrayAndAFileErrorIsOnlyReported) {
  LaunchOffline();
  test::HttpServer server;
  platform::SetServerUrl(server.Url());
  log.SaveToLocal({LogAction::SKL, "1"});
  log.SaveToLocal({LogAction::TSK, "2"});
  EXPECT_EQ(Json::parse(log.ReadJSonData()).at(1)["action"], "TSK");
  log.UploadLog(*Game::instance);
  Settle();
  EXPECT_EQ(server.Requests().at(0).path, "/uploadlog.php");
  EXPECT_THAT(platform::PercentDecode(server.Requests().at(0).body), testing::EndsWith("&log=" + log.ReadJSonData()));

  log.ClearLocalJSon();
  EXPECT_EQ(log.ReadJSonData(), "");
  // A folder under the journal's own name makes the next write fail. The error is logged, and the
  // call must still return without throwing.
  std::filesystem::create_directory(log.FilePath());
  test::ExpectError("Cannot write the journal");
  log.SaveToLocal({LogAction::SKL, "1"});
}

}  // namespace
