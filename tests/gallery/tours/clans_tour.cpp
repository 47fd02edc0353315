/*
 * Stages clan life for the camera: the locked button, joining, leading and the station's task.
 * Apart from the first, the tours start from OpenClans, which leaves ClanNotJoin on display.
 * ClanMate objects play the other members, and the long names and notices stretch the layouts.
 * Visit leaves its dialog open for the next step while Peek closes it again, so the choice between
 * them has to fit what the following tap expects to find.
 */
#include <deque>
#include <string>

#include "clan/clan_system.h"
#include "data/config.h"
#include "data/global.h"
#include "driver/clan_mates.h"
#include "framework/notification_center.h"
#include "gallery/tour.h"
#include "game/game.h"

namespace {

// Counts its own copy of times down, so zero or a negative number gives an empty string.
std::string Repeated(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// As long and as wide as the backend lets them be.
const std::string kWidestPlayer(64, 'W');
// In UTF-8 each of these characters takes three bytes: this name is 20 characters but 60 bytes,
// and the notice below is 80 characters but 240 bytes.
const std::string kWidestClan = Repeated("銀", 20);
const std::string kWidestNotice = Repeated("河", 80);
// 39 lines of "a" and a last one of "ok" make 40 lines out of only 80 characters.
const std::string kTallestNotice = Repeated("a\n", 39) + "ok";

/// Taps a button, takes a picture of the dialog that it opens, and leaves that open.
void Visit(Tour& tour, const std::string& button, const std::string& dialog) {
  tour.Tap(button);
  tour.Until(dialog);
  tour.Shot(dialog);
}

// Works only for a dialog with a child called ButtonClose. Waiting until the dialog is gone keeps
// the next tap from landing on it.
void Peek(Tour& tour, const std::string& button, const std::string& dialog) {
  Visit(tour, button, dialog);
  tour.Tap(dialog + "/ButtonClose");
  tour.Gone(dialog);
}

void OpenClans(Tour& tour) {
  EnterAsNova(tour, ClanReadyGame(5000));
  tour.Tap("ClanButton");
  tour.Until("ClanNotJoin");
}

}  // namespace

GALLERY_TOUR(clan_locked) {
  Json game = ClanReadyGame(0);
  // The id is stored as text. In this game ClanButton opens a plain Dialog instead of ClanNotJoin.
  game["statistic"]["maxHistoryPlanetId"] = "20";
  EnterAsNova(tour, game);
  Visit(tour, "ClanButton", "Dialog");

  tour.LoadScene("TestChatScene");
  tour.Shot("empty_chat");
  for (const std::string kind : {"Other", "My", "Group"}) tour.Tap("TestScript/On" + kind + "Message");
  tour.Shot("test_scene");
}

GALLERY_TOUR(clan_joining) {
  OpenClans(tour);
  tour.Shot("not_joined");
  Visit(tour, "ClanCanvas/OnBtnInfo", "DlgSpaceObjTips");
  tour.Back();
  tour.Gone("DlgSpaceObjTips");
  Peek(tour, "ClanNotJoin/OnBtnJoin", "DlgClanList");

  // A deque leaves its elements in place as it grows at the end, so references to earlier mates
  // stay valid. The clans are founded only after the first look at DlgClanList.
  std::deque<ClanMate> others;
  others.emplace_back("Mira", "br").Found("Comet Chasers", "Daily tasks, friendly faces.", 3);
  others.emplace_back("Kenji", "jp").Found("Orion Express", "Next stop: level 10!", 7);
  others.emplace_back("Ada", "gb").Found("Tall Tales", kTallestNotice, 10);
  // What Found gives back is kept for the next mate to join by and for typing into DlgFindClan.
  // The last argument is the password, which has to equal the one typed into DlgClanPassword
  // below.
  const std::string clan = others.emplace_back(kWidestPlayer).Found(kWidestClan, kWidestNotice, 12, "WWWWWWWW");
  others.emplace_back("Lena", "de").Join(clan, "WWWWWWWW");

  tour.Tap("ClanCanvas/tglClanLB");
  tour.Shot("ranking");
  Peek(tour, "ClanLeaderboardCell[2]/OnBtnClickCell", "DlgClanInfo");
  tour.Tap("ClanCanvas/tglMyClan");
  Visit(tour, "ClanNotJoin/OnBtnJoin", "DlgClanList");
  Visit(tour, "DlgClanList/OnBtnFindClan", "DlgFindClan");
  tour.Type("DlgFindClan/inputClanId", clan);
  tour.Shot("found");
  Visit(tour, "DlgClanInfo/OnBtnMemberList", "DlgClanMemberList");
  Peek(tour, "ClanMemberCell[0]/OnBtnClickCell", "DlgPlayerInfo");
  tour.Back();
  tour.Gone("DlgClanMemberList");
  Visit(tour, "DlgClanInfo/btnJoin", "DlgClanPassword");
  tour.Type("DlgClanPassword/inputPassword", "WWWWWWWW");
  tour.Tap("DlgClanPassword/OnBtnOK");
  tour.Shot("as_member");
  Peek(tour, "ClanMembers/OnBtnInvite", "DlgClanShare");
  Peek(tour, "ClanMembers/OnBtnClanInfo", "DlgSelfClanInfo");
  tour.Tap("ClanCanvas/tglClanLB");
  tour.Shot("ranked");
}

GALLERY_TOUR(clan_leading) {
  OpenClans(tour);
  Visit(tour, "ClanNotJoin/OnBtnCreate", "DlgCreateClan");
  tour.Type("DlgCreateClan/inputName", "Star Wanderers");
  tour.Type("DlgCreateClan/inputDesc", "Welcome aboard! Please play your free task every day.");
  Visit(tour, "DlgCreateClan/btnChangeIcon", "DlgClanIconList");
  tour.Tap("ClanIconListCell[5]/OnBtnClickCell");
  tour.Tap("DlgClanIconList/OnBtnOK");
  tour.Gone("DlgClanIconList");
  tour.Tap("DlgCreateClan/OnBtnCreateClan");
  tour.Gone("DlgCreateClan");
  Peek(tour, "ClanMembers/OnBtnClanInfo", "DlgSelfClanInfo");

  std::deque<ClanMate> others;
  // Lowered before each use, so the four mates play with 1130, 860, 590 and 320.
  int taps = 1400;
  for (const auto& [name, flag] :
       {std::pair<std::string, std::string>{"Mira", "br"}, {kWidestPlayer, "se"}, {"Kenji", "jp"}, {"Lena", "de"}}) {
    others.emplace_back(name, flag).Join(tour.State()["clanSys"]["teamId"]);
    others.back().PlayTask(taps -= 270);
  }
  others[1].Say(Repeated("W", 60));
  others[0].Say("Hello everyone! Who is up for a task?");
  // Cells count from zero, so this is the fifth: the leader and the four mates.
  tour.Until("ClanMemberCell[4]");

  Visit(tour, "ClanMemberCell[0]/OnBtnClickCell", "DlgClanMemberInfo");
  Visit(tour, "DlgClanMemberInfo/OnBtnChangeRole", "DlgClanChangeRole");
  tour.Tap("DlgClanChangeRole/tglElder");
  tour.Tap("DlgClanChangeRole/OnBtnOK");
  tour.Shot("as_leader");
  Peek(tour, "ClanMembers/btnEdit", "DlgEditClan");
  Peek(tour, "ClanMembers/btnExpand", "DlgClanExpandMaxMembers");
  tour.Tap("ClanMembers/btnTransfer");
  tour.Run(0.5);
  tour.Tap("DlgClanTransferOwner/OnBtnClickCell[1]");
  tour.Shot("hand_over");
  Visit(tour, "DlgClanTransferOwner/btnOK", "Dialog");
  // One step back for the question and one for DlgClanTransferOwner, so the handover is never
  // confirmed.
  tour.Back();
  tour.Back();
  tour.Gone("DlgClanTransferOwner");

  tour.Tap("ClanJoined/tglChat");
  tour.Type("ClanChat/Input", "Count me in. Level 2 is within reach!\n");
  tour.Shot("chat", 1);
  tour.Tap("ClanChat/Input");
  tour.Shot("typing");
}

GALLERY_TOUR(clan_station) {
  OpenClans(tour);
  // Set before the task begins, because the tour sits through the whole task until GoBackButton
  // shows.
  Global::GUILD_TASK_DURATION = 6;
  tour.Tap("ClanNotJoin/OnBtnCreate");
  tour.Type("DlgCreateClan/inputName", "Star Wanderers");
  tour.Tap("DlgCreateClan/OnBtnCreateClan");
  tour.Gone("DlgCreateClan");
  ClanMate mate("Mira");
  mate.Join(tour.State()["clanSys"]["teamId"]);
  mate.PlayTask(480);
  tour.Tap("ClanJoined/tglStation");
  tour.Shot("free_task");
  Visit(tour, "GuildStationController/OnBtnInfo", "DlgSpaceObjTips");
  tour.Back();
  tour.Gone("DlgSpaceObjTips");

  tour.Tap("GuildStationController/OnFreeChannelButton");
  tour.Until("VXGuildTaskController/GoReadyScreen");
  tour.Shot("ready");
  tour.Until("VXGuildTaskController/goTapTips");
  tour.Shot("hint", 0.4);
  // The remainder is taken before the sum, so x stays within 90 to 659 and y within 950 to 1229.
  // Tap 3 lands at 219, 1163, as 699 % 570 is 129 and 213 % 280 is 213. Neither factor shares a
  // divisor with its modulus, so no two of the 64 taps coincide.
  for (int tap = 0; tap < 64; ++tap) tour.Tap(90 + tap * 233 % 570, 950 + tap * 71 % 280);
  tour.Shot("tapping", 0);
  tour.Until("VXGuildTaskController/GoBackButton");
  tour.Shot("summary", 1.2);
  tour.Tap("VXGuildTaskController/GoBackButton");
  tour.Tap("Dialog/ButtonCancel");  // The offer of a reminder.
  tour.Gone("Dialog");
  tour.Shot("paid_task");
  Visit(tour, "GuildStationController/OnPaidChannelButton", "Dialog");
  tour.Back();
  tour.Gone("Dialog");

  ClanInfo& clan = Game::clanSys->selfClan;
  clan.TimeStampNextUpgradeBegin = clan.TimeStampNextUpgradeFinish;
  for (const auto& [level, name] : {std::pair{5, "resting"}, {10, "complete"}}) {
    clan.level = level;
    // The level is written straight into the game's own clan through the reference, so the event
    // is posted by hand to tell the listeners.
    NotificationCenter::PostEvent(Config::Notify_ClanInfoChanged);
    tour.Shot(name);
  }
}
