/*
 * Drives the whole game through its screens and checks which notifications it leaves scheduled
 * when the player steps away. Most tests turn a switch on, by a tap or in the push system, and
 * then call ScheduledWhileAway, which also checks that the return withdraws everything. The last
 * test reads the backend's database instead, since a push registration is stored there.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "clan/clan_system.h"
#include "data/global.h"
#include "driver/clan_mates.h"
#include "driver/driver.h"
#include "driver/staged_games.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "online/player_short_info.h"
#include "online/push_notification_system.h"
#include "online/qv_notification_controller.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace {

using Tarnwell::L10N;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

/// Steps away for a moment, and gives what was scheduled meanwhile by id. All of it must be withdrawn on the return,
/// and what was shown meanwhile taken off the screen.
std::map<int, Json> ScheduledWhileAway(Driver& d) {
  // Empties the outbox, so that the loop below sees only what this absence caused.
  d.Outbox();
  d.Away(0.1);
  std::map<int, Json> scheduled;
  size_t cancelled = 0;
  bool cleared = false;
  for (const Json& entry : d.Outbox()) {
    if (entry["type"] == "notificationScheduled") scheduled[entry["id"]] = entry;
    cancelled += entry["type"] == "notificationCancelled";
    cleared = cleared || entry["type"] == "notificationsCleared";
  }
  // The map holds one entry for an id however often it was scheduled, so one cancellation for each
  // id is expected.
  EXPECT_EQ(cancelled, scheduled.size());
  EXPECT_TRUE(cleared);
  return scheduled;
}

void OpenSwitches(Driver& d) {
  d.Tap("UIActivity/Settings");
  d.Tap("DlgSetting/Notifications");
}

TEST(Notifications, TheRankingAndANearPlanetAreAnnouncedWhenSwitchedOn) {
  Driver d({.now = "2030-01-12T18:00:00Z"});  // A Saturday.
  d.EnterGame(Driver::Fixture("middle"));
  // With the switches untouched, an absence schedules nothing; this is the baseline for the checks
  // below.
  EXPECT_THAT(ScheduledWhileAway(d), IsEmpty());

  OpenSwitches(d);
  d.Tap("DlgPushNotifications/btnMain");
  auto scheduled = ScheduledWhileAway(d);
  ASSERT_THAT(scheduled, ElementsAre(Key(101), Key(102)));
  EXPECT_THAT(scheduled[101]["text"].get<std::string>(), testing::HasSubstr(L10N::T("PLANET_NAME_20")));
  // From 18:00 on Saturday to midnight is 6 hours, or 21600 seconds. The 30 seconds allow for the
  // time that the run itself has taken.
  EXPECT_NEAR(scheduled[102]["delay"].get<double>(), 6 * 3600, 30);

  // The limit is in hours and the delay in seconds. Nine tenths of the flight puts the arrival
  // beyond the limit: a flight of 7200 seconds would give 1.8 hours. So the planet's notice, 101,
  // must drop out.
  Global::OFFLINE_MAX_TIME = scheduled[101]["delay"].get<double>() / 3600 * 0.9;
  EXPECT_THAT(ScheduledWhileAway(d), ElementsAre(Key(102)));
  // Into Sunday, past the ranking's close. The clock set forward in the run is time away, met at the next frame as a
  // return, which flies the ship on towards the planet until it is near enough again.
  d.ShiftClock(7 * 3600);
  d.Run(1);
  EXPECT_THAT(ScheduledWhileAway(d), ElementsAre(Key(101)));
}

TEST(Notifications, TheLastSkillOffersAReminderThatComesWhenAllAreReady) {
  Driver d;
  d.EnterGame(Driver::Fixture("middle"));
  // The check comes before each tap, so none of the first four skills may bring up the offer; only
  // the fifth does.
  for (const char* skill : {"0", "1", "2", "3", "4"}) {
    EXPECT_FALSE(d.IsShown("Dialog"));
    d.Tap(std::string("UISkillButton[") + skill + "]/btn");
  }
  EXPECT_EQ(d.Text("Dialog/TextContent"), L10N::T("PUSH_CONFIRM_SKILL"));
  d.Tap("Dialog/ButtonConfirm");
  EXPECT_THAT(ScheduledWhileAway(d), ElementsAre(Key(100)));
}

TEST(Notifications, LeavingTheTenthPlanetOffersAReminder) {
  Driver d;
  Json game = GameArrivingAt(10);
  game["player"]["tutStep"] = game["player"]["tutTipsStep"] = 10;
  d.EnterGame(game);
  d.Until("UIPlanetInfo/btnExplore");
  d.Tap("UIPlanetInfo/btnExplore");
  TapThroughLoot(d);
  d.Tap("UIPlanetInfo/btnLeave");
  EXPECT_EQ(d.Text("Dialog/TextContent"), L10N::T("PUSH_CONFIRM_PLANET"));
  d.Tap("Dialog/ButtonCancel");
  // Declining the offer must leave the switch off.
  EXPECT_FALSE(Game::pushSys->isOn4Main());
}

TEST(Notifications, TheFreeGuildTaskIsAnnouncedOnlyWhileItIsAwaited) {
  Driver d;
  d.EnterGame(Driver::Fixture("late"));
  ClanMate owner("Ada");
  // The request goes straight to the API and not through a screen, so the callback has to hand the
  // clan in the reply to the clan system itself.
  API::ClanJoinRequest(owner.Id(), owner.Found("Night Owls"), "",
                       [](bool, const Json& clan, const std::string&) { Game::clanSys->loadJson(clan); });
  d.Run(0.5);
  ASSERT_TRUE(Game::clanSys->CanFreeChannel());
  Game::pushSys->isOn4FreeTask = true;
  // The free task can be taken now, so there is nothing to wait for and nothing to announce,
  // although the switch is on.
  EXPECT_THAT(ScheduledWhileAway(d), IsEmpty());

  // Moves the next free task an hour ahead, which makes it awaited: the delay must be 3600
  // seconds, give or take one.
  Game::clanSys->SelfShortInfo()->clan.TimeStampNextFreeTask =
      platform::clock::UtcNow().AddHours(1).ToUnixMilliseconds();
  EXPECT_NEAR(ScheduledWhileAway(d).at(103)["delay"].get<double>(), 3600, 1);
}

TEST(Notifications, ADeviceThatForbidsThemSaysSoAndGetsNone) {
  Driver d;
  d.EnterGame(Driver::Fixture("middle"));
  // Forbidden before the switch is tapped, so the tap must bring the alert.
  platform::settings::Set("notifications", false);
  OpenSwitches(d);
  d.Tap("DlgPushNotifications/btnLeaderboard");
  EXPECT_EQ(d.Text("Dialog/TextContent"), L10N::T("PUSH_DISABLED_ALERT_ANDROID"));
  // Even after a "yes" about the authorization, an absence must schedule nothing while the
  // device's setting is off.
  QVNotificationController::OnMsgGetAuthorizationStatus("yes");
  EXPECT_THAT(ScheduledWhileAway(d), IsEmpty());
}

TEST(Notifications, TheChatSwitchRegistersTheDeviceOnceItHasAToken) {
  Driver d;
  d.EnterGame(Driver::Fixture("middle"));
  // Gives the device's request half a second to arrive, then reads the stored token. A null token
  // reads as "none", and the first row is enough as this player is the only one here.
  const auto registered = [&d] {
    d.Run(0.5);
    SQLite::Database database((platform::DataFolder() / "backend" / "backend.db").string());
    return database.execAndGet("SELECT coalesce(pushId, 'none') FROM players").getString();
  };
  OpenSwitches(d);
  d.Tap("DlgPushNotifications/btnClanChat");
  // The switch is on, but without a token there is nothing to register yet. The token's arrival
  // must complete it without another tap.
  EXPECT_EQ(registered(), "none");
  QVNotificationController::OnMsgDeviceToken("token");
  EXPECT_EQ(registered(), "token");
  d.Tap("DlgPushNotifications/btnClanChat");
  EXPECT_EQ(registered(), "none");
}

}  // namespace
