/*
 * Accounts, mail and saved games are checked against a backend through its sockets, its command
 * line and its database file. Player() signs in a device by name, and two calls with the same name
 * give two connections to one account. Do expects success, Try gives the error code or an empty
 * string, and Ask gives the raw reply. Saves are told apart by their gem count, and their order by
 * the version that each write returns. The last test runs the server as a process of its own, so
 * that it can be killed.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "server/backend_fixture.h"
#include "support/server_process.h"

namespace test {
namespace {

using Accounts = BackendTest;
using Saves = BackendTest;

// Gives the account that is signed in on the connection a login name and a password.
Json Bind(const std::string& name, const std::string& password) {
  return {{"kind", "user.change"}, {"userName", name}, {"newPassword", password}};
}

// Sent on a connection that is already signed in, this moves it to the named account if it
// succeeds and leaves it where it was if not.
Json LogIn(const std::string& name, const std::string& password) {
  return {{"kind", "auth.password"}, {"userName", name}, {"password", password}};
}

// The count travels as a string, as the game saves it. Tests use a different count for each
// upload, to recognise which copy was kept.
Json Gems(int count) { return {{"player", {{"rmb", std::to_string(count)}}}}; }

TEST_F(Accounts, ABoundAccountCarriesTheGameToAnotherDeviceAndNoSecretIsStoredInTheClear) {
  auto first = Player("ada");
  first->Do(Upload(Gems(42)));
  first->Do(Bind("Ada@example.com", "opensesame"));

  auto second = Player("bob");
  const std::string bob = second->Id();
  // Names are compared without regard to case: the name was bound as "Ada@...", is taken as
  // "ADA@..." and logs in as "ada@...".
  EXPECT_EQ(second->Try(Bind("ADA@example.com", "another1")), "NAME_TAKEN");
  EXPECT_EQ(second->Try(LogIn("ada@example.com", "wrong")), "UNRECOGNISED");
  // An unknown name gets the same answer as a wrong password, so the reply doesn't tell which
  // names exist.
  EXPECT_EQ(second->Try(LogIn("nobody@example.com", "opensesame")), "UNRECOGNISED");
  EXPECT_EQ(second->Try(Json{{"kind", "auth.social"}, {"accessToken", "token"}}), "NO_PROVIDER");
  // The four refusals have left this connection signed in as bob.
  EXPECT_EQ(second->Id(), bob);
  EXPECT_EQ(second->Ask({{"kind", "user.details"}})["displayName"], "bob");

  EXPECT_EQ(second->Ask(LogIn("ada@example.com", "opensesame"))["displayName"], "ada");
  EXPECT_EQ(second->Id(), first->Id());
  EXPECT_EQ(second->Do("DownloadData")["player"]["rmb"], "42");

  // The server is stopped before its file is read, so that nothing is being written meanwhile. The
  // search goes over the raw bytes and so covers every table in that file.
  StopServer();
  const std::string stored = platform::ReadFile(options.dataDir / "backend.db").value();
  // The prefix of an Argon2id hash shows that the password was stored in hashed form, so the
  // search for its plain text isn't passing merely because nothing was stored.
  EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
  EXPECT_EQ(stored.find("opensesame"), std::string::npos);
  EXPECT_EQ(stored.find(DeviceSignIn("ada")["deviceKey"].get<std::string>()), std::string::npos);
}

TEST_F(Accounts, FiveWrongPasswordsThrottleANameForAMinute) {
  auto device = Player("ada");
  device->Do(Bind("ada@example.com", "opensesame"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(device->Try(LogIn("ada@example.com", "guess")), "UNRECOGNISED");
  // By now even the right password is refused, and a different spelling of the name doesn't get
  // round the count.
  EXPECT_EQ(device->Try(LogIn("ADA@example.com", "opensesame")), "THROTTLED");
  // One second more than the minute, after which the right password works again.
  platform::clock::Advance(61);
  EXPECT_EQ(device->Try(LogIn("ada@example.com", "opensesame")), "");
}

TEST_F(Accounts, TheCommandLineMarksATesterAndLeavesMailBesideARunningServer) {
  auto device = Player("ada");
  const Json details = {{"kind", "user.details"}};
  EXPECT_EQ(device->Do(details)["tester"], false);

  const auto mail = TempFolder() / "mail.json";
  platform::WriteFile(mail, R"({"title":"Welcome"})");
  // A second process works on the same data folder while the server of the fixture is running. It
  // exits with 0 when done and with 1 for an unknown player.
  EXPECT_EQ(ServerProcess(options.dataDir, {"tester", device->Id()}).End(), 0);
  EXPECT_EQ(ServerProcess(options.dataDir, {"mail", device->Id(), mail}).End(), 0);
  EXPECT_EQ(ServerProcess(options.dataDir, {"tester", "nobody"}).End(), 1);

  EXPECT_EQ(device->Do(details)["tester"], true);
  // A new sign-in receives the mail that was left in the meantime.
  EXPECT_EQ(Player("ada")->Received("Email").at(0)["email"]["title"], "Welcome");
}

/// Runs `orvalis-server mail` for that player with the mail `mail`, and gives its exit code and what it wrote.
std::pair<int, std::string> SendMailByCommand(const std::filesystem::path& dataDir, const std::string& player,
                                              const Json& mail) {
  const auto file = TempFolder() / "mail.json";
  platform::WriteFile(file, mail.dump());
  // The paths are quoted for the shell, and the error stream is joined to the output because popen
  // reads only the latter, while the reason for a refusal may be on either.
  const std::string command = fmt::format("'{}' --data-dir '{}' mail {} '{}' 2>&1",
                                          (platform::AssetFolder().parent_path() / "bin/orvalis-server").string(),
                                          dataDir.string(), player, file.string());
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // `c` is an int so that EOF stays distinct from every byte value.
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  // An exit code exists only if the process ended by itself; otherwise -1 stands for it, which
  // equals neither of the expected codes.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

/// Mail that a game would not take in, being longer than its saved game keeps, is never sent: the command refuses to
/// leave it, saying why, and what a folder of an older server holds of it stays behind, with no other mail held up.
TEST_F(Accounts, MailLongerThanAGameKeepsIsRefusedAndNeverSent) {
  auto ada = Player("ada");
  const std::string id = ada->Id();
  const auto withDesc = [](size_t length) { return Json{{"title", "Long"}, {"desc", std::string(length, 'x')}}; };
  Json attachments = Json::array();
  // One more than the bound of 64; the case that must pass leaves out the last.
  for (int attachment = 0; attachment < 65; ++attachment) {
    attachments.push_back({{"id", 1}, {"type", "HC"}, {"object_id", 0}, {"count", 1}});
  }
  // The bound is 32 << 10 = 32768 bytes for the whole mail, not for its text. A text of 32668
  // leaves 100 bytes for the title and the JSON around it and is sent; a text of 32768 fills the
  // bound alone, so the rest takes it over.
  const struct {
    const char* name;
    Json mail;
    bool sent;
  } mails[] = {
      {"a text just within the bound", withDesc((32 << 10) - 100), true},
      {"a text of the bound alone", withDesc(32 << 10), false},
      {"a text of 3 MB", withDesc(3'000'000), false},
      {"65 attachments", {{"title", "Many"}, {"attachments", attachments}}, false},
      {"64 attachments", {{"title", "Many"}, {"attachments", Json(attachments.begin(), attachments.end() - 1)}}, true},
  };
  for (const auto& [name, mail, sent] : mails) {
    SCOPED_TRACE(name);
    const auto [code, output] = SendMailByCommand(options.dataDir, id, mail);
    EXPECT_EQ(code, sent ? 0 : 1) << output;
    if (!sent) {
      EXPECT_THAT(output, testing::HasSubstr("at most 32 KB, with at most 64 attachments"));
    }
    // Signs in anew for each case, since waiting mail is handed out on sign-in.
    const std::vector<Json> received = Player("ada")->Received("Email");
    EXPECT_EQ(received.size(), sent ? 1u : 0u);
    for (const Json& mail : received) {
      // Acknowledged mail is not delivered again, so the next case counts only its own.
      ada->Do({{"kind", "mail.ack"}, {"mailId", mail["mailId"]}});
      EXPECT_LE(mail["email"].dump().size(), size_t{32 << 10});
    }
  }

  // An older server took in mail of any number of attachments.
  StopServer();
  {
    // Written straight into the table, because the command would refuse this mail. The server is
    // stopped while that happens and finds the row when it starts again.
    SQLite::Database store(options.dataDir / "backend.db", SQLite::OPEN_READWRITE);
    SQLite::Statement insert(store, "INSERT INTO mail VALUES (?, ?, ?, ?)");
    insert.bind(1, int64_t{1} << 30);
    insert.bind(2, id);
    insert.bind(3, int64_t{1});
    // The document carries the same id as the first column of its row.
    insert.bind(4, Json{{"id", int64_t{1} << 30}, {"title", "Many"}, {"attachments", attachments}}.dump());
    insert.exec();
  }
  StartServer();
  // This mail is within the bound and must arrive although the overlong one is still stored for
  // the same player.
  ASSERT_EQ(SendMailByCommand(options.dataDir, id, {{"title", "Welcome"}}).first, 0);
  const std::vector<Json> received = Player("ada")->Received("Email");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0]["email"]["title"], "Welcome");
}

TEST_F(Accounts, AnybodyCanSeeTheSummaryThatAPlayersSaveAndScoresGive) {
  auto ada = Player("ada");
  // The summary adds up the aliens of all kinds, 2 + 3 = 5, and passes the planet and the distance
  // on as the strings that were saved.
  ada->Do(Upload(Json::parse(R"({"statistic": {"maxHistoryPlanetId": "21", "maxDistance": "1.5E+20"},
                                 "alienSys": {"aliens": [{"id": 1, "count": 2}, {"id": 2, "count": 3}]}})")));
  ada->Do("Prestige", {{"Human", "77.5"}});

  Json summary = Player("bob")->Do("GetPlayerShortInfo", {{"PlayerId", ada->Id()}})["playerInfo"];
  EXPECT_EQ(summary["displayName"], "ada");
  EXPECT_EQ(summary["nationalFlag"], "se");
  EXPECT_EQ(summary["maxPlanetId"], "21");
  EXPECT_EQ(summary["maxDistance"], "1.5E+20");
  EXPECT_EQ(summary["countAliens"], 5);
  // The score of 77.5 is cut to a whole number; rounding would give 78.
  EXPECT_EQ(summary["totalHuman"], 77);
  EXPECT_EQ(ada->Try("GetPlayerShortInfo", {{"PlayerId", "nobody"}}), "NO_SUCH_PLAYER");
}

TEST_F(Accounts, ANameThatWouldShowBlankOrOtherwiseIsRefusedAndTheBoardsKeepTheLastOne) {
  auto ada = Player("ada");
  ada->Do("Prestige", {{"Human", "10"}});
  auto bob = Player("bob");
  // Reads the name from the three places that show it, checks that they agree, and returns it.
  const auto shown = [&] {
    const std::string summary = bob->Do("GetPlayerShortInfo", {{"PlayerId", ada->Id()}})["playerInfo"]["displayName"];
    const std::string board = bob->Do("ThisWeekLeaderboard")["entries"][0]["userName"];
    const std::string own = ada->Ask({{"kind", "user.details"}})["displayName"];
    EXPECT_EQ(summary, board);
    EXPECT_EQ(own, board);
    return board;
  };

  // Each name is paired with whether the server must take it.
  const std::pair<std::string, bool> names[] = {
      {"\u200b", false},                    // a zero-width space
      {"\u200e\u200f\u202a\u202c", false},  // marks of direction
      {"\u202Eevil 123", false},            // shows as "321 live"
      {"ada\u2066", false},                 // an isolate that is never closed
      {"ada\nbob", false},                  // a control
      {"ada\u2028", false},                 // a line separator
      {"\u3000 \u3164", false},             // blanks and a filler
      {"\u0301\u0308", false},              // marks with no letter to sit on
      {"Ada", true},
      {"星际旅人", true},
      {"Zoë", true},
      {"\U0001F680", true},  // the game's name field keeps out what its fonts lack; other fonts have it
  };
  std::string last = "ada";
  for (const auto& [name, taken] : names) {
    SCOPED_TRACE(testing::PrintToString(name));
    const Json rename = {{"kind", "user.change"}, {"displayName", name}, {"scriptData", {{"nationalFlag", "se"}}}};
    EXPECT_EQ(ada->Try(rename), taken ? "" : "BAD_TEXT");
    // Moves on only with a name that was taken, so after a refusal all three places must still
    // show the one before.
    if (taken) last = name;
    EXPECT_EQ(shown(), last);
  }
  // A game that settles only its flag sends no name.
  EXPECT_EQ(ada->Try({{"kind", "user.change"}, {"displayName", ""}, {"scriptData", {{"nationalFlag", "no"}}}}), "");
}

TEST_F(Saves, AWriteThatNamesMailForgetsItOnlyIfTheCopyIsWritten) {
  auto ada = Player("ada");
  // Becomes outdated with the upload of 2 gems below, and serves then as the version that a late
  // device still believes in.
  const int64_t first = ada->Do(Upload(Gems(1)))["serverDataVer"];
  // Placed in the data folder directly, past the sockets; the sign-in on the next line picks it
  // up.
  server::SendMail(options.dataDir, ada->Id(), R"({"title":"Gift"})");
  const auto mail = Player("ada")->Received("Email");
  ASSERT_EQ(mail.size(), 1u);
  const Json names = Json::array({mail[0]["mailId"]});
  ada->Do(Upload(Gems(2)));

  // Refused, it writes nothing and forgets nothing.
  Json stale = Upload(Gems(51));
  // `over` names the version that the upload is meant to replace. It no longer matches the stored
  // copy, so the write is refused, and the mail it names must stay.
  stale["over"] = first;
  stale["ackMail"] = names;
  EXPECT_EQ(ada->Try(stale), "COPY_NEWER");
  // Not a list, a list of something other than numbers, and a list of 300 ids. Each is refused as
  // a whole, together with the save that came with it.
  for (const Json& unreadable : {Json("all"), Json::array({"x"}), Json(std::vector<int64_t>(300, 1))}) {
    Json malformed = Upload(Gems(52));
    malformed["ackMail"] = unreadable;
    EXPECT_EQ(ada->Try(malformed), "BAD_REQUEST") << unreadable;
  }
  EXPECT_EQ(ada->Do("DownloadData")["player"]["rmb"], "2");
  // The mail is still delivered, so none of the four refusals has acknowledged it.
  EXPECT_EQ(Player("ada")->Received("Email").size(), 1u);

  // Written, it forgets the mail in the same step.
  Json section = Event("UploadData", {{"Key", "player"}, {"Value", {{"rmb", "52"}}}});
  // An upload of a single section can name mail too. It has no `over`, so no version stands in its
  // way.
  section["ackMail"] = names;
  ada->Do(section);
  EXPECT_TRUE(Player("ada")->Received("Email").empty());
  EXPECT_EQ(ada->Do("DownloadData")["player"]["rmb"], "52");
}

TEST_F(Saves, VersionsRiseEvenWhenTheClockDoesNotAndOtherDevicesHearOfEachWrite) {
  auto writer = Player("ada");
  auto other = Player("ada");
  Json upload = Upload({{"player", {{"rmb", "1"}}}, {"ship", {{"distance", "9"}}}});
  // An id chosen by the uploading device, which other devices get back along with the version.
  upload["copyId"] = "first-copy";
  const int64_t first = writer->Do(upload)["serverDataVer"];
  // The clock goes back an hour between the writes, so a version taken from the clock alone would
  // fall.
  platform::clock::AdvanceWallClock(-kHour);
  Json second = writer->Do("UploadData", {{"Key", "player"}, {"Value", {{"rmb", "2"}}}});
  EXPECT_GT(second["serverDataVer"], first);
  EXPECT_EQ(second["curHC"], "2");
  // The second write replaced only the player section, and the ship of the first is still there.
  EXPECT_EQ(writer->Do("DownloadData")["ship"]["distance"], "9");

  const auto heard = other->Received("SyncDataVer");
  // One message for the sign-in, with version 0 as nothing was saved yet, and one for each of the
  // two writes.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0]["serverDataVer"], 0);
  EXPECT_EQ(heard[1]["copyId"], "first-copy");
  EXPECT_EQ(heard[2]["serverDataVer"], second["serverDataVer"]);
  // The writer hears only the message of its own sign-in; its writes are answered by their
  // replies.
  EXPECT_EQ(writer->Received("SyncDataVer").size(), 1u);
}

TEST_F(Saves, AnUploadOverAnOlderVersionIsRefusedAndWritesNothingWhileOneThatNamesNoneIsWrittenAsBefore) {
  auto slow = Player("ada");
  auto quick = Player("ada");
  const int64_t first = slow->Do(Upload(Gems(1)))["serverDataVer"];
  Json over = Upload(Gems(2));
  // Both devices know the first version, and this one replaces it, which leaves the other behind.
  over["over"] = first;
  over["copyId"] = "quick/1";
  const int64_t second = quick->Do(over)["serverDataVer"];

  Json late = Upload(Gems(3));
  late["over"] = first;
  // Ask is used because the details inside the refusal matter here, and Try would give only its
  // code.
  const Json refused = slow->Ask(late);
  ASSERT_EQ(ErrorOf(refused), "COPY_NEWER");
  const Json& details = platform::json::Member(platform::json::Member(refused, "errors"), "details");
  ASSERT_TRUE(details.is_object()) << "the refusal tells nothing of the copy that stays: " << refused;
  EXPECT_EQ(platform::json::Member(details, "serverDataVer"), second) << "the refusal tells of the copy that stays";
  EXPECT_EQ(platform::json::Member(details, "copyId"), "quick/1");
  Json section = Event("UploadData", {{"Key", "player"}, {"Value", {{"rmb", "4"}}}});
  // Writing a single section is held to the same check as writing the whole copy.
  section["over"] = first;
  EXPECT_EQ(slow->Try(section), "COPY_NEWER");
  EXPECT_EQ(slow->Do("DownloadData")["player"]["rmb"], "2");
  EXPECT_EQ(slow->Do("DownloadData")["serverDataVer"], second);
  // The two are the sign-in and the first upload by the other device; neither the refusals nor its
  // own write add any.
  EXPECT_EQ(quick->Received("SyncDataVer").size(), 2u) << "nobody hears of a write that was not made";

  // A game of today names the copy that it has; a game of before names none.
  late["over"] = second;
  const int64_t third = slow->Do(late)["serverDataVer"];
  EXPECT_GT(third, second);
  // Names no version, and so replaces whatever is stored, here the third copy.
  const int64_t fourth = quick->Do(Upload(Gems(5)))["serverDataVer"];
  EXPECT_GT(fourth, third);
  EXPECT_EQ(quick->Do("DownloadData")["player"]["rmb"], "5");
}

TEST_F(Saves, ASignInIsToldTheVersionBeforeItsReplyAndWelcomedAfterIt) {
  // A bare socket shows the frames in the order they arrive, which is what counts here: the
  // version, then the reply with the user's id, then the welcome.
  RawSocket socket(url);
  socket.Upgrade();
  socket.Send(DeviceSignIn("ada"));
  EXPECT_EQ(socket.ReadFrame().value()["extCode"], "SyncDataVer");
  EXPECT_TRUE(socket.ReadFrame().value().contains("userId"));
  EXPECT_EQ(socket.ReadFrame().value()["extCode"], "PlayerConnected");
}

TEST(ServerProgram, KeepsEveryAcknowledgedSaveWhenItIsKilledDuringUploads) {
  constexpr int kPlayers = 8;
  constexpr int kUploadsEach = 40;
  // The highest gem count for which each player has had a reply, kept across the rounds.
  std::vector<int> acknowledged(kPlayers);
  int next = 0;

  for (int round = 0; round < 4; ++round) {
    // Each round opens the folder that the killed server of the round before left behind.
    ServerProcess server(TempFolder() / "backend");
    std::vector<std::unique_ptr<RawSocket>> sockets;
    for (int player = 0; player < kPlayers; ++player) {
      RawSocket& socket = *sockets.emplace_back(std::make_unique<RawSocket>(server.Url()));
      socket.Upgrade();
      socket.Ask(DeviceSignIn(std::to_string(player)));
      const Json save = socket.Ask(Event("DownloadData")).value()["scriptData"];
      // The stored count may be higher than the acknowledged one, since a save can be written and
      // its reply lost in the kill. It must never be lower.
      EXPECT_GE(platform::json::GetInt(save, "curHC"), acknowledged[player]);
    }
    // The fourth start only checks what the third kill left, and then ends in the regular way with
    // exit code 0.
    if (round == 3) {
      EXPECT_EQ(server.End(SIGTERM), 0);
      break;
    }

    for (int upload = 0; upload < kUploadsEach; ++upload) {
      // Rises through all the rounds, so a higher count always means a later upload.
      ++next;
      // Nothing waits for replies here, so many uploads are still under way when the kill comes.
      for (auto& socket : sockets) socket->Send(Upload(Gems(next)));
    }
    // Notes the count of the next reply and gives false once the connection has no more.
    const auto takeReply = [&](int player) {
      const auto reply = sockets[player]->ReadReply();
      if (reply) acknowledged[player] = platform::json::GetInt(reply->at("scriptData"), "curHC");
      return reply.has_value();
    };
    // Takes 3, 8 and 13 replies in the three rounds, so that the kill falls at different points of
    // the work.
    for (int reply = 0; reply < 3 + 5 * round; ++reply) ASSERT_TRUE(takeReply(0));
    server.End(SIGKILL);
    // Replies that left the server before it died can still be read, and they too are promises
    // that the next round checks.
    for (int player = 0; player < kPlayers; ++player) {
      while (takeReply(player)) continue;
    }
    // Makes sure that the round acknowledged at least one of its own uploads. After the second
    // round `next` is 80, so the count must be above 40, where the first round ended.
    EXPECT_GT(acknowledged[0], next - kUploadsEach);
  }
}

}  // namespace
}  // namespace test
