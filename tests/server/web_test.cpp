#include <set>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "server/backend_fixture.h"
#include "server/store.h"

namespace test {
namespace {

namespace http = platform::http;
using testing::HasSubstr;

/// For "admin@example.com" and "letmein123".
constexpr const char* kAuthorization = "Basic YWRtaW5AZXhhbXBsZS5jb206bGV0bWVpbjEyMw==";

class Web : public BackendTest {
 protected:
  http::Response Send(const std::string& method, const std::string& path, const std::string& body = "",
                      const http::Fields& headers = {}) {
    http::Response response;
    http::Send({url + path, method, headers, body}, [&](const http::Response& answer) { response = answer; });
    PollUntilIdle();
    return response;
  }

  http::Response Get(const std::string& path) { return Send("GET", path); }
};

class Admin : public Web {
 protected:
  void TurnOn() {
    options.adminUser = "admin@example.com";
    options.adminPassword = "letmein123";
    StartServer();
  }

  http::Response AskAccessToken(const std::string& authorization) {
    return Send("POST", "/restv2/auth/user", "name=value", {{"Authorization", authorization}});
  }
  http::Response AskDatabaseToken(const std::string& accessToken) {
    return Send("POST", "/restv2/auth/game/key/jwt/nosql", "X-GSAccessToken=" + accessToken);
  }
  http::Response Query(const std::string& path, const Json& query, const std::string& token) {
    return Send("POST", "/restv2/game/key/mongo/collection/" + path, query.dump(), {{"X-GS-JWT", token}});
  }

  void SignIn() {
    accessToken = Json::parse(AskAccessToken(kAuthorization).body)["X-GSAccessToken"];
    databaseToken = Json::parse(AskDatabaseToken(accessToken).body)["X-GS-JWT"];
  }
  Json Read(const std::string& path, const Json& query) { return Json::parse(Query(path, query, databaseToken).body); }

  std::string accessToken;
  std::string databaseToken;
};

TEST_F(Web, TheServedFolderOverridesWhatIsBuiltIn) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/config/android/default/1.0.0.json", "data_version", "config.json"},
      {"/config/android/default/1.0.0.json", "config.json", "config/android/default/1.0.0.json"},
      {"/hotapp/?os=android", R"({"HotApp":[]})", "hotapp.json"},
      {"/sheets?output=csv&gid=globals&t=1", "GUILD_UNLOCK_PLANET", "sheets/globals.csv"},
      {"/duneshire/data/2.zip", "Not found", "duneshire/data/2.zip"}};
  for (const auto& [path, before, file] : cases) {
    EXPECT_THAT(Get(path).body, HasSubstr(before));
    platform::WriteFile(options.dataDir / "public" / file, file);
    EXPECT_EQ(Get(path).body, file);
  }
}

