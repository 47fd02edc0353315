/*
 * Plays the clan screens through the driver, as a player who starts each test in no clan, with
 * 2000 Gems and the clan canvas open. The helpers tap controls by name and then let the game run
 * for half a second. Other players act on the server through ClanMate, and what they do reaches
 * the game as pushes, which are awaited in real time. Tests that need hours to pass shift the
 * clan's clock offset, and those that play a task first make it a few seconds long.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>

#include "clan/canvas/clan_controller.h"
#include "clan/clan_system.h"
#include "clan/settings/clan_settings_dialogs.h"
#include "data/config.h"
#include "data/global.h"
#include "driver/clan_mates.h"
#include "driver/real_wait.h"
#include "engine/input/input.h"
#include "engine/world.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/statistic.h"
#include "online/api.h"
#include "platform/device.h"
#include "platform/text.h"
#include "support/test_support.h"

namespace {

using engine::Key;
using engine::input::FeedKey;
using engine::input::FeedText;
using Tarnwell::L10N;
using testing::HasSubstr;
using testing::Not;

// Spent() counts down from this, so it holds only in tests that add no Gems; those that do read
// the balance from Game::player.
constexpr int kGems = 2000;

class ClanScreens : public testing::Test {
 protected:
  void SetUp() override {
    // The alerts and chat lines are compared with English texts.
    d.SetPref(L10N::Key_CurLanguage, "English");
    EnterAsNova(d, ClanReadyGame(kGems));
    d.Until("ClanButton/UIPrompt");
    Tap("ClanButton");
  }

  void Tap(const std::string& target) {
    d.Tap(target);
    d.Run(0.5);
  }

  void Back() {
    d.Back();
    d.Run(0.5);
  }

  /// Pushes travel in real time.
  void AwaitPush(const std::function<bool()>& arrived) {
    // Frames run during the wait, so that the game can take in what has arrived. The assertion
    // after it turns a timeout into a failure that shows the screen's text, but it leaves only
    // this helper, not the test.
    WaitInRealTime(arrived, [&] { d.RunFrames(); });
    ASSERT_TRUE(arrived()) << ScreenText();
  }

  void AwaitText(const std::string& text) {
    AwaitPush([&] { return ScreenText().find(text) != std::string::npos; });
  }

  // Needs a clan on the server, and may end in an alert instead of a membership when the clan
  // refuses the player.
  void JoinFirstListed() {
    Tap("ClanNotJoin/OnBtnJoin");
    Tap("ClanListCell/OnBtnClickCell");
    Tap("DlgClanInfo/btnJoin");
  }

  // Costs 800 Gems, which leaves 1200, and uses the shortest name that is allowed.
  void Found() {
    Tap("ClanNotJoin/OnBtnCreate");
    d.Type("DlgCreateClan/inputName", "Owls");
    Tap("DlgCreateClan/OnBtnCreateClan");
  }

  /// Waits out a guild task that lasts a second, and leaves it.
  void SitOutTask() {
    d.Until("VXGuildTaskController/GoBackButton");
    d.Run(1.2);
    Tap("VXGuildTaskController/GoBackButton");
  }

  /// Opens the station of a clan of one's own and plays its free task, declining the reminder.
  void PlayTheFreeTask() {
    Global::GUILD_TASK_DURATION = 1;
    Tap("ClanJoined/tglStation");
    Tap("GuildStationController/OnFreeChannelButton");
    SitOutTask();
    Tap("Dialog/ButtonCancel");  // The offer of a reminder.
  }

  // Places count from 0, while the icon that the clan then has is place + 1. The choice takes
  // effect only once DlgEditClan is confirmed.
  void PickBadge(int place) {
    Tap("DlgEditClan/btnChangeIcon");
    Tap("ClanIconListCell[" + std::to_string(place) + "]/OnBtnClickCell");
    Tap("DlgClanIconList/OnBtnOK");
  }

  // Confirms the dialog as well, so on a question, such as the price of a task, it also says yes.
  // The text is read first because the tap closes the dialog.
  std::string TakeAlert() {
    const std::string text = d.Text("Dialog/TextContent");
    Tap("Dialog/ButtonConfirm");
    return text;
  }

  /// The paid tasks of this upgrade as the server counts them, from which it tells the next price.
  static int PaidTasksOnTheServer() {
    // Asks over a second connection, as another player, so that the count is the server's own and
    // not what the game believes.
    test::RawSocket onlooker(platform::ServerUrl());
    onlooker.Upgrade();
    onlooker.Ask(test::DeviceSignIn("onlooker"));
    const Json summary = onlooker.Ask(test::Event("GetPlayerShortInfo", {{"PlayerId", API::UserId()}})).value();
    return summary["scriptData"]["playerInfo"]["clan"]["countPaidTaskThisUpgrade"];
  }

  std::string ScreenText() { return platform::Join(d.Screen().texts, "\n"); }
  // Needs at least one bubble on the screen.
  std::string LastBubble() { return d.Find("UIMessage/TextMessage").back().text; }
  int Spent() { return kGems - std::stoi(d.State()["player"]["rmb"].get<std::string>()); }

  Driver d;
};

TEST_F(ClanScreens, TheBackKeyClosesTheCanvasWhichReopensOnItsFirstTabs) {
  Found();
  Tap("ClanJoined/tglChat");
  Tap("ClanCanvas/tglClanLB");
  Tap("ClanLeaderboardCell[0]/OnBtnClickCell");
  EXPECT_TRUE(d.IsShown("DlgSelfClanInfo/btnDrop"));
  // The first step back closes the clan's dialog, the second the canvas itself.
  Back();
  Back();
  EXPECT_FALSE(d.IsShown("ClanCanvas"));
  EXPECT_THAT(d.Screen().dialogs, testing::IsEmpty());
  Tap("ClanButton");
  EXPECT_TRUE(d.IsShown("ClanMembers"));
}

TEST_F(ClanScreens, AFormThatIsAmissSaysWhyAndCostsNothing) {
  Tap("ClanNotJoin/OnBtnCreate");
  Tap("DlgCreateClan/tglPrivate");
  // Eleven owls are refused although they are only 11 code points; in UTF-16 units they are 22,
  // which is over 20.
  const struct {
    std::string name, password, alert;
  } cases[] = {{"Owl", "hoot", "Guild name must be 4 to 20 characters long."},
               {"🦉🦉🦉🦉🦉🦉🦉🦉🦉🦉🦉", "hoot", "Guild name must be 4 to 20 characters long."},
               {"Owls", "hoo", "Password must be 4 to 8 characters long."}};
  for (const auto& [name, password, alert] : cases) {
    d.Type("DlgCreateClan/inputName", name);
    d.Type("DlgCreateClan/inputPassword", password);
    Tap("DlgCreateClan/OnBtnCreateClan");
    EXPECT_EQ(TakeAlert(), alert);
  }
  EXPECT_EQ(Spent(), 0);

  // The password is still the one that was too short, but a clan open to anyone does not need it,
  // so the same form now passes and is charged.
  Tap("DlgCreateClan/tglAnyone");
  Tap("DlgCreateClan/OnBtnCreateClan");
  EXPECT_EQ(Spent(), 800);
}

TEST_F(ClanScreens, ABadgeIsPaidOnceEvenWhenItsDialogHasGoneAndIsThenOwned) {
  Found();
  Tap("ClanMembers/btnEdit");
  PickBadge(11);
  // The dialog is called directly, so that two confirmations and its end all come before another
  // frame has run. Only one of the two may be charged: 800 for the founding and 800 for the badge.
  auto* dialog = engine::World::FindObjectOfType<DlgEditClan>();
  dialog->OnBtnOK();
  dialog->OnBtnOK();
  dialog->DestroyGameObject();
  d.Run(0.5);
  EXPECT_EQ(Spent(), 800 + 800);

  // Changes to the first badge and back to the bought one. Neither may cost anything, as the last
  // check of the total shows.
  for (const int place : {0, 11}) {
    Tap("ClanMembers/btnEdit");
    PickBadge(place);
    Tap("DlgEditClan/OnBtnOK");
    EXPECT_EQ(d.State()["clanSys"]["curIcon"], place + 1);
  }
  // The 400 Gems that are left do not pay for a badge that is not owned.
  Tap("ClanMembers/btnEdit");
  PickBadge(10);
  Tap("DlgEditClan/OnBtnOK");
  EXPECT_TRUE(d.IsShown("DlgNotEnoughDM"));
  EXPECT_EQ(Spent(), 800 + 800);
}

TEST_F(ClanScreens, AStepOfCapacityThatAnotherHasBoughtIsNotChargedAgain) {
  ClanMate owner("Ada");
  owner.Found("Owls");
  JoinFirstListed();
  // Role 1 is Elder, which brings the button to expand the clan.
  owner.Do("ClanChangeMemberRole", {{"PlayerId", API::UserId()}, {"Role", 1}});
  AwaitText("Expand");
  Tap("ClanMembers/btnExpand");
  Tap("DlgClanExpandMaxMembers/OnBtnConfirmExtend");
  // The owner buys the same step while the player's question is still open. The wait for 2/20, two
  // members of now twenty places, makes sure that the game has heard of it before the player
  // confirms.
  owner.Do("ClanExpandMaxMembers", {{"CapacityId", 2}});
  AwaitText("2/20");
  Tap("Dialog/ButtonConfirm");
  EXPECT_EQ(TakeAlert(), L10N::T("TEXT_SERVER_OUT_OF_DATE"));
  // After the refusal the dialog offers the step that follows the one the owner bought.
  EXPECT_EQ(d.Text("DlgClanExpandMaxMembers/textNextCapacity"), "25");
  EXPECT_EQ(Spent(), 0);
}

TEST_F(ClanScreens, WhatPlayersWroteIsFilteredEverywhereAndAnElderMayChangeOnlyTheNotice) {
  // The `{1}` looks like a placeholder of the translated texts. It has to come out as written,
  // even in the chat line that is itself built from such a text.
  ClanMate owner("shit {1}");
  owner.Found("shit owls", "<color=red>shit</color>");
  owner.Say("shit happens");
  // Checks the whole screen after the tap, so an unmasked word in some other label fails too.
  const auto expectMasked = [this](const std::string& button, const std::string& masked) {
    Tap(button);
    EXPECT_THAT(ScreenText(), testing::AllOf(HasSubstr(masked), Not(HasSubstr("shit")))) << button;
  };
  expectMasked("ClanNotJoin/OnBtnJoin", "<color=red>****</color>");
  expectMasked("ClanListCell/OnBtnClickCell", "**** {1}");
  expectMasked("DlgClanInfo/btnJoin", "**** owls");
  owner.Do("ClanChangeMemberRole", {{"PlayerId", API::UserId()}, {"Role", 1}});
  AwaitText("Edit");
  expectMasked("ClanMemberCell[0]/OnBtnClickCell", "**** {1}");
  EXPECT_FALSE(d.IsShown("DlgClanMemberInfo/OnBtnKickOut"));
  Back();

  expectMasked("ClanMembers/btnEdit", "**** owls");
  for (const std::string locked : {"inputName", "btnChangeIcon", "tglPrivate", "inputPassword"}) {
    EXPECT_FALSE(d.IsEnabled("DlgEditClan/" + locked)) << locked;
  }
  // One's own text is masked as well, and it is the masked form that the clan keeps.
  d.Type("DlgEditClan/inputDesc", "No shit");
  expectMasked("DlgEditClan/OnBtnOK", "No ****");
  EXPECT_EQ(d.State()["clanSys"]["desc"], "No ****");
  expectMasked("ClanJoined/tglChat", "**** {1} promoted Nova to Elder.");
}

TEST_F(ClanScreens, AClanCannotBeJoinedFromTooFarBehindOrWhenItIsFull) {
  // The ClanMate lasts for this statement only; the clan stays on the server without it.
  const std::string clan = ClanMate("Ada").Found("Owls");
  // One planet short of the 35 that the clan asks for.
  Game::statistic->maxHistoryPlanetId = 34;
  JoinFirstListed();
  EXPECT_THAT(TakeAlert(), HasSubstr("planet 35"));
  Back();
  Back();

  // Fourteen more join the founder, which makes 15 of 15.
  for (int members = 1; members < 15; ++members) ClanMate("Boris").Join(clan);
  Tap("ClanCanvas/tglClanLB");
  Tap("ClanLeaderboardCell/OnBtnClickCell");
  EXPECT_EQ(d.Text("DlgClanInfo/textMembers"), "15/15");
  EXPECT_FALSE(d.IsEnabled("DlgClanInfo/btnJoin"));
}

TEST_F(ClanScreens, FindingSearchesOnceAndNotWhenTheDialogIsClosed) {
  const std::string clan = ClanMate("Ada").Found("Owls");
  Tap("ClanNotJoin/OnBtnJoin");
  // An id of question marks and one with a trailing blank are answered with a plain alert. In the
  // last row a valid id has been typed, but closing the dialog must not search for it, so the list
  // stays on top.
  const std::tuple<std::string, std::string, std::string> cases[] = {{"?????", "OnBtnFind", "Dialog"},
                                                                     {clan + " ", "OnBtnFind", "Dialog"},
                                                                     {clan, "OnBtnFind", "DlgClanInfo"},
                                                                     {clan, "ButtonClose", "DlgClanList"}};
  for (const auto& [id, button, top] : cases) {
    Tap("DlgClanList/OnBtnFindClan");
    FeedText(id);
    Tap("DlgFindClan/" + button);
    EXPECT_EQ(d.Screen().dialogs.back(), top) << id;
    // A second search would have opened a second dialog of the same kind.
    EXPECT_EQ(d.Find(top).size(), 1u) << id;
    while (d.Screen().dialogs.size() > 1) Back();
  }
}

TEST_F(ClanScreens, EnterSendsTypedPastedAndComposedText) {
  Found();
  Tap("ClanJoined/tglChat");
  Tap("ClanChat/Input");
  // Nothing has been typed yet, so this must send nothing: the first bubble further down is "hi".
  FeedKey(Key::Enter);
  FeedText("h");
  FeedText("i");
  FeedKey(Key::Enter);
  AwaitPush([&] { return d.IsShown("UIMessage"); });
  EXPECT_EQ(d.Find("UIMessage/TextMessage").front().text, "hi");

  platform::device::SetClipboard(" two\r\nlines ");
  // No Enter follows: the line break within the pasted text sends it, and the message loses its
  // breaks and outer blanks.
  FeedKey(Key::Paste);
  AwaitPush([&] { return LastBubble() == "twolines"; });

  engine::input::FeedComposition("にほ");
  // While a composition is open, Enter must not send. The composed text arrives with the next
  // line, and only the second Enter sends it, which keeps the count at three bubbles.
  FeedKey(Key::Enter);
  FeedText("日本");
  FeedKey(Key::Enter);
  AwaitPush([&] { return LastBubble() == "日本"; });
  EXPECT_EQ(d.Find("UIMessage").size(), 3u);
  EXPECT_EQ(d.Text("ClanChat/Input"), "");

  // A player must not be able to forge a guild event by typing its form.
  FeedText("<GROUP>;LEVELUP;1;10\n");
  d.Until("Tips");
  EXPECT_EQ(d.Text("Tips/TextContent"), L10N::T("TEXT_ERROR_SEND_CHAT_MSG"));
}

TEST_F(ClanScreens, TheChatKeepsTheNewestHundredBubblesAndMarksThemSeen) {
  ClanMate owner("Ada");
  owner.Found("Owls");
  // With these 99 lines, the line about the player's joining and "newest" there are 101, so "1"
  // drops out and "2" becomes the oldest bubble.
  for (int line = 1; line < 100; ++line) owner.Say(std::to_string(line));
  JoinFirstListed();
  d.Until("ClanJoined/tglChat/UIPrompt");
  Tap("ClanJoined/tglChat");
  owner.Say("newest");
  AwaitPush([&] { return LastBubble() == "newest"; });
  const auto bubbles = d.Find("UIMessage/TextMessage");
  EXPECT_EQ(bubbles.size(), 100u);
  EXPECT_EQ(bubbles.front().text, "2");
  d.Gone("ClanJoined/tglChat/UIPrompt", 2);

  // The line about joining changes its language while it is shown, so its words are made from the
  // event and not stored.
  L10N::Instance().SetLanguage(SystemLanguage::Japanese);
  EXPECT_THAT(ScreenText(), HasSubstr("Novaがギルドに加入しました。"));
}

TEST_F(ClanScreens, AScoreThatIsRefusedShowsTheError) {
  Found();
  Global::GUILD_TASK_DURATION = 1;
  // Starts the task in the game alone. The server knows of none and so refuses the score.
  ClanController::instance()->StartClanTask();
  d.Until("Dialog");
  EXPECT_EQ(TakeAlert(), L10N::T("TEXT_SERVER_NO_TASK_STARTED"));
  EXPECT_FALSE(d.IsShown("ClanCanvas"));
  d.Run(1);
  Tap("VXGuildTaskController/GoBackButton");
  EXPECT_TRUE(d.IsShown("ClanMembers"));
}

TEST_F(ClanScreens, ATaskCountsTapsWithinItsLimitsOfTimeFingersAndScore) {
  Found();
  Global::GUILD_TASK_DURATION = 3;
  Global::GUILD_TASK_TARGET = 8;
  Tap("ClanJoined/tglStation");
  Tap("GuildStationController/OnFreeChannelButton");
  EXPECT_EQ(d.Text("VXGuildTaskController/GoReadyScreen/TextLabel"), "3");
  // A tap during the countdown must not count.
  d.Tap(300, 900);
  d.Until("VXGuildTaskController/goTapTips");
  d.RunFrames();
  EXPECT_EQ(d.Text("VXGuildTaskController/TextNumber"), "0");

  // Seven fingers go down at once, but only five of them score.
  for (int finger = 1; finger <= 7; ++finger) d.Down(finger, 90.0f * finger, 1000);
  for (int finger = 1; finger <= 7; ++finger) d.Up(finger);
  d.RunFrames();
  EXPECT_EQ(d.Text("VXGuildTaskController/TextNumber"), "5");
  EXPECT_EQ(d.Find("VXGuildTaskController/Bullet").size(), 5u);
  EXPECT_TRUE(d.IsShown("VXGuildTaskController/goTapTips"));
  // Gives the first five bullets time to land, so that those counted next come from the new taps.
  d.Run(0.8);
  // Five taps on top of 5 stop at the target of 8, yet all five send off a bullet.
  for (int tap = 0; tap < 5; ++tap) d.Tap(300, 900);
  EXPECT_EQ(d.Text("VXGuildTaskController/TextNumber"), "8");
  EXPECT_EQ(d.Find("VXGuildTaskController/Bullet").size(), 5u)
      << "the first have gone, and those beyond the cap still fly";
  EXPECT_FALSE(d.IsShown("VXGuildTaskController/goTapTips"));

  d.Until("VXGuildTaskController/GoBackButton");
  EXPECT_EQ(d.Text("VXGuildTaskController/TextWow"), L10N::T("GUILD_PRAISE_1"));
  d.Run(1);
  Tap("VXGuildTaskController/GoBackButton");
  EXPECT_EQ(d.Text("GuildStationController/TextProgressEnd"), "8/1000");
  EXPECT_EQ(d.Text("GuildStationController/TextProgressCenter"), "0.80%");
  EXPECT_EQ(d.Text("GuildStationController/TextMyContribution"), "Your tasks: 1 · Your energy: 8 (0.8%)");
  Tap("Dialog/ButtonCancel");  // The offer of a reminder.
  d.Run(0.5);
  EXPECT_EQ(d.Screen().dialogs.size(), 0u);
}

TEST_F(ClanScreens, TasksAfterTheFreeOneCostEverMoreUntilTheGemsRunOut) {
  Found();
  const int founding = Spent();
  PlayTheFreeTask();
  // The founding has left 1200 Gems. These three prices take 950 of them, and the remaining 250 do
  // not cover a fourth, dearer task.
  for (const std::string price : {"200", "300", "450"}) {
    Tap("GuildStationController/OnPaidChannelButton");
    EXPECT_THAT(TakeAlert(), HasSubstr(price));
    SitOutTask();
  }
  Tap("GuildStationController/OnPaidChannelButton");
  EXPECT_TRUE(d.IsShown("DlgNotEnoughDM"));
  EXPECT_EQ(Spent() - founding, 950);
  Back();

  // The wait is counted on the server's clock.
  Game::clanSys->selfClan.deltaTime -= 4 * 3600;
  d.Until("GuildStationController/GoChannelOpen", 2);
  EXPECT_FALSE(d.IsShown("GuildStationController/GoChannelCD"));

  // The level is set in the game only, and the notification makes the station show it.
  Game::clanSys->selfClan.level = 10;
  NotificationCenter::PostEvent(Config::Notify_ClanInfoChanged);
  EXPECT_EQ(d.Text("GuildStationController/TextMultiple"), "Ship speed " + Util::FormatAmount(300) + "%");
  for (const char* group : {"GuildStationController/GoChannelOpen", "GuildStationController/GoProgress",
                            "GuildStationController/GoCDInfo", "GuildStationController/TextMyContribution"}) {
    EXPECT_FALSE(d.IsShown(group)) << group;
  }
}

TEST_F(ClanScreens, APaidTaskStartsOnlyIfItWasPaidOrHasBecomeFreeMeanwhile) {
  Found();
  PlayTheFreeTask();

  // Kept so that the second round can undo the shift and find the free task waiting again. The
  // offset is the device's time less the server's, so lowering it by four hours makes the server's
  // clock seem later.
  const int64_t serverClock = Game::clanSys->selfClan.deltaTime;
  for (const bool becomesFree : {true, false}) {
    SCOPED_TRACE(becomesFree ? "the free task came due" : "the Gems went elsewhere");
    Game::clanSys->selfClan.deltaTime = serverClock;
    d.Until("GuildStationController/GoChannelCD", 2);
    Game::player->AddCurrency(Currency::HC, 1000, LogSource::Email);
    Tap("GuildStationController/OnPaidChannelButton");
    // While the question is open, and so before the server has answered.
    Game::player->Cost(Currency::HC, Game::player->HC() - 100, LogSource::CC);
    if (becomesFree) {
      Game::clanSys->selfClan.deltaTime -= 4 * 3600;
      d.Until("GuildStationController/GoChannelOpen", 2);
    }
    Tap("Dialog/ButtonConfirm");
    // The cost above has left exactly 100, and neither round may take from it: one task has become
    // free, the other cannot be paid.
    EXPECT_EQ(Game::player->HC(), 100);
    EXPECT_EQ(d.IsShown("VXGuildTaskController"), becomesFree);
    EXPECT_EQ(d.IsShown("DlgNotEnoughDM"), !becomesFree);
    if (becomesFree) SitOutTask();
  }
  Back();
  // Leaves time for a late answer, which must not start the task after all.
  d.Run(1);
  EXPECT_FALSE(d.IsShown("VXGuildTaskController"));
  EXPECT_TRUE(d.IsShown("GuildStationController/GoChannelCD"));
  EXPECT_EQ(Game::player->HC(), 100);
}

TEST_F(ClanScreens, APaidTaskThatCannotBePaidIsNotAskedForSoTheNextCostsTheSame) {
  Found();
  PlayTheFreeTask();
  d.Until("GuildStationController/GoChannelCD", 2);
  Game::player->AddCurrency(Currency::HC, 1000, LogSource::Email);
  Tap("GuildStationController/OnPaidChannelButton");
  // While the question is open.
  Game::player->Cost(Currency::HC, Game::player->HC() - 100, LogSource::CC);
  Tap("Dialog/ButtonConfirm");
  EXPECT_TRUE(d.IsShown("DlgNotEnoughDM"));
  // The game has to notice the lack of Gems before it asks the server, because a request would
  // count as a paid task and raise the next price.
  EXPECT_EQ(PaidTasksOnTheServer(), 0);
  Back();

  // Brings the balance to 200, exactly the price of a first paid task, so it ends at zero.
  Game::player->AddCurrency(Currency::HC, 100, LogSource::Email);
  Tap("GuildStationController/OnPaidChannelButton");
  EXPECT_THAT(TakeAlert(), HasSubstr("200"));
  EXPECT_TRUE(d.IsShown("VXGuildTaskController"));
  EXPECT_EQ(Game::player->HC(), 0);
  EXPECT_EQ(PaidTasksOnTheServer(), 1);
}

}  // namespace
