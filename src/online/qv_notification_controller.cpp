/*
 * Turns the player's reminder switches into notifications on the device, and keeps the device's
 * permission and push token. Going to the background schedules the reminders, while starting and
 * coming back withdraw them. Each reminder works out when it is due and hands that over through
 * NotificationMessage or NotificationAfter, and both end in the one test that drops a time already
 * past. Permission and token are static, so the static methods work without an instance.
 * Registering for the server's pushes does need one, to run the wait for a connection and a token.
 */
#include "online/qv_notification_controller.h"

#include <utility>

#include "clan/clan_system.h"
#include "data/global.h"
#include "data/travel_tables.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "online/api.h"
#include "online/player_short_info.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "scene/skills/go_skill_runner.h"

using platform::clock::UtcNow;
using Tarnwell::L10N;
using Tarnwell::UI;

namespace {

using Controller = QVNotificationController;

/// In the order of `PushPromptType`.
constexpr const char* kPromptKeys[] = {"PUSH_CONFIRM_SKILL", "PUSH_CONFIRM_PLANET", "PUSH_CONFIRM_GUILD_CHAT",
                                       "PUSH_CONFIRM_GUILD_TASK"};

void RemindOfSkills() {
  // On the game's clock, as the skills are dated, which runs on from where it stood while the device's is set back.
  // Read before now, so that skills that are all ready give a date that has passed.
  const DateTime ready = Game::goSkillRunner->MaxCDForMainSkill();
  Controller::NotificationAfter(Controller::kSkillsReady, L10N::T("PUSH_TEXT_SKILL_CD"), ready - game_clock::UtcNow());
}

void RemindOfPlanet() {
  const Ship& ship = *Game::ship;
  if (!Game::player->IsRightLastSaveTime()) return;
  // A ship in either of these states gets no arrival reminder.
  if (ship.status == Ship::State::Stopped || ship.status == Ship::State::Looping) return;
  const DateTime arrival = ship.DateArriveNextNeedExplorePlanet();
  // An arrival at or beyond the offline limit is not announced: with a limit of 8 hours, one 8
  // hours away is left out and one 7.9 hours away goes on. An arrival already past gets through
  // here and is dropped by NotificationAfter.
  if ((arrival - UtcNow()).TotalHours() >= Global::OFFLINE_MAX_TIME) return;
  const SDPlanet* planet = Game::planetSys->LatestNeedExplorePlanet(ship.distance);
  if (!planet) return;
  const std::string text = platform::Format(L10N::T("PUSH_TEXT_PLANET"), planet->id, planet->Name());
  Controller::NotificationMessage(Controller::kNextPlanet, text, arrival);
}

void RemindOfRanking() {
  constexpr int kDaysInWeek = 7;
  constexpr int kHoursLeftOnSunday = 24;
  const DateTime today = UtcNow().Date();
  // Midnight UTC at the start of Sunday, with days counted from Sunday as 0. On day 3, (7 - 3) % 7
  // moves 4 days on. On day 0 the remainder turns 7 into 0 and gives today's midnight, which
  // NotificationAfter drops once it has passed.
  const DateTime sunday = today.AddDays((kDaysInWeek - today.DayOfWeek()) % kDaysInWeek);
  const std::string text = platform::Format(L10N::T("PUSH_TEXT_WEEKLY_RANK_FINISH"), kHoursLeftOnSunday);
  Controller::NotificationMessage(Controller::kWeeklyRanking, text, sunday);
}

void RemindOfGuildTask() {
  const ClanSystem& clans = *Game::clanSys;
  // The test for a null record has to stay ahead of the use of its clan below.
  if (!clans.IsOpenning4ClanTask() || clans.CanFreeChannel() || !clans.SelfShortInfo()) return;
  Controller::NotificationMessage(Controller::kFreeGuildTask, L10N::T("PUSH_TEXT_GUILD_TASK_FREE"),
                                  clans.SelfShortInfo()->clan.DateNextFreeTask());
}

}  // namespace

void QVNotificationController::OnInit() {
  SceneSingleton::OnInit();
  // Reminders from an earlier run may still be pending on the device, so a start withdraws them as
  // a resume does.
  CleanNotification();
}

void QVNotificationController::OnBegin() {
  SceneSingleton::OnBegin();
  GetAuthorizationStatius({});
  // An empty token is not stored, so RegisterWhenPossible goes on waiting until OnMsgDeviceToken
  // brings a real one.
  if (std::string token = platform::device::PushToken(); !token.empty()) OnMsgDeviceToken(std::move(token));
}

void QVNotificationController::OnApplicationPause(bool paused) {
  paused ? SchelduleNotifications() : CleanNotification();
}