TEST_F(Web, NothingIsServedFromOutsideTheFolder) {
  const auto secret = options.dataDir / "secret.csv";
  platform::WriteFile(secret, "secret");
  std::filesystem::create_symlink(secret, options.dataDir / "public/link.csv");
  for (const std::string& target :
       std::vector<std::string>{"/../secret.csv", "/%2e%2e/backend.db", "/link.csv", "/", "/" + secret.string(),
                                "/sheets?gid=../backend/secret", "/a%00b"}) {
    RawSocket socket(url);
    socket.Write("GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_THAT(socket.ReadToEnd(), testing::StartsWith("HTTP/1.1 404")) << target;
  }
}

TEST_F(Web, FeedbackAndJournalsAreKeptUnlessTheyAreTooLong) {
  EXPECT_TRUE(Send("POST", "/feedback", "content=Great+game%21&contact=").Ok());
  EXPECT_TRUE(Send("POST", "/uploadlog.php", "username=ada&log=" + std::string(500'000, 'x')).Ok());
  EXPECT_FALSE(Send("POST", "/feedback", "content=" + std::string(100'000, 'x')).Ok());
  EXPECT_FALSE(Send("POST", "/uploadlog.php", "log=" + std::string(2'000'000, 'x')).Ok());

  Json forms = server::Store(options.dataDir).Rows("SELECT fields FROM forms");
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0]["fields"], R"({"content":"Great game!","contact":""})");
}

TEST_F(Admin, EveryPathRefusesWithoutTheRightCredentials) {
  EXPECT_EQ(AskAccessToken("Basic Og==").status, 404);
  EXPECT_EQ(Query("teams/count", Json::object(), "").status, 404);

  TurnOn();
  SignIn();
  for (const std::string& wrong : {std::string(), std::string("guess"), databaseToken}) {
    EXPECT_EQ(AskAccessToken("Basic " + wrong).status, 401);
    EXPECT_EQ(AskDatabaseToken(wrong).status, 401);
  }
  for (const char* path :
       {"teams/count", "teams/find", "script.clans/find", "teamChatHistory/count", "teamChatHistory/find"}) {
    EXPECT_EQ(Query(path, Json::object(), databaseToken).status, 200);
    for (const std::string& wrong : {std::string(), accessToken})
      EXPECT_EQ(Query(path, Json::object(), wrong).status, 401);
  }
  EXPECT_EQ(Query("players/find", Json::object(), databaseToken).status, 404);

  for (int i = 0; i < 2; ++i) AskAccessToken("Basic guess");
  EXPECT_EQ(AskAccessToken(kAuthorization).status, 429);
  platform::clock::Advance(kHour + 1);
  EXPECT_EQ(Query("teams/count", Json::object(), databaseToken).status, 401);
  EXPECT_EQ(AskAccessToken(kAuthorization).status, 200);
}

TEST_F(Admin, PagesThroughClansAndChatWithoutShowingAPassword) {
  TurnOn();
  std::string clan;
  for (int i = 0; i < 250; ++i) {
    RawSocket founder(url);
    founder.Upgrade();
    founder.Ask(DeviceSignIn(std::to_string(i)));
    founder.Ask(Upload({{"statistic", {{"maxHistoryPlanetId", "35"}}}}));
    const Json settings = {
        {"Name", "Clan " + std::to_string(i)}, {"Desc", ""}, {"Icon", 1}, {"IsPrivate", 1}, {"Password", "s3cret"}};
    clan = founder.Ask(Event("ClanCreateRequest", settings)).value()["scriptData"]["clanInfo"]["teamId"];
    for (int line = 1; i == 249 && line <= 120; ++line) {
      founder.Ask({{"kind", "team.chat"}, {"teamId", clan}, {"message", std::to_string(line)}});
    }
  }

  SignIn();
  EXPECT_EQ(Read("teams/count", Json::object())["count"], 250);
  std::set<std::string> names;
  for (const int skip : {0, 100, 200}) {
    const Json page = Read("script.clans/find", {{"fields", {{"password", 1}}}, {"limit", 100}, {"skip", skip}});
    EXPECT_EQ(page.size(), skip == 200 ? 50u : 100u);
    Json ids = Json::array();
    for (const Json& row : page) ids.push_back(row["teamId"]);
    const Json teams = Read("teams/find", {{"query", {{"_id", {{"$in", ids}}}}}});
    for (const Json& team : teams) names.insert(team["teamName"].get<std::string>());
    EXPECT_THAT(page.dump() + teams.dump(), testing::Not(HasSubstr("s3cret")));
  }
  EXPECT_EQ(names.size(), 250u);

  EXPECT_EQ(Read("teamChatHistory/count", {{"query", {{"parentId", clan}}}})["count"], 120);
  Json older = Read("teamChatHistory/find", {{"query", {{"parentId", clan}}}, {"limit", 100}, {"skip", 100}});
  ASSERT_EQ(older.size(), 20u);
  EXPECT_EQ(older[0]["message"], "20");
  EXPECT_TRUE(older[0]["when"]["$date"]["$numberLong"].is_string());
  EXPECT_TRUE(Read("teamChatHistory/find", {{"query", {{"parentId", "' OR ''='"}}}}).empty());
}

}  // namespace
}  // namespace test
