#include <fmt/core.h>

#include "platform/clock.h"
#include "server/backend_fixture.h"
#include "server/store.h"

namespace test {
namespace {

using Leaderboards = BackendTest;
using Invites = BackendTest;

Json Score(const std::string& humans, const std::string& key = "") {
  Json request = Event("Prestige", {{"Human", humans}});
  request["key"] = key;
  return request;
}

std::vector<std::string> Names(const Json& board) {
  std::vector<std::string> names;
  for (const Json& entry : board["entries"]) names.push_back(entry["userName"]);
  return names;
}

TEST_F(Leaderboards, ARepeatedScoreCountsOnlyByWhatItHasGrownAndABadOneNotAtAll) {
  auto ada = Player("ada");
  const std::tuple<const char*, const char*, double> steps[] = {
      {"10", "a", 10}, {"10", "a", 10}, {"25", "a", 25}, {"10", "a", 25}, {"5", "b", 30}};
  for (const auto& [humans, key, sum] : steps) EXPECT_EQ(ada->Do(Score(humans, key))["human"], sum);
  for (const char* bad : {"-1", "NaN", "Infinity", "1e999", "many", ""}) {
    EXPECT_EQ(ada->Try(Score(bad)), "BAD_REQUEST") << bad;
  }
  ada->Do(Score("1.7E+308"));
  EXPECT_TRUE(ada->Do(Score("1.7E+308"))["human"].is_number());
}

TEST_F(Leaderboards, AReplayedScoreNeverCountsTwiceHoweverManyCameBetween) {
  auto ada = Player("ada");
  ada->Do(Score("100", "first"));
  for (int i = 0; i < 40; ++i) ada->Do(Score("1", "newer" + std::to_string(i)));
  EXPECT_EQ(ada->Do(Score("100", "first"))["human"], 140);

  // Monday noon: the replay enters neither the new week nor the total again, but what it has grown by does.
  platform::clock::Advance(5 * kDay);
  EXPECT_EQ(ada->Do(Score("100", "first"))["human"], 0);
  EXPECT_EQ(ada->Do(Score("150", "first"))["human"], 50);
  EXPECT_EQ(ada->Do("LeaderboardTotal")["selfEntries"][0]["Human"], 190);

  // A data folder whose keys carry no week.
  StopServer();
  server::Store(options.dataDir).Run("DROP TABLE scoreKeyWeeks");
  StartServer();
  ada = Player("ada");
  EXPECT_EQ(ada->Do(Score("150", "first"))["human"], 50);
  EXPECT_EQ(ada->Do(Score("1", "newest"))["human"], 51);
}

TEST_F(Leaderboards, ANumberedKeyReplayedWeeksLaterCountsNothingWhileTheOthersKeepTodaysRule) {
  const std::string phone = "9f3ad1c0e2b44a7d8c61f05b3e927a4d", tablet = "04be7c19d2f3a85e6b70c4d1e9a23f58";
  auto ada = Player("ada");
  // The phone's score counts, but its reply is lost, so the phone keeps it pending. Two weeks later the tablet scores
  // 33 times, and then the phone comes back.
  ada->Do(Score("520000", phone + "-1"));
  platform::clock::Advance(14 * kDay);
  for (int i = 1; i <= 33; ++i) ada->Do(Score("1", tablet + "-" + std::to_string(i)));
  EXPECT_EQ(ada->Do(Score("520000", phone + "-1"))["human"], 33);
  EXPECT_EQ(ada->Do("LeaderboardTotal")["selfEntries"][0]["Human"], 520033);

  // What the pending score has grown by still counts, and so do the phone's next numbers; an old one never again.
  EXPECT_EQ(ada->Do(Score("520010", phone + "-1"))["human"], 43);
  EXPECT_EQ(ada->Do(Score("5", phone + "-2"))["human"], 48);
  EXPECT_EQ(ada->Do(Score("520010", phone + "-1"))["human"], 48);
  EXPECT_EQ(ada->Do(Score("1", tablet + "-33"))["human"], 48);
  EXPECT_EQ(ada->Do("LeaderboardTotal")["selfEntries"][0]["Human"], 520048);

  // Another player's numbers are their own, and a key of another form keeps its rule.
  auto bob = Player("bob");
  EXPECT_EQ(bob->Do(Score("7", phone + "-1"))["human"], 7);
  EXPECT_EQ(ada->Do(Score("3", "not-numbered"))["human"], 51);
  EXPECT_EQ(ada->Do(Score("3", "not-numbered"))["human"], 51);
}

TEST_F(Leaderboards, NumberedKeysAreRememberedForABoundedNumberOfDevicesAndWeeklyBounded) {
  auto ada = Player("ada");
  for (int device = 0; device < 40; ++device) {
    for (int number = 1; number <= 3; ++number) {
      ada->Do(Score("1", fmt::format("{:032x}-{}", device + 1, number)));
    }
  }
  EXPECT_EQ(ada->Do(Score("1", fmt::format("{:032x}-{}", 40, 2)))["human"], 120) << "a remembered device's replay";
  for (int i = 0; i < 380; ++i) ada->Do(Score("1", fmt::format("{:032x}-{}", 41, i + 1)));
  EXPECT_EQ(ada->Try(Score("1", fmt::format("{:032x}-{}", 41, 1000))), "THROTTLED");

  platform::clock::Advance(14 * kDay);
  ada->Do(Score("1", fmt::format("{:032x}-{}", 41, 1000)));
  const std::string id = ada->Id();
  StopServer();
  server::Store store(options.dataDir);
  EXPECT_EQ(store.Value("SELECT count(*) FROM scoreSeries WHERE player = ?", {id}), 32);
  EXPECT_EQ(store.Value("SELECT count(*) FROM scoreKeyWeeks WHERE player = ?", {id}), 1);
  EXPECT_EQ(store.Value("SELECT count(*) FROM scoreKeys WHERE player = ?", {id}), 0);
}

TEST_F(Leaderboards, AFoldersNewestKeysAreRememberedWhateverTheirAgeForABoundedNumberOfFolders) {
  const auto key = [](int folder, int score) { return fmt::format("{:032x}/{:032x}", folder, score); };
  auto ada = Player("ada");
  // The phone's score counts, but its reply is lost. Two weeks later, keys of no folder and of 31 other folders score
  // many times, and then the phone sends its score again.
  ada->Do(Score("100", key(1, 1)));
  platform::clock::Advance(14 * kDay);
  for (int i = 0; i < 40; ++i) ada->Do(Score("1", fmt::format("{:032x}", i)));
  for (int folder = 2; folder <= 32; ++folder) {
    for (int score = 1; score <= 9; ++score) ada->Do(Score("1", key(folder, score)));
  }
  EXPECT_EQ(ada->Do(Score("100", key(1, 1)))["human"], 40 + 31 * 9);

  // Weeks on, the folders that scored last keep their newest keys, and the player's keys stay bounded.
  platform::clock::Advance(14 * kDay);
  ada->Do(Score("1", key(33, 1)));
  EXPECT_EQ(ada->Do(Score("1", key(2, 2)))["human"], 1);
  const std::string id = ada->Id();
  StopServer();
  EXPECT_LE(server::Store(options.dataDir).Value("SELECT count(*) FROM scoreKeys WHERE player = ?", {id}), 32 * 8 + 32);
}

TEST_F(Leaderboards, EachFolderKeepsItsNewestEightKeysWhateverTheirAgeAndANinthPushesOutItsOldest) {
  const auto key = [](int folder, int score) { return fmt::format("{:032x}/{:032x}", folder, score); };
  auto ada = Player("ada");
  // Two data folders score nine times each, in turn. Weeks later, more keys of no folder than the newest that are kept
  // anyway have scored since.
  for (int score = 1; score <= 9; ++score) {
    for (int folder : {1, 2}) ada->Do(Score("10", key(folder, score)));
  }
  platform::clock::Advance(14 * kDay);
  for (int i = 0; i < 40; ++i) ada->Do(Score("1", fmt::format("{:032x}", i)));

  // Each folder's eight newest count nothing when they are sent again; its ninth newest was pushed out, and counts.
  struct Replay {
    int folder;
    int score;
    double counts;
  };
  for (const Replay& replay : {Replay{1, 9, 0}, {2, 9, 0}, {1, 2, 0}, {2, 2, 0}, {1, 1, 10}, {2, 1, 10}}) {
    const double before = ada->Do("LeaderboardTotal")["selfEntries"][0]["Human"];
    ada->Do(Score("10", key(replay.folder, replay.score)));
    EXPECT_EQ(ada->Do("LeaderboardTotal")["selfEntries"][0]["Human"].get<double>() - before, replay.counts)
        << "folder " << replay.folder << ", score " << replay.score;
  }
}

TEST_F(Leaderboards, APlayersKeysAreBoundedAndNewOnesBeyondAWeeksShareWaitForMonday) {
  auto ada = Player("ada");
  for (int i = 0; i < 500; ++i) ada->Do(Score("1", "key" + std::to_string(i)));
  EXPECT_EQ(ada->Try(Score("1", "one too many")), "THROTTLED");
  EXPECT_EQ(ada->Do(Score("5", "key0"))["human"], 504);

  platform::clock::Advance(5 * kDay);
  EXPECT_EQ(ada->Do(Score("1", "one too many"))["human"], 1);
  EXPECT_EQ(ada->Do(Score("1", "key1"))["human"], 1);
  // Two weeks on, of the keys whose boards have gone by only the newest are kept.
  platform::clock::Advance(7 * kDay);
  ada->Do(Score("1", "later"));
  const std::string id = ada->Id();
  StopServer();
  EXPECT_EQ(server::Store(options.dataDir).Value("SELECT count(*) FROM scoreKeys WHERE player = ?", {id}), 32);
}

TEST_F(Leaderboards, TheWeekTurnsOnMondayAndEachRewardIsMailedOnce) {
  auto ada = Player("ada"), bob = Player("bob"), cy = Player("cy");
  bob->Do(Score("50"));
  ada->Do(Score("90"));
  platform::clock::Advance(1);
  cy->Do(Score("50"));

  platform::clock::Advance(4.5 * kDay - 2);
  EXPECT_THAT(Names(cy->Do("ThisWeekLeaderboard")), testing::ElementsAre("ada", "bob", "cy"));
  EXPECT_TRUE(ada->Received("Email").empty());

  platform::clock::Advance(2);
  EXPECT_EQ(cy->Do(Score("100"))["human"], 100);
  Json lastWeek = cy->Do("LastWeekLeaderboard");
  EXPECT_THAT(Names(lastWeek), testing::ElementsAre("ada", "bob", "cy"));
  EXPECT_EQ(lastWeek["selfEntries"][0]["rank"], 3);
  EXPECT_THAT(Names(cy->Do("LeaderboardTotal")), testing::ElementsAre("cy", "ada", "bob"));
  EXPECT_TRUE(ada->Do("ThisWeekLeaderboard")["selfEntries"].empty());

  auto mail = ada->Received("Email");
  ASSERT_EQ(mail.size(), 1u);
  EXPECT_EQ(mail[0]["email"]["para0"], "1");
  EXPECT_EQ(mail[0]["email"]["attachments"][0]["count"], 300);
  EXPECT_EQ(mail[0]["email"]["attachments"][1]["object_id"], 7);
  EXPECT_EQ(bob->Received("Email").at(0)["email"]["attachments"].size(), 1u);
  EXPECT_TRUE(cy->Received("Email").empty());

  // It comes with each sign-in until its own player acknowledges it, but one client hands it over only once.
  ada->Do(DeviceSignIn("ada"));
  EXPECT_EQ(ada->Received("Email").size(), 1u);
  const Json acknowledge = {{"kind", "mail.ack"}, {"mailId", mail[0]["mailId"]}};
  bob->Do(acknowledge);
  EXPECT_EQ(Player("ada")->Received("Email").size(), 1u);
  ada->Do(acknowledge);
  StartServer();
  EXPECT_TRUE(Player("ada")->Received("Email").empty());
}

TEST_F(Leaderboards, AWeekThatEndedWhileTheServerWasOffIsStillRewarded) {
  Player("ada")->Do(Score("1"));
  StopServer();
  platform::clock::Advance(30 * kDay);
  StartServer();
  auto ada = Player("ada");
  EXPECT_EQ(ada->Received("Email").size(), 1u);
  EXPECT_TRUE(ada->Do("LastWeekLeaderboard")["entries"].empty());
}

TEST_F(Invites, EachSideIsPaidOnceAndAPlayerHasOneInviter) {
  auto host = Player("host"), guest = Player("guest"), other = Player("other");
  const Json code = {{"InviteCode", host->Do("Social_InviteInfo")["inviteCode"]}};
  EXPECT_EQ(host->Try("Social_AcceptInvite", code), "INVITE_OWN");
  EXPECT_EQ(guest->Try("Social_AcceptInvite", {{"InviteCode", "000000"}}), "INVITE_UNKNOWN");
  EXPECT_EQ(guest->Do("Social_AcceptInvite", code)["whoInviteMe"]["displayName"], "host");
  EXPECT_EQ(guest->Try("Social_AcceptInvite", {{"InviteCode", other->Do("Social_InviteInfo")["inviteCode"]}}),
            "INVITE_USED");
  EXPECT_EQ(host->Received("SocialAcceptInvite").size(), 1u);
  EXPECT_TRUE(other->Received("SocialAcceptInvite").empty());

  const Json details = {{"kind", "user.details"}};
  const Json forGuest = {{"PlayerId", guest->Id()}, {"InviterIsSelf", 1}};
  const Json forHost = {{"PlayerId", host->Id()}, {"InviterIsSelf", 0}};
  EXPECT_EQ(other->Try("Social_InviteReward", forGuest), "NO_REWARD");
  EXPECT_EQ(host->Do(details)["haveInviteFriendReward"], true);
  EXPECT_EQ(host->Do("Social_InviteReward", forGuest)["haveInvited"][0]["getReward"], true);
  EXPECT_EQ(host->Try("Social_InviteReward", forGuest), "NO_REWARD");
  EXPECT_EQ(host->Do(details)["haveInviteFriendReward"], false);
  EXPECT_EQ(guest->Do("Social_InviteReward", forHost)["whoInviteMe"]["getReward"], true);
  EXPECT_EQ(guest->Try("Social_InviteReward", forHost), "NO_REWARD");
}

}  // namespace
}  // namespace test
