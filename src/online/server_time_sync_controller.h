#pragma once

#include "engine/prefab.h"
#include "engine/ref.h"
#include "framework/behaviour.h"
#include "framework/dialog.h"
#include "platform/date_time.h"

/// Watches the device's clock against the server's. It reports one that has drifted, and asks the player to correct
/// one that is far off.
class ServerTimeSyncController final : public Tarnwell::SceneBehaviour {
 public:
  /// Seconds to the next request after one that succeeded, and after one that failed.
  static constexpr double INTERVAL_DEFAULT = 1800;
  static constexpr double INTERVAL_NO_SERVER_TIME = 300;

  void Update() override;
  void OnApplicationPause(bool paused) override;

  void SyncTime();
  void CheckLocalTime();
  void OnNotifyServerTimeUpdate() { CheckLocalTime(); }

  /// The dialog that asks the player to correct the clock.
  engine::Prefab prefabDlgDeviceTime;

 protected:
  void OnBegin() override;

 private:
  void OnTimeReply(bool success, DateTime requestTime);

  /// The dialog while it is open.
  engine::Ref<Tarnwell::Dialog> _dlgDeviceTime;
  double _nextSyncTime = INTERVAL_DEFAULT;
  /// Seconds since the last request.
  double _curTime = 0;
};
