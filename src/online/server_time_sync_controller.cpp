/*
 * Asks the server for its time at the start when the clocks are far apart, on each resume and at
 * intervals, then compares the device's clock with it. SyncTime sends the request, OnTimeReply
 * sets the next interval, and CheckLocalTime reports the gap or opens the dialog.
 */
#include "online/server_time_sync_controller.h"

#include <cmath>

#include "data/global.h"
#include "engine/time.h"
#include "framework/ui.h"
#include "online/api.h"
#include "platform/clock.h"
#include "services/operate_log/operate_log_manager.h"

using platform::clock::UtcNow;

namespace {

constexpr double kLateReplyMinutes = 5;
/// A clock is reported from this share of the gap at which the player is told.
constexpr double kReportedShareOfGap = 1.0 / 3;

/// Negative when the device is behind.
double HoursAheadOfServer() {
  constexpr double kMillisecondsPerHour = 3'600'000;
  // Two hours ahead is 7,200,000 milliseconds, which gives 2.
  return (static_cast<double>(UtcNow().ToUnixMilliseconds()) - static_cast<double>(API::ServerTime())) /
         kMillisecondsPerHour;
}

}  // namespace

void ServerTimeSyncController::OnBegin() {
  SceneBehaviour::OnBegin();
  // The short interval holds until a request succeeds.
  _nextSyncTime = INTERVAL_NO_SERVER_TIME;
  if (std::abs(HoursAheadOfServer()) > Global::MAX_DATE_INTERVEL_WITH_SERVER) SyncTime();
}

void ServerTimeSyncController::Update() {
  _curTime += engine::time::Delta();
  if (_curTime > _nextSyncTime) SyncTime();
}

void ServerTimeSyncController::OnApplicationPause(bool paused) {
  if (!paused) SyncTime();
}

void ServerTimeSyncController::SyncTime() {
  // Reset when the request goes out, not when the reply comes. Otherwise Update would ask again on
  // every frame of the wait.
  _curTime = 0;
  API::SyncTime([self = engine::Ref(this), requestTime = UtcNow()](bool success) {
    if (self) self->OnTimeReply(success, requestTime);
  });
}

void ServerTimeSyncController::OnTimeReply(bool success, DateTime requestTime) {
  // The wait is measured on the device's clock and taken without its sign, so a clock moved either
  // way meanwhile also counts as late. A late reply changes neither the interval nor the dialog.
  if (std::abs((UtcNow() - requestTime).TotalMinutes()) > kLateReplyMinutes) {
    return OperateLogManager::Instance().LogSyncTimeResponseHaveDelay(requestTime);
  }
  _nextSyncTime = success ? INTERVAL_DEFAULT : INTERVAL_NO_SERVER_TIME;
  if (success) CheckLocalTime();
}

void ServerTimeSyncController::CheckLocalTime() {
  const double hoursAhead = HoursAheadOfServer();
  const double gap = std::abs(hoursAhead);
  // With a limit of 24 hours, a gap above 8 is reported and one above 24 also opens the dialog.
  if (gap > Global::MAX_DATE_INTERVEL_WITH_SERVER * kReportedShareOfGap) {
    OperateLogManager::Instance().LogNeedSyncLocalTime(UtcNow().ToUnixMilliseconds(), API::ServerTime(), hoursAhead);
  }
  // Each resume asks the server again, and a wrong clock would stack one alert for each absence.
  if (gap > Global::MAX_DATE_INTERVEL_WITH_SERVER && !_dlgDeviceTime) {
    _dlgDeviceTime = Tarnwell::UI::ShowDialog(prefabDlgDeviceTime);
  }
}
