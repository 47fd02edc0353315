/*
 * Sends analytics calls through the static functions of VXAnalytics and compares what two
 * services, "missions" and "events", have written to their record files. Received turns such a
 * file into one line of text for each record, so that the expectations can be read as plain lists.
 * The tests need a node with XAnalySDKManage in the world before the calls that are to be
 * recorded.
 */
#include "engine/frames.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/text.h"
#include "services/analytics/vx_analytics.h"
#include "services/analytics/x_analy_sdk_manage.h"

namespace {

using testing::ElementsAre;
using Analytics = WorldTest;
using enum GAProgressionStatus;

/// What a service has been told since its start-up, each record as its values in a row.
std::vector<std::string> Received(const std::string& service) {
  const std::string text = platform::ReadFile(platform::DataFolder() / "analytics" / (service + ".jsonl")).value();
  std::vector<std::string> records;
  for (const std::string& line : platform::SplitNonEmpty(text, '\n')) {
    Json record = Json::parse(line);
    // Start-up and user records would come before the ones under test, and the time differs with
    // each run, so neither gets into the lists.
    if (record["type"] == "start" || record["type"] == "user") continue;
    record.erase("time");
    std::vector<std::string> values;
    // A string is taken without its quotes and any other value as its JSON text, such as 2.5 or
    // {"value":37}.
    for (const Json& value : record) values.push_back(platform::json::AsString(value, value.dump()));
    records.push_back(platform::Join(values, " "));
  }
  return records;
}

TEST_F(Analytics, EventsReachBothServicesAlikeOnceThereIsAManager) {
  // Comes before the manager exists, so it is missing from the lists below.
  VXAnalytics::EventFirstOpen();
  NewNode().Add<XAnalySDKManage>();
  VXAnalytics::EventStartTutorial("TUT_LAUNCH");
  VXAnalytics::EventCompleteGuildTask(37);
  VXAnalytics::ProgressionChangeDisplayName(Start);
  VXAnalytics::ProgressionWatchAD(Complete, "null");
  for (const char* service : {"missions", "events"}) {
    EXPECT_THAT(Received(service), ElementsAre("event TutStart:TUT_LAUNCH {}", R"(event GuildTask {"value":37})",
                                               R"(event Start {"value":"ChangeName"})",
                                               R"(event Complete {"value1":"WatchAD","value2":"null"})"));
  }
}

TEST_F(Analytics, PlanetsAreMissionsToOneServiceAndEventsToTheOther) {
  NewNode().Add<XAnalySDKManage>();
  // Planet numbers are padded to three digits, so 7 gives Planet_007, while 1234 stays whole.
  VXAnalytics::ProgressionPlanet(Start, 7);
  VXAnalytics::ProgressionPlanet(Complete, 1234);
  VXAnalytics::ProgressionPlanet(Fail, 12);
  // An undefined status leaves no record with either service.
  VXAnalytics::ProgressionPlanet(Undefined, 1);
  VXAnalytics::EventItemUse("HC", 2.5);
  EXPECT_THAT(Received("missions"), ElementsAre("missionBegin Planet_007", "missionComplete Planet_1234",
                                                "missionFail Planet_012 ", "itemUse HC 2.5"));
  EXPECT_THAT(Received("events"),
              ElementsAre("event Planet_007 {}", "event Planet_1234 {}", R"(event Planet_012 {"value1":""})"));
}

}  // namespace