void QVNotificationController::GetAuthorizationStatius(std::function<void()> done) {
  // Stored before the answer is handled, because the handler below takes it and runs it. The
  // answer is at hand at once, so `done` has run by the time this method returns.
  OnActionGetAuthorizationStatus = std::move(done);
  using enum UNAuthorizationStatus;
  const auto status = platform::device::AreNotificationsEnabled() ? Authorized : Denied;
  // Passes the status as text, "2" for Authorized or "1" for Denied, because the handler takes the
  // device's answer in that form.
  OnMsgGetAuthorizationStatus(std::to_string(static_cast<int>(status)));
}

void QVNotificationController::OnMsgGetAuthorizationStatus(std::string_view status) {
  platform::log::Info("==>>> OnMsgGetAuthorizationStatus:{}", status);
  if (const auto number = platform::ParseInt64(status)) {
    authorizationStatus = static_cast<UNAuthorizationStatus>(*number);
  }
  // The stored callback is emptied before it runs, so it runs once, and a callback that asks again
  // can store a new one without losing it. It also runs when the answer was not a number.
  if (const auto done = std::exchange(OnActionGetAuthorizationStatus, {})) done();
}

void QVNotificationController::OnMsgDeviceToken(std::string token) {
  platform::log::Info("A device token has arrived");
  dtoken = std::move(token);
}

bool QVNotificationController::TryOpenNotificaionFromSetting() {
  if (authorizationStatus == UNAuthorizationStatus::Denied) UI::ShowAlert(L10N::T("PUSH_DISABLED_ALERT_ANDROID"));
  return HaveAuthorized();
}

void QVNotificationController::TryPromptOpenNotification(PushPromptType type, engine::Node* parent) {
  // A yes is counted as an offer, so ask only when the dialog really follows, and only once.
  if (!Game::pushSys->ShouldPromt(type)) return;
  // The type's number is the index into kPromptKeys, so a new type needs its key at the same
  // position.
  UI::ShowConfirm(L10N::T(kPromptKeys[static_cast<int>(type)]), parent)->actionConfirm = [type] {
    // The switch goes on before the permission is looked at. If the device forbids notifications,
    // the wish is kept and SchelduleNotifications holds the reminders back until the status is
    // Authorized.
    Game::pushSys->OpenPushNotificationByType(type);
    TryOpenNotificaionFromSetting();
  };
}

void QVNotificationController::TryRegistGSRemoteNotifications() {
  if (auto* controller = instance()) controller->StartRoutine(controller->RegisterWhenPossible());
}

engine::Routine QVNotificationController::RegisterWhenPossible() {
  co_await engine::Until([] { return API::Connected() && !DToken().empty(); });
  // The player may have changed their mind during the wait.
  if (Game::pushSys->isOn4Chat) API::PushRegister(DToken());
}

void QVNotificationController::RemoveGSRemoteNotifications() { API::RemovePushRegister({}); }

void QVNotificationController::SchelduleNotifications() {
  const PushNotificationSystem& wanted = *Game::pushSys;
  if (!HaveAuthorized()) return;
  if (wanted.isOn4Skill) RemindOfSkills();
  if (wanted.isOn4Planet) RemindOfPlanet();
  if (wanted.isOn4Leaderboard) RemindOfRanking();
  if (wanted.isOn4FreeTask) RemindOfGuildTask();
}

void QVNotificationController::NotificationMessage(int id, std::string_view text, DateTime date, bool repeatDaily) {
  NotificationAfter(id, text, date - UtcNow(), repeatDaily);
}

void QVNotificationController::NotificationAfter(int id, std::string_view text, TimeSpan delay, bool repeatDaily) {
  // Only a time already past is dropped: a delay of -5 seconds schedules nothing, while a delay of
  // exactly zero still goes to the device.
  if (delay < TimeSpan()) return;
  platform::device::ScheduleNotification(id, delay, platform::settings::GetString("gameTitle"), text,
                                         TimeSpan::FromDays(repeatDaily ? 1 : 0));
}

void QVNotificationController::NotificationMessage(int id, std::string_view text, int hour, bool repeatDaily) {
  // The day is taken in local time before the hour is added. At UTC+8, 20:00 UTC on the 1st is
  // already 04:00 on the 2nd, so hour 9 means 09:00 on the 2nd, or 01:00 UTC. An hour already past
  // today schedules nothing.
  NotificationMessage(id, text, UtcNow().ToLocalTime().Date().AddHours(hour).ToUniversalTime(), repeatDaily);
}

void QVNotificationController::ClearNotificationByID(int id) { platform::device::CancelNotification(id); }

void QVNotificationController::CleanNotification() {
  platform::device::ClearShownNotifications();
  // An id missing from this list would stay scheduled after the player returns, so a new reminder
  // has to be added here too.
  for (const int id : {kSkillsReady, kNextPlanet, kWeeklyRanking, kFreeGuildTask}) ClearNotificationByID(id);
}
