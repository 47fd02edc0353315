/*
 * Sends the server broken frames, wrong requests, a flood whose answers are not read and a save
 * that its database rejects, and checks that the harm stays with the sender. Raw sockets carry the
 * frames that have to be written byte by byte or left unread, while a second player on an ordinary
 * connection shows that others are still served. The last test needs no server: it compares the
 * refusal words in the source with the table of texts.
 */
#include <regex>

#include "data/csv_parser.h"
#include "platform/files.h"
#include "server/backend_fixture.h"
#include "server/store.h"

namespace test {
namespace {

using BadInput = BackendTest;

TEST_F(BadInput, AFrameThatIsNoRequestClosesOnlyItsOwnSocket) {
  auto bystander = Player("ada");
  // Valid JSON of about 189,000 bytes, less than the 200,000 character save accepted in the next
  // test, so it is the number of keys and not the length that closes the socket.
  std::string manyKeys = R"({"id":1)";
  for (int i = 0; i < 20'000; ++i) manyKeys += ",\"" + std::to_string(i) + "\":0";
  for (const std::string& frame : std::vector<std::string>{
           "", "hello", "[1]", R"({"kind":"user.details"})", "{\"id\":\"\xff\"}", std::string(100'000, '['),
           manyKeys + "}", R"({"id":1,"kind":")" + std::string(300'000, 'x') + "\"}"}) {
    RawSocket socket(url);
    socket.Upgrade();
    socket.SendFrame(frame);
    EXPECT_EQ(socket.ReadFrame(), std::nullopt) << frame.substr(0, 40);
  }
  RawSocket notHttp(url);
  notHttp.Write("\x16\x03\x01 nonsense\r\n\r\n");
  EXPECT_EQ(notHttp.ReadToEnd(), "");
  bystander->Do("SyncTime");
  // Each sign-in brings one such push, so a count of one shows that the bystander never had to
  // reconnect.
  EXPECT_EQ(bystander->Received("PlayerConnected").size(), 1u);
}

TEST_F(BadInput, AWrongRequestIsRefusedAndChangesNothing) {
  RawSocket socket(url);
  socket.Upgrade();
  EXPECT_EQ(ErrorOf(socket.Ask(Event("DownloadData")).value()), "NOT_SIGNED_IN");
  EXPECT_EQ(ErrorOf(socket.Ask({{"kind", "auth.device"}, {"deviceKey", ""}}).value()), "BAD_TEXT");
  socket.Ask(DeviceSignIn("ada"));
  // Accepted on its own, but a second one under the key "more" goes over the limit for the whole
  // save. The log has a lower limit and refuses even one.
  const Json save = {{"ship", {{"filler", std::string(200'000, 'x')}}}};
  socket.Ask(Upload(save));

  // The text with a zero byte is built with its length, because a plain literal would end at the
  // "a" and be a valid name.
  const std::pair<Json, const char*> cases[] = {
      {{{"kind", 7}}, "BAD_REQUEST"},
      {Event("NoSuchEvent"), "BAD_REQUEST"},
      {Event("UploadData", 7), "BAD_REQUEST"},
      {Event("UploadData", {{"Key", "ship"}, {"Value", "text"}}), "BAD_REQUEST"},
      {Event("UploadData", {{"Key", "more"}, {"Value", save}}), "TOO_LARGE"},
      {Event("UploadData_v2", {{"data", Json::object()}}), "BAD_REQUEST"},
      {Event("UploadData_v2", {{"data", {{"value", {1, 2}}}}}), "BAD_REQUEST"},
      {Event("UploadLog", {{"Log", save}}), "TOO_LARGE"},
      {Event("ClanListRequest", {{"Skip", 1e300}, {"Limit", nullptr}}), "BAD_REQUEST"},
      {{{"kind", "user.change"}, {"displayName", std::string("a\0b", 3)}}, "BAD_TEXT"},
      {{{"kind", "user.change"}, {"userName", "ada"}, {"newPassword", ""}}, "BAD_TEXT"},
      {{{"kind", "leaderboard"}, {"code", "NEXT_WEEK"}, {"count", 5}}, "BAD_REQUEST"}};
  for (const auto& [request, refusal] : cases)
    EXPECT_EQ(ErrorOf(socket.Ask(request).value()), refusal) << request.dump().substr(0, 99);

  Json kept = socket.Ask(Event("DownloadData")).value()["scriptData"];
  // Compared inside EXPECT_TRUE, so a failure does not print 200,000 characters twice.
  EXPECT_TRUE(kept["ship"] == save["ship"]);
  EXPECT_FALSE(kept.contains("more"));
}

TEST_F(BadInput, APlayerWhoNeverReadsIsCutOffInsteadOfFillingTheServersMemory) {
  constexpr int kDownloads = 300;
  RawSocket socket(url);
  socket.Upgrade();
  socket.Ask(DeviceSignIn("ada"));
  socket.Ask(Upload({{"ship", std::string(200'000, 'x')}}));
  for (int i = 0; i < kDownloads; ++i) socket.Send(Event("DownloadData"));

  // Connections take turns, so the flood has been served by the time this many requests of another have.
  auto bystander = Player("bob");
  for (int i = 0; i < kDownloads; ++i) bystander->Do("SyncTime");
  // All the downloads together would exceed 60,000,000 bytes. Receiving less, followed by the end
  // of the stream, means the server closed the connection before sending everything.
  EXPECT_LT(socket.ReadToEnd().size(), kDownloads * 200'000u);
}

TEST_F(BadInput, ASaveThatCannotBeWrittenIsNotAcknowledged) {
  auto ada = Player("ada");
  server::Store store(options.dataDir);
  // Makes every insert into `saves` fail and rolls back the whole transaction, from a second
  // connection to the database that the server is using.
  store.Run("CREATE TRIGGER fault AFTER INSERT ON saves BEGIN SELECT raise(ROLLBACK, 'the disk is full'); END");
  ExpectError("the disk is full");
  ExpectError("cannot write its database");
  EXPECT_NE(ada->Try(Upload({{"ship", 1}})), "");

  store.Run("DROP TRIGGER fault");
  EXPECT_EQ(ada->Do("DownloadData")["serverDataVer"], 0);
}

TEST(Refusals, EachHasATextInEveryLanguage) {
  std::map<std::string, Tarnwell::CSVRow> texts;
  for (const auto& row : Tarnwell::CSVParser::parseResource("Data/texts")) texts[row.Text("key")] = row;

  const auto root = std::filesystem::canonical(platform::AssetFolder() / "data").parent_path().parent_path();
  const std::string source = platform::ReadFile(root / "src/server/refusal.h").value();
  // The pattern itself contains a parenthesis followed by a quote, hence the `re` delimiter. A
  // declaration of the form Refusal kName{"CLAN_FULL"} yields CLAN_FULL, which needs the text
  // TEXT_SERVER_CLAN_FULL.
  const std::regex refusal(R"re(Refusal k\w+\{"(\w+)"\})re");
  int found = 0;
  for (std::sregex_iterator match(source.begin(), source.end(), refusal), end; match != end; ++match, ++found) {
    for (const char* language : {"en", "zh-Hans", "#ja"}) {
      EXPECT_NE(texts["TEXT_SERVER_" + match->str(1)].Text(language), "") << match->str(1) << " in " << language;
    }
  }
  // Without this the test would pass unnoticed if the pattern stopped matching and the loop
  // checked nothing.
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace test
