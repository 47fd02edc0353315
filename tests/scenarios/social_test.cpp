/*
 * Drives two game clients through their screens against one shared server, to check that scores
 * and invites reach the other player and that rewards are paid once. The first scenario carries
 * two scores across the turn of a week and reads the reward mails; the second joins two players by
 * an invite code. Both end by starting the same names again, which must bring back their games
 * without a second payment. Time is virtual, so the tests move the clock by hand.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/clan_mates.h"
#include "platform/files.h"
#include "scenarios/online_player.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kGems = 1000;

class SocialScenario : public testing::Test {
 protected:
  void SetUp() override {
    platform::clock::UseVirtual(*DateTime::Parse("2030-01-13T23:58:00Z"));  // A Sunday.
    backend.emplace(
        server::Options{.dataDir = test::TempFolder() / "server", .tablesDir = platform::AssetFolder() / "data"});
  }

  // Optional because a plain member would be constructed before SetUp runs, and so before the
  // clock is virtual.
  std::optional<server::Server> backend;
};

void ReturnToEarth(OnlinePlayer& player) {
  player.Tap("UIMenuBar/menuTglSkill");
  player.Tap("UIReturnEarthCell/OnBtnReturnEarth");
  player.Tap("DlgReturnEarth/OnBtnReturnEarth");
  player.Await("until DlgHumanTransfered");
  player.Tap("DlgHumanTransfered/ButtonConfirm");
  player.Do("until LaunchPrompt/sign");
  player.Tap("375 500");
  player.Do("until Canvas/Leaderboard");
  player.Do("run 2");
}

// The texts keep the order in which the driver finds the rows, so comparing them with ElementsAre
// checks the ranking as well as the names.
std::vector<std::string> Column(OnlinePlayer& player, const std::string& label) {
  std::vector<std::string> texts;
  const Json answer = player.Do("find DlgLeaderboard/transContent/" + label);
  for (const Json& node : answer["found"]) texts.push_back(node["text"]);
  return texts;
}

void Resume(OnlinePlayer& player) {
  player.Do("until UIMenuBar");
  player.Do("run 3");
  if (player.IsShown("UIOfflineIncome")) player.Tap("UIOfflineIncome/OnBtnCancel");
  // Whatever was pushed at the sign-in has arrived once a later request is answered.
  player.Tap("Canvas/Leaderboard");
  player.Tap("DlgLeaderboard/ButtonClose");
}

/// Reads the one mail that waits, and gives the Gems that it brought.
int ReadRankMail(OnlinePlayer& player, int rank) {
  const int before = player.Gems();
  player.Tap("UIActivity/goEmail");
  EXPECT_TRUE(player.Sees("You finished last week at rank " + std::to_string(rank) +
                          ". Earth thanks you for everyone you brought home!"));
  player.Tap("DlgEmail/OnBtnRead");
  player.Do("run 2");
  // With the mail icon gone the box is empty, so a reward that was sent twice fails here.
  EXPECT_FALSE(player.IsShown("UIActivity/goEmail"));
  return player.Gems() - before;
}

TEST_F(SocialScenario, AWeekTurnsAndEachRewardMailArrivesOnce) {
  OnlinePlayer ada("Ada", *backend), bo("Boris", *backend);
  Json shorterTrip = Driver::Fixture("middle");
  shorterTrip["player"]["name"] = "";
  bo.Begin(shorterTrip);
  ada.Begin(ClanReadyGame(kGems));
  // Boris returns first and is still listed second, so the board must rank by score and not by
  // time of arrival.
  ReturnToEarth(bo);
  ReturnToEarth(ada);
  bo.Quit();

  ada.Tap("Canvas/Leaderboard");
  EXPECT_THAT(Column(ada, "textName"), ElementsAre("Ada", "Boris"));
  const auto scores = Column(ada, "textScore");
  ada.Tap("DlgLeaderboard/tglLast");
  EXPECT_TRUE(ada.IsShown("DlgLeaderboard/lastLBList/goEmpty"));
  ada.Tap("DlgLeaderboard/ButtonClose");

  // The clock began two minutes before Monday; this step takes it into the new week, which empties
  // the current board.
  platform::clock::Advance(180);
  ada.Tap("Canvas/Leaderboard");
  EXPECT_TRUE(ada.IsShown("DlgLeaderboard/currentLBList/goEmpty"));
  EXPECT_EQ(ada.Text("DlgLeaderboard/selfRankCell/textRank"), "--");
  // Only one week has been scored so far, so last week's board and the total must show the same
  // rows and scores.
  for (const std::string tab : {"DlgLeaderboard/tglLast", "DlgLeaderboard/tglTotal"}) {
    ada.Tap(tab);
    EXPECT_THAT(Column(ada, "textName"), ElementsAre("Ada", "Boris"));
    EXPECT_EQ(Column(ada, "textScore"), scores);
    EXPECT_EQ(ada.Text("DlgLeaderboard/selfRankCell/textRank"), "1");
  }
  ada.Tap("DlgLeaderboard/ButtonClose");
  EXPECT_EQ(ReadRankMail(ada, 1), 300);
  ada.Quit();

  OnlinePlayer boAgain("Boris", *backend);
  Resume(boAgain);
  EXPECT_EQ(ReadRankMail(boAgain, 2), 300) << "the mail waited for a player who was away";
  boAgain.Quit();

  platform::clock::Advance(60);
  for (const std::string name : {"Ada", "Boris"}) {
    OnlinePlayer player(name, *backend);
    Resume(player);
    EXPECT_FALSE(player.IsShown("UIActivity/goEmail")) << name;
    player.Quit();
  }
}

TEST_F(SocialScenario, TwoPlayersCompleteAnInviteAndEachIsPaidOnce) {
  OnlinePlayer host("Ada", *backend), guest("Boris", *backend);
  for (OnlinePlayer* each : {&host, &guest}) {
    each->Begin(ClanReadyGame(kGems));
    each->Tap("UIActivity/goInviteFriend");
  }
  const std::string line = host.Text("DlgSocialInviteFriend/textInviteCode");
  // The code is the last six characters of the line; a text shorter than that would make substr
  // throw.
  const std::string code = line.substr(line.size() - 6);

  guest.Tap("DlgSocialInviteFriend/btnEnterCode");
  guest.Do("type DlgSocialEnterInviteCode/inputCode " + code);
  guest.Tap("DlgSocialEnterInviteCode/OnBtnOK");
  EXPECT_THAT(guest.Text("DlgSocialGetReward/textDesc"), HasSubstr("invitation from Ada"));
  ASSERT_TRUE(host.Sees("Boris accepted your invitation. Here are 30 Gems!"));

  for (OnlinePlayer* each : {&host, &guest}) {
    each->Tap("DlgSocialGetReward/btnCollect");
    EXPECT_EQ(each->Text("DlgSocialInviteFriend/textHaveGetReward"), "Gems earned: 30");
    // Kill instead of Quit, straight after collecting: the 30 Gems must already be kept by then,
    // for the next start to show 1000 + 30 = 1030.
    each->Kill();
  }

  platform::clock::Advance(30);
  for (const std::string name : {"Ada", "Boris"}) {
    OnlinePlayer player(name, *backend);
    Resume(player);
    player.Tap("UIActivity/goInviteFriend");
    // A reward dialog shown again would be a second entry in this list.
    EXPECT_EQ(player.Do("screen")["dialogs"], Json::array({"DlgSocialInviteFriend"}));
    // Boris has used a code and can't enter another, while Ada, who only gave hers out, still can.
    EXPECT_EQ(player.IsShown("DlgSocialInviteFriend/btnEnterCode"), name == "Ada");
    EXPECT_EQ(player.Gems(), kGems + 30) << name;
    player.Quit();
  }
}

}  // namespace
