/*
 * Runs the backend client against live servers and checks what becomes of each request when the
 * server is absent, slow, stopped, restarted or refusing. Most tests send with the handler from
 * Note(), which appends the outcome to `answers`, and then poll, because handlers run during
 * polling and not inside Send. The order of `answers` is therefore the order in which requests
 * were settled, which can differ from the order of sending. The fixture supplies the server,
 * except where a test needs a process that it can freeze and kill.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "platform/durable_queue.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "server/backend_fixture.h"
#include "server/store.h"
#include "support/server_process.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using platform::BackendClient;
using testing::ElementsAre;

class Client : public BackendTest {
 protected:
  /// Notes each answer as its error, or as "ok".
  BackendClient::Handler Note() {
    // The handler keeps a pointer to the fixture, so no client may call it after the test object
    // is gone.
    return [this](const Json& reply) { answers.push_back(reply.contains("errors") ? ErrorOf(reply) : "ok"); };
  }
  // `answers` is not cleared between steps, so `count` is the total since the test began.
  void AwaitAnswers(size_t count) {
    PollUntil([&] { return answers.size() >= count; });
  }
  // Reads the database in the server's data folder directly. The order by id shows the sequence of
  // storing, and a report stored twice would appear as an extra row.
  Json StoredReports() { return server::Store(options.dataDir).Rows("SELECT player, report FROM reports ORDER BY id"); }

  const Json ownDevice = {{"kind", "auth.device"}};
  std::vector<std::string> answers;
};

Json Log(int number) { return Event("UploadLog", {{"Log", {{"n", number}}}}); }

TEST_F(Client, OfflineEveryRequestFailsOnceAndNeverInsideSend) {
  BackendClient client;
  client.Send(ownDevice, Note());
  client.Send(Log(1), Note(), {.durable = true});
  EXPECT_TRUE(answers.empty());
  PollUntilIdle();
  EXPECT_THAT(answers, ElementsAre("DISCONNECTED", "DISCONNECTED"));
}

TEST_F(Client, HoldsRequestsUntilASignInOrTheirTimeOut) {
  auto device = Connect();
  device->client.Send(Event("SyncTime"), Note());
  device->client.Send(Event("SyncTime"), Note(), {.timeout = 1ms});
  AwaitAnswers(1);
  // The first request is still held here, and a held request does not count as being in flight.
  EXPECT_FALSE(platform::HasRequestsInFlight());
  device->Do(ownDevice);
  PollUntilIdle();
  EXPECT_THAT(answers, ElementsAre("TIMEOUT", "ok"));
}

TEST_F(Client, AnswersOnceWhenTheServerHangsAndThenAnswersOrDies) {
  ServerProcess server(TempFolder() / "other");
  Device device(server.Url(), TempFolder() / "device");
  device.Do(ownDevice);

  kill(server.Id(), SIGSTOP);
  // kill only sends the signal. WUNTRACED makes waitpid return once the process has really
  // stopped; without the wait the server could still answer the request sent next.
  waitpid(server.Id(), nullptr, WUNTRACED);
  device.client.Send(Event("SyncTime"), Note(), {.timeout = 20ms});
  AwaitAnswers(1);
  kill(server.Id(), SIGCONT);
  // Once it runs again, the server also gets to the request that timed out. This round trip gives
  // a late reply the time to arrive, and the final check shows that it added no second answer.
  device.Do("SyncTime");

  kill(server.Id(), SIGSTOP);
  waitpid(server.Id(), nullptr, WUNTRACED);
  device.client.Send(Event("SyncTime"), Note());
  server.End(SIGKILL);
  PollUntilIdle();
  EXPECT_THAT(answers, ElementsAre("TIMEOUT", "DISCONNECTED"));
  EXPECT_FALSE(device.client.Connected());
}

TEST_F(Client, ReconnectsAndSignsInAgainAsTheSamePlayer) {
  auto device = Player("ada");
  StopServer();
  PollUntil([&] { return !device->client.Connected(); });
  EXPECT_FALSE(device->client.Authenticated());
  StartServer();
  // The test sends no sign-in after the restart, so this answer depends on the client having
  // signed in again by itself.
  EXPECT_EQ(device->Ask({{"kind", "user.details"}})["displayName"], "ada");
  EXPECT_EQ(device->Received("PlayerConnected").size(), 2u);
}

TEST_F(Client, AnUploadMadeDuringALoginNeverLandsOnTheOtherAccount) {
  auto device = Player("ada");
  device->client.Send(DeviceSignIn("bob"), Note());
  // Sent before the login is answered, so the upload belongs to ada although bob is the player by
  // the time it could go out.
  device->client.Send(Upload({{"ship", "ada's"}}), Note());
  AwaitAnswers(2);
  EXPECT_THAT(answers, ElementsAre("ok", "PLAYER_CHANGED"));
  EXPECT_EQ(device->Do("DownloadData")["serverDataVer"], 0);
}

TEST_F(Client, KeepsItsPlayerAcrossRunsUntilItIsReset) {
  // The temporary device is destroyed at the end of this statement, so the first run is over
  // before the second connects.
  const Json first = Connect()->Ask(ownDevice)["userId"];
  auto device = Connect();
  EXPECT_EQ(device->Ask(ownDevice)["userId"], first);
  device->client.Reset();
  EXPECT_FALSE(device->client.Authenticated());
  device->Do(ownDevice);
  EXPECT_NE(device->Id(), first);
}

TEST_F(Client, DurableRequestsOutliveTheRunAndCountOnceForTheirOwnPlayer) {
  const auto folder = TempFolder() / "device";
  const auto copy = TempFolder() / "copy";
  std::string ada;
  {
    // The scope destroys the device, which ends its use of the folder before the folder is copied.
    Device device(url, folder);
    ada = device.Ask(DeviceSignIn("ada"))["userId"];
    StopServer();
    for (const int number : {1, 2}) device.client.Send(Log(number), nullptr, {.durable = true});
  }
  // The copy is the same queue as it would be had the replies been lost.
  std::filesystem::copy(folder, copy);
  StartServer();

  // The first round delivers the queue and the second offers the same two reports again from the
  // copy. The table must hold two rows after both. Signing in as bob first shows that ada's
  // reports do not go out under his account.
  for (const auto& queue : {folder, copy}) {
    Device device(url, queue);
    device.Do(DeviceSignIn("bob"));
    PollUntilIdle();
    device.Do(DeviceSignIn("ada"));
    PollUntilIdle();
    EXPECT_EQ(StoredReports(),
              (Json{{{"player", ada}, {"report", R"({"n":1})"}}, {{"player", ada}, {"report", R"({"n":2})"}}}));
    device.client.Send(Event("SyncTime"), Note(), {.durable = true});
    PollUntilIdle();
  }
  EXPECT_THAT(answers, ElementsAre("ok", "ok"));
  EXPECT_FALSE(platform::DurableQueue(folder / "requests.db").OldestFor(ada));
}

TEST_F(Client, ADurableRequestThatTheServerWouldHangUpOnIsRefusedInsteadOfRetriedForEver) {
  auto device = Player("ada");
  for (const std::string& text : {std::string(300'000, 'x'), std::string(20'000, ':')}) {
    device->client.Send(Event("UploadLog", {{"Log", {{"text", text}}}}), Note(), {.durable = true});
  }
  // Its "ok" shows that the two refused requests do not block the queue for those behind them.
  device->client.Send(Log(1), Note(), {.durable = true});
  AwaitAnswers(3);
  EXPECT_THAT(answers, ElementsAre("TOO_LARGE", "TOO_LARGE", "ok"));
}

TEST(DurableQueue, StartsAfreshWhenDamagedAndDropsTheOldestWhenFull) {
  const auto file = TempFolder() / "requests.db";
  platform::WriteFile(file, std::string(4096, 'x'));
  ExpectWarning("Discarding the queue");
  platform::DurableQueue queue(file);
  // Adds three more than fit, so "0", "1" and "2" are dropped and "3" becomes the oldest.
  for (int i = 0; i < platform::DurableQueue::kCapacity + 3; ++i) queue.Add("", std::to_string(i));
  EXPECT_EQ(queue.OldestFor("anybody").value().request, "3");
}

TEST_F(Client, NeitherSideGoesBeyondLoopbackWithoutTls) {
  // Two of these begin with the loopback address but name another host: one as a longer domain
  // name, one with user information before the @. Comparing only the beginning would accept both.
  for (const char* bad : {"http://example.com:8470", "http://127.0.0.1.example.com", "http://127.0.0.1@example.com",
                          "ftp://localhost", ""}) {
    EXPECT_THROW(BackendClient().Open({bad, TempFolder()}), std::invalid_argument) << bad;
  }
  options.listen = "0.0.0.0:0";
  EXPECT_THROW(StartServer(), std::runtime_error);
}

TEST_F(Client, SpeaksTlsOnlyToAServerWhoseCertificateIsTrustedAndNamesItsHost) {
  options.certificate = TempFolder() / "cert.pem";
  options.privateKey = TempFolder() / "key.pem";
  const std::string makeCertificate = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
      "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
      options.certificate.string(), options.privateKey.string());
  ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
  StartServer();

  // The certificate names only the IP address. The first case trusts it, the second does not give
  // it to the client, and the third trusts it but reaches the same port by a host name that the
  // certificate lacks.
  const std::tuple<std::string, std::filesystem::path, const char*> cases[] = {
      {url, options.certificate, "ok"},
      {url, "", "DISCONNECTED"},
      {"https://localhost" + url.substr(url.rfind(':')), options.certificate, "DISCONNECTED"}};
  for (const auto& [address, trusted, expected] : cases) {
    BackendClient client;
    client.Open({address, TempFolder() / "device", trusted});
    PollUntilIdle();
    client.Send(ownDevice, Note());
    PollUntilIdle();
    EXPECT_EQ(answers.back(), expected) << address;
  }
}

}  // namespace
}  // namespace test
