/*
 * Plays a clan's life through the screens of three games that share one backend, which the test
 * itself holds. The helper class starts a game with a fixed sum of gems and no clan, and wraps the
 * taps that recur. What one player does reaches the others through the backend, so many checks
 * look at a different player's screen from the one that acted. Steps build on each other, so
 * checks that later steps rely on end the test at once. One test follows membership, roles and
 * prices; the other plays tasks, moves the clock and compares ship speeds.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "driver/clan_mates.h"
#include "platform/files.h"
#include "scenarios/online_player.h"
#include "server/server.h"
#include "support/test_support.h"

namespace {

constexpr int kGems = 3000;

/// A game in a process of its own, at the clan canvas.
class Captain : public OnlinePlayer {
 public:
  Captain(const std::string& name, const server::Server& backend) : OnlinePlayer(name, backend) {
    Begin(ClanReadyGame(kGems));
    Tap("ClanButton");
    Do("until ClanNotJoin");
  }

  void Confirm(const std::string& target) {
    Tap(target);
    Tap("Dialog/ButtonConfirm");
  }

  // Needs the password dialog open and does not check the answer, so it serves a wrong password as
  // well as the right one.
  void AskToJoin(const std::string& password) {
    Do("type DlgClanPassword/inputPassword " + password);
    Tap("DlgClanPassword/OnBtnOK");
  }

  // A net figure: it equals the prices paid only while the player gains no gems in between.
  int Spent() { return kGems - Gems(); }

  // Starts on the joined clan's canvas and ends on its station tab. Each tap is worth one energy:
  // 520 taps show up later as an energy of 520.
  void PlayFreeTask(int taps) {
    Tap("ClanJoined/tglStation");
    Tap("GuildStationController/OnFreeChannelButton");
    Do("until VXGuildTaskController/goTapTips");
    Do("run 0.1");
    while (taps-- > 0) Do("tap 375 1000");
    Do("until VXGuildTaskController/GoBackButton");
    Do("run 1.2");
    Tap("VXGuildTaskController/GoBackButton");
    Tap("Dialog/ButtonCancel");  // The offer of a reminder.
  }

  /// Reads the figure off the main screen, and comes back to the station.
  double ShipSpeed() {
    Tap("ClanCanvas/OnBtnClose");
    Do("run 5");
    // Takes the number at the start of the text and ignores what follows it; text that starts with
    // no number throws.
    const double speed = std::stod(Text("HUD/textSpeed"));
    Tap("ClanButton");
    Tap("ClanJoined/tglStation");
    return speed;
  }
};

TEST(ClanScenario, ThreePlayersSeeAClansWholeLifeAndPayEachPriceOnce) {
  const server::Server backend(
      {.dataDir = test::TempFolder() / "server", .tablesDir = platform::AssetFolder() / "data"});
  Captain ada("Ada", backend), bo("Boris", backend), cy("Cyra", backend);

  ada.Tap("ClanNotJoin/OnBtnCreate");
  ada.Do("type DlgCreateClan/inputName Night Owls");
  ada.Tap("DlgCreateClan/tglPrivate");
  ada.Do("type DlgCreateClan/inputPassword hoot");
  ada.Tap("DlgCreateClan/btnChangeIcon");
  ada.Tap("ClanIconListCell[4]/OnBtnClickCell");
  ada.Tap("DlgClanIconList/OnBtnOK");
  ada.Tap("DlgCreateClan/OnBtnCreateClan");
  ASSERT_TRUE(ada.Sees("Members: 1/15"));

  bo.Tap("ClanNotJoin/OnBtnJoin");
  bo.Tap("ClanListCell/OnBtnClickCell");
  bo.Tap("DlgClanInfo/btnJoin");
  // One letter off. The refusal leaves the password dialog open, so the second try types straight
  // into it.
  bo.AskToJoin("toot");
  ASSERT_THAT(bo.Text("Dialog/TextContent"), testing::HasSubstr("password"));
  bo.Tap("Dialog/ButtonConfirm");
  bo.AskToJoin("hoot");
  ASSERT_TRUE(bo.Sees("Members: 2/15"));
  EXPECT_EQ(bo.Do("screen")["dialogs"], Json::array());

  cy.Tap("ClanCanvas/tglClanLB");
  cy.Tap("ClanLeaderboardCell/OnBtnClickCell");
  cy.Tap("DlgClanInfo/btnJoin");
  cy.AskToJoin("hoot");
  for (Captain* each : {&ada, &bo, &cy}) ASSERT_TRUE(each->Sees("Members: 3/15"));

  for (Captain* each : {&bo, &cy}) each->Tap("ClanJoined/tglChat");
  bo.Do("type ClanChat/Input Hello, owls");
  bo.Do("run 0.5");
  bo.Tap("ClanChat/OnInputButton");
  for (Captain* each : {&bo, &cy}) ASSERT_TRUE(each->Sees("Hello, owls"));
  // Ada has not opened the chat, so the message reaches her as a mark on its tab.
  ada.Do("until ClanJoined/tglChat/UIPrompt");

  // Rows count from 0: Boris is row 1 and Cyra row 2.
  ada.Tap("ClanMemberCell[1]/OnBtnClickCell");
  ada.Tap("DlgClanMemberInfo/OnBtnChangeRole");
  ada.Tap("DlgClanChangeRole/tglElder");
  ada.Tap("DlgClanChangeRole/OnBtnOK");
  ASSERT_TRUE(cy.Sees("Ada promoted Boris to Elder."));
  bo.Tap("ClanJoined/tglMembers");
  ASSERT_TRUE(bo.Sees("Edit"));

  // Boris can remove Cyra only through the role he has just been given.
  bo.Tap("ClanMemberCell[2]/OnBtnClickCell");
  bo.Confirm("DlgClanMemberInfo/OnBtnKickOut");
  ASSERT_TRUE(cy.Sees("Chat with other captains"));
  for (Captain* each : {&ada, &bo}) ASSERT_TRUE(each->Sees("Members: 2/15"));

  ada.Tap("ClanMembers/btnTransfer");
  ada.Tap("DlgClanTransferOwner/OnBtnClickCell");
  ada.Confirm("DlgClanTransferOwner/btnOK");
  ASSERT_TRUE(bo.Sees("Hand over"));
  ASSERT_TRUE(ada.Sees("Leave"));
  EXPECT_FALSE(ada.IsShown("ClanMembers/btnExpand"));

  bo.Tap("ClanMembers/btnExpand");
  bo.Confirm("DlgClanExpandMaxMembers/OnBtnConfirmExtend");
  for (Captain* each : {&ada, &bo}) ASSERT_TRUE(each->Sees("Members: 2/20"));

  ada.Confirm("ClanMembers/btnExit");
  ASSERT_TRUE(ada.Sees("Chat with other captains"));
  ASSERT_TRUE(bo.Sees("Members: 1/20"));

  bo.Tap("ClanMembers/OnBtnClanInfo");
  bo.Confirm("DlgSelfClanInfo/btnDrop");
  ASSERT_TRUE(bo.Sees("Chat with other captains"));
  cy.Tap("ClanNotJoin/OnBtnJoin");
  // Cyra's empty list shows that the dropped clan is gone from the backend, not just from Boris's
  // screen.
  cy.Await("until DlgClanList/goEmpty");

  // Exact sums catch a price charged twice: Ada must end with 3000 - 900 = 2100 gems.
  EXPECT_EQ(ada.Spent(), 800 + 100);
  EXPECT_EQ(bo.Spent(), 500);
  EXPECT_EQ(cy.Spent(), 0);
  for (Captain* each : {&ada, &bo, &cy}) each->Quit();
}

TEST(ClanScenario, TasksPlayedByTouchRaiseTheLevelAndEveryMembersSpeed) {
  // The backend follows this process's clock, so the days below pass at once.
  platform::clock::UseVirtual(platform::clock::UtcNow());
  const server::Server backend(
      {.dataDir = test::TempFolder() / "server", .tablesDir = platform::AssetFolder() / "data"});
  Captain ada("Ada", backend), bo("Boris", backend), cy("Cyra", backend);
  ada.Tap("ClanNotJoin/OnBtnCreate");
  ada.Do("type DlgCreateClan/inputName Night Owls");
  ada.Tap("DlgCreateClan/OnBtnCreateClan");
  for (Captain* each : {&bo, &cy}) {
    each->Tap("ClanNotJoin/OnBtnJoin");
    each->Tap("ClanListCell/OnBtnClickCell");
    each->Tap("DlgClanInfo/btnJoin");
  }

  // Together 520 + 490 = 1010, just over the goal of 1000 that neither reaches alone.
  ada.PlayFreeTask(520);
  bo.PlayFreeTask(490);
  std::map<Captain*, double> speeds;
  for (Captain* each : {&ada, &bo, &cy}) {
    speeds[each] = each->ShipSpeed();
    ASSERT_TRUE(each->Sees("1010/1000"));
    // The goal is met but the level has not risen yet, so the speeds kept here are those of level
    // 1.
    EXPECT_EQ(each->Text("GuildStationController/TextLv"), "Lv 1");
  }

  platform::clock::AdvanceWallClock(73 * 3600);
  cy.Tap("ClanCanvas/tglClanLB");  // Any request makes the backend settle what has fallen due.
  cy.Tap("ClanCanvas/tglMyClan");
  for (Captain* each : {&ada, &bo, &cy}) ASSERT_TRUE(each->Sees("Lv 2"));
  EXPECT_TRUE(ada.IsShown("GuildStationController/GoCDInfo"));
  // The share is of the goal, 520 / 1000, and not of the 1010 collected, which would give 51.5%.
  EXPECT_EQ(ada.Text("GuildStationController/TextMyContribution"), "Your tasks: 1 · Your energy: 520 (52.0%)");
  for (Captain* each : {&ada, &bo, &cy}) {
    // The ratio is about 1.091, so an unchanged speed, at 1.0, fails. Cyra played no task and must
    // gain as much.
    EXPECT_NEAR(each->ShipSpeed() / speeds[each], 1.2 / 1.1, 0.015);
    each->Quit();
  }
}

}  // namespace
