/*
 * Runs the game's online code against a test server and checks accounts, prestige scores and
 * invites. Tests start connected with Launch() or without a backend with LaunchOffline(), and may
 * connect or stop the server on the way. Calls that answer through a callback are turned into
 * values by Succeeds() and Await(), which keeps the steps in order. The score tests rely on a
 * score staying pending in API until the server has confirmed it.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/global.h"
#include "data/travel_tables.h"
#include "driver/real_wait.h"
#include "engine/world.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "online/account_system.h"
#include "online/online_fixture.h"
#include "online/player_short_info.h"
#include "online/social_system.h"
#include "online/upload_queue.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "scene/boot/boot_dialogs.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kName = "ada@example.com";
constexpr const char* kPassword = "correct horse";

using Accounts = OnlineTest;

TEST_F(Accounts, AFailedLoginKeepsTheAccountAndItsPasswordIsNeverInTheClear) {
  std::string log;
  // Listens before the launch, so the lines of the start are searched too. The string is declared
  // first and so outlives the receiver that writes to it.
  const platform::log::Receiver receiver([&](auto, std::string_view line) { log += line; });
  Launch();
  const std::string player = API::UserId();
  AccountSystem::BindAccount(kName, kPassword, {});
  ExpectAlert("TEXT_BIND_SUCCESS");

  // An unknown name and a wrong password for a known name give the same alert, and neither
  // replaces the stored account.
  for (const char* name : {"somebody@example.com", kName}) {
    AccountSystem::LoginAccount(name, "mistyped");
    ExpectAlert("TEXT_LOGIN_FAILED");
    EXPECT_EQ(API::UserName(), kName);
    EXPECT_EQ(API::Password(), kPassword);
    EXPECT_EQ(API::UserId(), player);
  }

  EXPECT_THAT(log, Not(HasSubstr(kPassword)));
  // Password() still returns the password, so it may well be stored, but no file may hold it as
  // readable text.
  for (const auto& file : std::filesystem::recursive_directory_iterator(test::TempFolder())) {
    if (!file.is_regular_file()) continue;
    std::stringstream content;
    content << std::ifstream(file.path()).rdbuf();
    EXPECT_EQ(content.str().find(kPassword), std::string::npos) << file.path();
  }
}

TEST_F(Accounts, RejectedStoredCredentialsAreForgottenAndTheDeviceSignsInNextTime) {
  LaunchOffline();
  API::SetUserName(kName);
  API::SetPassword(kPassword);
  EXPECT_FALSE(Succeeds(API::Authenticate));
  EXPECT_EQ(API::UserName(), kName) << "Being offline is no rejection";

  Connect();
  // Nobody has registered this name, so the server rejects it, and that clears both name and
  // password. The call after it has no credentials left and signs in with the device.
  EXPECT_FALSE(Succeeds(API::Authenticate));
  EXPECT_EQ(API::UserName() + API::Password(), "");
  EXPECT_TRUE(Succeeds(API::Authenticate));
}

TEST_F(Accounts, ATakenNameCannotBeBound) {
  Launch();
  // Another player takes the name on the server first. This game doesn't know that and learns it
  // from the refusal.
  NewPlayer("Other")->Ask({{"kind", "user.change"}, {"userName", kName}, {"newPassword", "another one"}});
  EXPECT_FALSE(Succeeds([](auto done) { AccountSystem::BindAccount(kName, kPassword, done); }));
  ExpectAlert("TEXT_ACCOUNT_ALREADY_EXISTS");
  EXPECT_EQ(API::UserName(), "");
}

TEST_F(Accounts, TheServerLearnsTheLocalNameAndThenItsOwnWins) {
  LaunchOffline();
  // In a raw string the backslash and u0022 are six plain characters. Read as a JSON escape they
  // would become a quotation mark.
  Game::player->SetName(R"(Ada \u0022)");
  Game::player->SetNationalFlag("jp");
  Connect();
  SignIn();
  EXPECT_EQ(API::NationalFlag(), "jp");
  const auto [found, info] = Await<bool, std::string>([](auto done) {
    // On failure the info is left untouched and an empty name is passed on.
    API::GetPlayerShortInfo(API::UserId(), [done](bool ok, auto* info) { done(ok, ok ? info->displayName : ""); });
  });
  EXPECT_EQ(info, R"(Ada \u0022)") << "What a player wrote is never decoded twice";

  Game::player->SetName("Stale");
  // The mark is set on the server's side, so the game learns of it at the next sign-in.
  server::MarkTester(ServerFolder(), API::UserId());
  SignIn();
  EXPECT_EQ(Game::player->Name(), R"(Ada \u0022)");
  EXPECT_TRUE(Game::player->isTester);

  StopServer();
  AccountSystem::LoadCurAccountDetail();
  Settle();
  // Once the account's details can't be loaded, the tester mark doesn't stay on from the last
  // time.
  EXPECT_FALSE(Game::player->isTester);
}

TEST_F(Accounts, ClearingAllDataMakesANewPlayer) {
  Launch();
  const std::string before = API::UserId();
  AccountSystem::BindAccount(kName, kPassword, {});
  Settle();
  Game::Root().ClearDataAndRestart();
  Settle();
  // After the restart the game stands at the privacy dialog and goes no further until it is
  // accepted.
  engine::World::FindObjectOfType<DlgPrivacy>()->OnBtnAccept();
  WaitInRealTime([] { return engine::World::SceneName() != "LoadingScene"; }, Settle);
  EXPECT_NE(API::UserId(), "");
  EXPECT_NE(API::UserId(), before);
  EXPECT_EQ(API::UserName() + API::Password(), "");
  // Without this the comparison below would also pass if both versions were still 0.
  EXPECT_GT(Game::ServerDataVer(), 0);
  EXPECT_EQ(Game::ServerDataVer(), API::ServerDataVer());
}

TEST_F(Accounts, WithoutABackendEveryKindOfRequestFailsWithinAFrame) {
  LaunchOffline();
  int failures = 0;
  // Takes whatever follows the success flag, so one counter fits callbacks with different
  // arguments. A failure adds 1, a success 0.
  const auto count = [&](bool success, const auto&...) { failures += !success; };
  API::SyncTime(count);
  upload_queue::SectionChanged("player");
  upload_queue::AfterAll([&](upload_queue::Outcome outcome) { count(outcome == upload_queue::Outcome::Uploaded); });
  API::DownloadPrivateData(count);
  API::UploadNormalLog(Json::object(), count);
  API::Prestige(count);
  API::GetLeaderboard(Leaderboard::TOTAL, 5, count);
  API::ClanGetSelf([&](bool success, const Json&, const std::string& error) {
    count(success);
    EXPECT_EQ(error, "TEXT_NO_NETWORK");
  });
  Frame();  // The queue sends from the next frame.
  platform::Poll();
  // Seven requests were made, counting the queued upload as one. A callback that never came would
  // leave the sum short, and one that came twice would exceed it.
  EXPECT_EQ(failures, 7);

  AccountSystem::LoginAccount(kName, kPassword);
  ExpectAlert("TEXT_NO_NETWORK");
}

class PrestigeScore : public OnlineTest {
 protected:
  /// Puts the ship where a return to Earth is worth something, and says how much.
  static double FlyFar() {
    // Target and distance are set directly, so the amount is the same at each call and the tests
    // can count scores in multiples of it.
    Game::ship->currentTarget = Game::targetDataManager.GetObjectByID(Global::PRESTIGE_PLANET + 3);
    Game::ship->distance = Game::ship->currentTarget->distance;
    EXPECT_GT(Game::ship->AmountOfPrestigeHuman(), 0);
    return Game::ship->AmountOfPrestigeHuman();
  }

  static Json OwnEntry(Leaderboard board) {
    // The callback gives success, the listed entries and the player's own entry, which is the
    // third value.
    return std::get<2>(Await<bool, Json, Json>([&](auto done) { API::GetLeaderboard(board, 5, done); }));
  }
  static double Score(Leaderboard board) { return platform::json::GetDouble(OwnEntry(board), "score"); }
};

TEST_F(PrestigeScore, OfflineAndOverlappingReturnsAllCountOnce) {
  LaunchOffline();
  const double humans = FlyFar();
  EXPECT_FALSE(Succeeds(API::Prestige));
  // A score that couldn't be sent is kept here as pending.
  EXPECT_EQ(API::HistoyHuman(), humans);

  Connect();
  EXPECT_EQ(OwnEntry(Leaderboard::TOTAL)["rank"], "--");
  // Nobody waits for this request, so the next one starts while it may still be under way. Both
  // could carry the pending score. The pending return and the new one make 2 * humans; counting
  // the pending one twice would make 3.
  API::TrySyncLBOfflineScore2Server();
  const auto [success, week] = Await<bool, double>(API::Prestige);
  EXPECT_DOUBLE_EQ(week, 2 * humans);
  EXPECT_EQ(API::HistoyHuman(), 0);

  EXPECT_TRUE(Succeeds(API::Prestige));
  EXPECT_DOUBLE_EQ(Score(Leaderboard::TOTAL), 3 * humans);
  SignIn();
  EXPECT_DOUBLE_EQ(Game::statistic->PrestigeHuman(), 3 * humans);
}

TEST_F(PrestigeScore, AScoreWhoseReplyWasLostCountsOnce) {
  OnDevice("a", [&] {
    Launch();
    FlyFar();
    CrashBeforeReplyTo([] { API::Prestige([](bool, double) {}); });
  });
  // The same device name brings back the data of the first run, and with it the pending score.
  OnDevice("a", [&] {
    Launch();
    const double humans = FlyFar();
    ASSERT_EQ(API::HistoyHuman(), humans);
    EXPECT_TRUE(Succeeds(API::Prestige));
    // The pending score is sent again along with the new one. The server had already counted it,
    // so the total is 2 * humans and not 3.
    EXPECT_DOUBLE_EQ(Score(Leaderboard::TOTAL), 2 * humans);
  });
}

/// The phone's score counts, but its reply is lost, so the phone keeps it pending under its key. Two weeks later the
/// player's tablet, on an older version whose keys are random, scores 33 times; then the phone comes back from a
/// second return to Earth. The server keeps the phone's key among the newest of its data folder.
TEST_F(PrestigeScore, AScoreWhoseReplyWasLostCountsOnceWeeksAndManyOtherScoresLater) {
  OnDevice("phone", [&] {
    Launch();
    ASSERT_TRUE(Succeeds([](auto done) { AccountSystem::BindAccount(kName, kPassword, done); }));
    FlyFar();
    CrashBeforeReplyTo([] { API::Prestige([](bool, double) {}); });
  });
  constexpr double kTwoWeeks = 14 * 24 * 3600;
  OnDevice("tablet", [&] {
    Launch();  // On the game's clock, where the phone's score came.
    platform::clock::AdvanceWallClock(kTwoWeeks);
    const auto tablet = NewPlayer("Tablet");
    // Signs in to the account that was bound on the phone, so the tablet's scores go to the same
    // player.
    tablet->Ask({{"kind", "auth.password"}, {"userName", kName}, {"password", kPassword}});
    for (int score = 0; score < 33; ++score) {
      Json request = {{"kind", "event"}, {"code", "Prestige"}, {"attributes", {{"Human", "1"}}}};
      // A fresh key makes each request a score of its own, so all 33 count.
      request["key"] = platform::BackendClient::NewKey();
      tablet->Ask(request);
    }
  });
  OnDevice("phone", [&] {
    Launch();
    platform::clock::AdvanceWallClock(kTwoWeeks);
    const double humans = FlyFar();  // As far as the first time.
    ASSERT_EQ(API::HistoyHuman(), humans);
    EXPECT_TRUE(Succeeds(API::Prestige));
    // Two flights of the phone and 33 scores of 1. Had the server forgotten the phone's key, the
    // repeated score would count again and give 3 * humans + 33.
    EXPECT_DOUBLE_EQ(Score(Leaderboard::TOTAL), 2 * humans + 33);
  });
}

TEST_F(PrestigeScore, WhenTheWeekTurnsTheRankingMovesAndTheRewardIsMailed) {
  Launch();
  API::SetHistoyHuman(10);
  API::TrySyncLBOfflineScore2Server();
  NewPlayer("Winner")->Event("Prestige", {{"Human", "1.5E+20"}});
  // Both scores have to arrive before the clock moves, or they would fall into the new week.
  Settle();
  platform::clock::AdvanceWallClock(7 * 24 * 3600);

  // Both calls take the same arguments and must give the same ranking.
  for (const auto& get : {API::GetLeaderboard, API::GetNormalLeaderboard}) {
    const auto [success, entries, own] =
        Await<bool, Json, Json>([&](auto done) { get(Leaderboard::LAST_WEEK, 5, done); });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["name"], "Winner");
    EXPECT_EQ(entries[0]["score"], "1.5E+20");
    // This player has no name yet and is listed under the short id.
    EXPECT_EQ(entries[1]["name"], API::UserShortId());
    EXPECT_EQ(own["rank"], "2");
  }
  EXPECT_EQ(Score(Leaderboard::THIS_WEEK), 0);
  SignIn();
  EXPECT_EQ(Game::emailSys->emails.size(), 1u);
}

using Invites = OnlineTest;

TEST_F(Invites, PlayersWhoInviteEachOtherClaimEachRewardOnce) {
  Launch();
  SocialSystem& social = *Game::socialSys;
  const auto accept = [&](const std::string& code) {
    // The callback gives a text, which is empty when the code was accepted and holds the reason
    // when it was refused.
    return std::get<0>(Await<std::string>([&](auto done) { social.AcceptInviteByCode(code, done); }));
  };
  const auto claim = [&](const SocialPlayerInfo& reward) {
    return Succeeds([&](auto done) { social.GetInviteReward(reward, done); });
  };
  // Has to come first, because it fetches the invite code used below.
  ASSERT_TRUE(Succeeds([&](auto done) { social.GetInviteInfo(done); }));
  EXPECT_THAT(accept(social.inviteCode), IsRefusalText());
  EXPECT_FALSE(social.CanGetReward());

  // The friend accepts this player's code, and the reply brings the friend's own code, so each can
  // invite the other.
  const Json theirs = NewPlayer("Friend")->Event("Social_AcceptInvite", {{"InviteCode", social.inviteCode}});
  test::PollUntil([&] { return social.CanGetReward(); });
  EXPECT_EQ(accept(theirs["inviteCode"]), "");

  for (const bool isInviter : {true, false}) {
    const auto reward = social.NextCanGetRewardInfo();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->isInviter, isInviter);
    EXPECT_EQ(reward->displayName, "Friend");
    // Read before each claim. It is still 0 in the second round, after the reward with isInviter
    // set has been claimed, so it takes the claim of the other one to raise it to 1.
    EXPECT_EQ(social.AmountHaveInvited(), 0);
    EXPECT_TRUE(claim(*reward));
    // The same reward can't be claimed a second time.
    EXPECT_FALSE(claim(*reward));
  }
  EXPECT_FALSE(social.CanGetReward());
  EXPECT_EQ(social.AmountHaveInvited(), 1);
}

}  // namespace
