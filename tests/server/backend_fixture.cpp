/*
 * Runs a backend inside the test process, on a virtual clock and small tables, and wraps a client
 * so that a test can wait for each answer. The constructor sets the clock and writes the tables
 * before it starts the server; StartServer then publishes the address that Connect hands to new
 * devices. Waiting means polling until the handler has filled in the reply, while pushes that
 * arrive meanwhile collect in the device until Received picks them out.
 */
#include "server/backend_fixture.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace test {
namespace {

namespace json = platform::json;

// The clan tests count on these numbers, such as 2000 energy for the first upgrade, planet 40 for
// joining at level 2 and capacities of 5 and 6, so both must change together.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"globals.csv", "key,value\nGUILD_UNLOCK_PLANET,35\n"},
    {"rank_rewards.csv", "id,rank_from,rank_to,rewards_dm,rewards_loot\n1,1,1,300,7\n2,2,2,100,0\n"},
    {"guild_badge.csv", "id,price\n1,0\n2,100\n"},
    {"guild_levels.csv", "level,exp\n1,2000\n2,1000\n3,9000\n"},
    {"guild_limits.csv", "id,guild_level,player_planets\n1,1,35\n2,2,40\n"},
    {"guild_capacity.csv", "id,count\n1,5\n2,6\n"},
    {"guild_rights.csv",
     "id,right,creator,elder\n1,GUILD_RIGHT_CHANGE_NAME,1,0\n2,GUILD_RIGHT_CHANGE_BADGE,1,0\n"
     "3,GUILD_RIGHT_CHANGE_DESC,1,1\n4,GUILD_RIGHT_CHANGE_ACC,1,0\n5,GUILD_RIGHT_CHANGE_MEMBER,1,1\n"
     "6,GUILD_RIGHT_CHANGE_ELDER,1,0\n7,GUILD_RIGHT_KICK_MEMBER,1,1\n8,GUILD_RIGHT_KICK_ELDER,1,0\n"
     "9,GUILD_RIGHT_EXTENSION,1,0\n"},
    {"config_android.json", R"({"data_version":"1"})"},
};

}  // namespace

std::string ErrorOf(const Json& reply) { return json::GetString(json::Member(reply, "errors"), "error"); }

Device::Device(const std::string& url, const std::filesystem::path& dataDir) {
  // Captures `this`, so a Device must stay where it was built; Connect and Player therefore hand
  // it out by pointer.
  const auto keep = [this](const Json& push) { pushes.push_back(push); };
  client.SetScriptMessageListener(keep);
  client.SetChatMessageListener(keep);
  client.Open({url, dataDir});
  PollUntil([this] { return client.Connected(); });
}

Json Device::Ask(const Json& request) {
  // The handler shares ownership of the reply, so an answer that comes after the wait has ended
  // still writes to live memory.
  auto reply = std::make_shared<Json>();
  client.Send(request, [reply](const Json& frame) { *reply = frame; });
  PollUntil([&] { return !reply->is_null(); });
  return *reply;
}

Json Device::Do(const Json& request) {
  Json reply = Ask(request);
  EXPECT_EQ(ErrorOf(reply), "") << request;
  return reply["scriptData"];
}

std::vector<Json> Device::Received(const std::string& code) {
  Do("SyncTime");
  std::vector<Json> found;
  for (const Json& push : pushes) {
    if (push["push"] == code) found.push_back(push);
    if (json::GetString(push, "extCode") == code) found.push_back(push["data"]);
  }
  return found;
}

BackendTest::BackendTest() {
  platform::clock::UseVirtual(DateTime(2030, 1, 9, 12, 0, 0, DateTime::Kind::Utc));
  options = {.dataDir = TempFolder() / "backend", .tablesDir = TempFolder() / "tables"};
  for (const auto& [name, content] : kTables) platform::WriteFile(options.tablesDir / name, content);
  StartServer();
}

void BackendTest::StartServer() {
  // emplace destroys a running server before it builds the next, which frees the port and the data
  // folder for it.
  server_.emplace(options);
  url = server_->Url();
  // Keeps the port that was really bound: a url ending in "//host:4711" gives "host:4711", so
  // clients find a restarted server at the same place.
  options.listen = url.substr(url.rfind('/') + 1);
  platform::SetServerUrl(url);
}

std::unique_ptr<Device> BackendTest::Connect() {
  return std::make_unique<Device>(url, TempFolder() / ("device" + std::to_string(++devices_)));
}

std::unique_ptr<Device> BackendTest::Player(const std::string& name) {
  auto device = Connect();
  device->Do(DeviceSignIn(name));
  device->Do(Json{{"kind", "user.change"}, {"displayName", name}, {"scriptData", {{"nationalFlag", "se"}}}});
  return device;
}

}  // namespace test
