/*
 * Sends real requests to a local test server, first through HTTPClient alone and then through the
 * config loading of Game. A request is only started by the call; Settle polls until the transfers
 * are done and runs a frame before results are checked. The config tests build on the same
 * fixture: Load serves one reply and returns what the root passes to its callback. Replies within
 * one test build on each other, because a good config is kept as the fallback for later ones.
 */
#include "framework/http_client.h"

#include "engine/drawing/bitmap.h"
#include "engine/drawing/sprite.h"
#include "engine/frames.h"
#include "framework/app_config.h"
#include "framework/behaviour.h"
#include "framework/device.h"
#include "framework/game.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "support/http_server.h"

namespace Tarnwell {
namespace {

class HttpClientTest : public WorldTest {
 protected:
  HttpClientTest() { platform::SetServerUrl(server.Url()); }

  static void Settle() {
    test::PollUntilIdle();
    Frame();
  }

  // The order of these members matters: client takes the root and the server's address, so both
  // must be built before it, and it is destroyed before them.
  test::HttpServer server;
  Game& root = NewNode().Add<Game>();
  HTTPClient client{root, server.Url()};
};

TEST_F(HttpClientTest, NoValueCanSplitAQueryOrAForm) {
  client.GET("/a", HTTPClient::Parameters{{"z[]", "a b&c"}, {"y", "1"}}, {}, 5);
  Settle();
  client.POST("/b", HTTPClient::Parameters{{"text", "a&b=c"}, {"absent", std::nullopt}, {"empty", ""}}, {}, 5);
  Settle();
  // Values are escaped, so a space becomes %20 and & becomes %26, while the brackets of the key
  // stay. Parameters keep their given order. An absent value drops its key, but an empty one is
  // sent as "empty=".
  EXPECT_EQ(server.Requests().at(0).query, "z[]=a%20b%26c&y=1");
  EXPECT_EQ(server.Requests().at(1).body, "text=a%26b%3Dc&empty=");
}

TEST_F(HttpClientTest, TheDeadlineRunsInRealTimeButAFinishedRequestBeatsIt) {
  // With game time stopped, only a deadline counted in real time can pass: 4.9 s is short of 5,
  // and 5.1 s is beyond it. A null response reports the timeout.
  engine::time::SetScale(0);
  std::vector<bool> answered;
  const auto note = [&](const HTTPClient::Response* response) { answered.push_back(response != nullptr); };
  client.GET("/", std::nullopt, note, 5);
  Frame(4.9);
  EXPECT_TRUE(answered.empty());
  Frame(0.2);
  EXPECT_FALSE(platform::HasRequestsInFlight());

  client.GET("/", std::nullopt, note, 5);
  test::PollUntilIdle();
  // The reply is already in when this frame jumps 6 s, past the deadline of 5, so the answer has
  // to win over the timeout.
  Frame(6);
  EXPECT_THAT(answered, testing::ElementsAre(false, true));
}

TEST_F(HttpClientTest, ARequestIsAbandonedWithItsHost) {
  client.GET(
      "/", std::nullopt, [](const HTTPClient::Response*) { ADD_FAILURE() << "Answered without a host"; }, 5);
  root.node().Destroy();
  Frames(2);
  EXPECT_FALSE(platform::HasRequestsInFlight());
}

TEST_F(HttpClientTest, APictureBecomesASpriteAndStaysOutOfTheLog) {
  server.Serve("/icon", engine::Bitmap({3, 2}).EncodePng());
  server.Serve("/page", "<html>");
  std::string logged;
  const platform::log::Receiver receiver([&](platform::log::Type, std::string_view text) { logged += text; });
  engine::Sprite icon, page;
  client.GETSprite("/icon", [&](const engine::Sprite& sprite) { icon = sprite; });
  client.GETSprite("/page", [&](const engine::Sprite& sprite) { page = sprite; });
  Settle();
  EXPECT_EQ(icon.Size(), glm::vec2(3, 2));
  EXPECT_FALSE(page);
  // Every PNG file carries the letters PNG in its signature, so their absence shows that the
  // picture's bytes were not logged, while the text reply was.
  EXPECT_THAT(logged, testing::AllOf(testing::HasSubstr("<html>"), testing::Not(testing::HasSubstr("PNG"))));
}

class AppConfigTest : public HttpClientTest {
 protected:
  /// What the root is given when the server answers like this.
  Json Load(const std::string& reply, int status = 200) {
    server.Serve("/config/android/default/" + Device::AppVersion() + ".json", reply, status);
    std::vector<Json> results;
    root.LoadConfig([&](const Json& config) { results.push_back(config); });
    Settle();
    // The callback must come exactly once, whatever the reply; at() throws if it never came.
    EXPECT_EQ(results.size(), 1);
    return results.at(0);
  }

  const Json good = {{"latest_version", "1.0"}, {"update_link", "x"}, {"data_version", "8"}};
};

TEST_F(AppConfigTest, NoBadReplyReplacesTheLastGoodCopy) {
  EXPECT_EQ(Load(good.dump()), good);
  for (const char* noReply : {"<html>", "[1]", "", "null"}) EXPECT_EQ(Load(noReply), good) << noReply;
  for (const char* change : {R"({"update_link": null})", R"({"latest_version": "1"})", R"({"data_version": "x"})"}) {
    // A merge patch removes a key whose new value is null and replaces the others, so each copy
    // differs from the good one in a single field.
    Json unusable = good;
    unusable.merge_patch(Json::parse(change));
    EXPECT_EQ(Load(unusable.dump()), unusable);
    // The previous load handed the unusable document on as received. This failed one shows that it
    // was not stored, since the good copy comes back.
    EXPECT_EQ(Load(unusable.dump(), 500), good) << change;
  }
}

TEST_F(AppConfigTest, WithoutAReadableCacheTheBuiltInCopyLetsThisVersionStart) {
  const Json builtIn = Load("", 404);
  EXPECT_TRUE(AppConfig::IsUsable(builtIn));
  EXPECT_LE(Version::Parse(platform::json::GetString(builtIn, "latest_version")), Version::Parse(Device::AppVersion()));
  // The config and the data table that ship together must name the same data version.
  EXPECT_THAT(platform::ReadFile(platform::AssetFolder() / "data/globals.csv").value(),
              testing::HasSubstr("DATA_VERSION," + platform::json::GetString(builtIn, "data_version") + ","));

  // JSON cut off in the middle must count as no cache at all, so the built-in copy is used again.
  platform::WriteFile(AppConfig::configFilePath(), "{\"cut\":");
  EXPECT_EQ(Load("", 404), builtIn);
}

TEST_F(AppConfigTest, TheFeaturedAppKeepsFieldsThatADocumentLeavesOut) {
  Load(R"({"HotApp": {"AppId": "1", "IconURL": "icon"}})");
  Load(R"({"HotApp": {"AppId": "2"}})");
  EXPECT_EQ(Game::hotAppInfo.AppId, "2");
  EXPECT_EQ(Game::hotAppInfo.IconURL, "icon");
}

}  // namespace
}  // namespace Tarnwell
