/*
 * Drives the testers' panel, the player slots, a cell scene and the chat viewer by taps, and
 * checks the game, its preferences and its tables afterwards. `Enter` gives a known starting game,
 * and `OpenPanel` builds on it by making the account a tester before it opens the settings. The
 * chat test hosts a server of its own, because it needs an administrator and hundreds of clans.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "driver/clan_mates.h"
#include "driver/driver.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "online/account_system.h"
#include "online/api.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "server/server.h"
#include "support/server_process.h"
#include "support/test_support.h"
#include "tools/debug_panel/debug_widgets.h"
#include "tools/debug_system.h"

namespace {

// Fixes the tutorial step and a balance of 5 gems, on which the figures in the tests below rest.
void Enter(Driver& d) {
  Json game = Driver::Fixture("middle");
  game["player"]["tutStep"] = 10;
  game["player"]["rmb"] = "5";
  d.EnterGame(game);
  d.Run(1);
}

void OpenPanel(Driver& d) {
  Enter(d);
  // The command must have ended well before the account is loaded again, since the game learns of
  // its new rank only from that answer.
  ASSERT_EQ(test::ServerProcess(test::DataFolder() / "backend", {"tester", API::UserId()}).End(), 0);
  Game::accountSys->LoadCurAccountDetail();
  // The answer arrives some time later, and the settings are opened only once the flag is set.
  d.Until([] { return Game::player->isTester; });
  d.Tap("UIActivity/Settings");
  d.Until("DlgSetting/goDebugPanel");
}

TEST(DebugPanel, AnOrdinaryAccountNeverSeesIt) {
  Driver d;
  Enter(d);
  d.Tap("UIActivity/Settings");
  d.Until("DlgSetting");
  // Gives a panel that comes up late the time to do so, so that its absence means something.
  d.Run(1);
  EXPECT_FALSE(d.IsShown("DlgSetting/goDebugPanel"));
}

TEST(DebugPanel, ChangesTheRunningGame) {
  Driver d;
  OpenPanel(d);
  // The starting 5 gems become 1.5 and then 15, as factors of 0.3 and 10 would make them.
  d.Tap("DlgSetting/OnBtnSubHC");
  EXPECT_DOUBLE_EQ(Game::player->HC(), 1.5);
  d.Tap("DlgSetting/OnBtnAddHC");
  EXPECT_DOUBLE_EQ(Game::player->HC(), 15);
  // The second step down stays at 1: the buttons do not slow the game below its normal speed.
  for (auto [button, speed] : {std::pair{"OnBtnAddTimeScale", 2}, {"OnBtnSubTimeScale", 1}, {"OnBtnSubTimeScale", 1}}) {
    d.Tap(fmt::format("DebugTimeScale/{}", button));
    EXPECT_EQ(Game::debugSystem->timeMultiplier, speed);
  }
  d.Tap("DlgSetting/btnCML");
  EXPECT_EQ(d.Pref("KEY_P_REGION"), "CML");
  EXPECT_FALSE(d.IsEnabled("DlgSetting/btnCML"));
  d.Tap("DebugBGMusic/OnBtnLast");
  EXPECT_EQ(d.Text("DlgSetting/textCurPlay"), "Playing：music_calm");
  d.Tap("DlgSetting/OnEventButtonClicked");
  EXPECT_EQ(Game::ship->currentTarget->id, 1);
  d.Tap("DlgSetting/Modifiers");
  d.Tap("DebugModifier/OnBtnBuilding");
  EXPECT_NE(d.Text("DebugModifier/text").find(">>>Building1\n>Alien:\n{"), std::string::npos);
}

TEST(DebugPanel, ItsOtherButtonsWorkAndItsDialogsCanBeLeft) {
  Driver d;
  OpenPanel(d);
  // Of these taps only the two toggles leave a result that is checked below.
  for (const char* button : {"DebugCurrency/OnBtnAddSC", "DebugCurrency/OnBtnSubSC", "DebugPlanet/toggle",
                             "DebugAlien/toggle", "DebugPanel/OnBtnResetBeginnerPack", "DebugPlayerData/OnBtnSave",
                             "DebugOperateLog/OnBtnClear", "DebugBGMusic/OnBtnNext"}) {
    d.Tap(button);
  }
  EXPECT_TRUE(DebugPlanet::PassExploreAni);
  EXPECT_TRUE(DebugAlien::ShowAllAliens);
  for (const auto& [button, dialog] :
       {std::pair{"DebugPanel/OnBtnStatistic", "DlgStatistic"}, {"DebugPanel/OnBtnReturnEarth", "DlgReturnEarth"}}) {
    d.Tap(button);
    d.Until(dialog);
    d.Back();
    d.Gone(dialog);
  }
  // Comes last because it leaves the scene that holds the panel.
  d.Tap("DebugPanel/Scenes");
  d.Tap("DlgDebug/OnBtnDebugShipScene");
  d.UntilScene("TestShipScene");
}

TEST(DebugPanel, ItsTimingButtonsLeaveTheSavedGameAsItWas) {
  Driver d;
  OpenPanel(d);
  for (const char* button : {"DebugPanel/OnBtnOnlyDump", "DebugPanel/OnBtnDumpSet", "DebugPanel/OnBtnOnlySet"}) {
    d.Tap(button);
  }
  EXPECT_EQ(d.Pref("test"), "1000");
  // The preference holds the whole game as JSON inside a string, so it is unwrapped first and
  // parsed after.
  const Json saved = platform::json::Parse(d.Pref(Game::KeyGameData).get<std::string>()).value();
  // The ship has flown on since, but nothing that a tap changes.
  EXPECT_EQ(saved["ship"]["engines"], d.State()["ship"]["engines"]);
  EXPECT_EQ(saved["player"]["rmb"], "5");
}

TEST(DebugPanel, TheTableDownloadSucceedsOnlyWhenEverySheetArrives) {
  Driver d;
  OpenPanel(d);
  // Opens the dialog, lets the download run and returns the closing message.
  const auto download = [&d] {
    d.Tap("DlgSetting/Tables");
    d.Until("DebugUpdateCSV");
    // The condition below also holds for a text from before the download begins, so polling at
    // once could end too early.
    d.Run(1.5);
    d.Until([&d] { return !d.Text("DebugUpdateCSV/textProgress").starts_with("Downloading"); });
    return d.Text("DebugUpdateCSV/textProgress");
  };
  EXPECT_EQ(download(), "更新CSV成功，请重新启动游戏。");
  // The dialog has to be gone before `download` opens it a second time.
  d.Back();
  d.Gone("DebugUpdateCSV");

  const auto table = platform::DataFolder() / "shop.csv";
  const auto before = platform::ReadFile(table);
  // One sheet goes by another name that exists and one by a name that does not, so exactly one of
  // the 21 tables fails.
  platform::settings::Set("spreadsheetSheets", {{"researches.csv", "researches2"}, {"shop.csv", "absent"}});
  test::AllowLog("404");
  EXPECT_EQ(download(), "1 of 21 tables failed to download.");
  // A failed download keeps the earlier table, byte for byte.
  EXPECT_EQ(platform::ReadFile(table), before);
}

TEST(PlayerSlots, ANewSlotTakesAFreeNameAndStartsANewGame) {
  Driver d;
  // Set before the game starts, so that it begins with two slots.
  d.SetPref("KeyPlayerList", "Player0,Player1");
  OpenPanel(d);
  d.Tap("DlgSetting/OnBtnChangePlayer");
  d.UntilScene("SwitchPlayerScene");
  d.Tap("SwitchPlayerScene/btnPlayers[0]");
  d.Tap("SwitchPlayerScene/btnDelete");
  EXPECT_FALSE(d.IsEnabled("SwitchPlayerScene/btnLoad"));
  d.Tap("SwitchPlayerScene/btnCreate");
  d.UntilScene("PlayScene");
  // With Player0 deleted one slot is left. A name made from that count would be Player1, which is
  // taken, so the new slot becomes Player2.
  EXPECT_EQ(d.Pref("KeyPlayerList"), "Player1,Player2");
  EXPECT_EQ(Game::player->Name(), "Player2");
  EXPECT_EQ(Game::ship->currentTarget->id, 1);
}

TEST(TestScene, MakesAndClearsCells) {
  Driver d;
  Enter(d);
  d.LoadScene("TestScene");
  for (const char* button :
       {"OnBtnCreateFromTemplate", "OnBtnCreateFromScene", "OnBtnOrganizeIllegalWords", "OnBtnScreenShot"})
    d.Tap(fmt::format("TestScene/{}", button));
  // The count is taken after all four taps, so it covers the cells of both ways of creating them.
  EXPECT_EQ(d.Find("TestScene/List/textCell").size(), 40u);
  d.Tap("TestScene/OnBtnClearAllCell");
  EXPECT_FALSE(d.IsShown("TestScene/List/textCell"));
}

TEST(ChatViewer, RecoversFromARefusalAndPagesThroughClansAndChat) {
  server::Options hosting;
  hosting.dataDir = test::TempFolder() / "server";
  hosting.tablesDir = platform::AssetFolder() / "data";
  hosting.adminUser = "admin@orvalis.example";
  hosting.adminPassword = "open1sesame";
  // Declared before the driver and so destroyed after it: the game never outlives its server.
  const server::Server server(hosting);
  Driver::Options options;
  options.server = server.Url();
  Driver d(options);
  Enter(d);
  // The list comes in pages of 100, so 250 clans fill two pages and half of a third. Clan 201 is
  // the first on the third page and the only one with a message.
  for (int i = 1; i <= 250; ++i) {
    ClanMate founder("Founder");
    founder.Found("Clan " + std::to_string(i));
    if (i == 201) founder.Say("hello");
  }
  const auto untilState = [&d](std::string_view state) {
    d.Until([&] { return d.Text("TeamChatScene/textState").starts_with(state); });
  };

  d.LoadScene("TeamChatScene");
  // The settings hold no valid administrator yet, so the first login is refused. The viewer must
  // recover from that by its own button, without a reload of the scene.
  untilState("Get Token Failed");
  platform::settings::Set("adminUser", hosting.adminUser);
  platform::settings::Set("adminPassword", hosting.adminPassword);
  d.Tap("TeamChatScene/btnReconenct");
  for (auto [page, rank] : {std::pair{"1/3", "1"}, {"2/3", "101"}, {"3/3", "201"}}) {
    untilState("Get Team List");
    EXPECT_EQ(d.Text("TeamChatScene/textTeamPage"), page);
    EXPECT_EQ(d.Text("DebugTeamInfoCell[0]/textIndex"), rank);
    // No tap follows on the last page, so the loop ends with page 3 on screen.
    if (d.IsEnabled("TeamChatScene/btnTeamNextPage")) d.Tap("TeamChatScene/btnTeamNextPage");
  }
  // 250 clans less the 200 on the first two pages.
  EXPECT_EQ(d.Find("DebugTeamInfoCell").size(), 50u);
  d.Tap("DebugTeamInfoCell[0]");
  untilState("Get Chat List");
  EXPECT_TRUE(d.Text("TeamChatScene/textCurTeam").ends_with(")Clan 201"));
  EXPECT_FALSE(d.IsShown("TeamChatScene/goEmpty"));
}

}  // namespace
