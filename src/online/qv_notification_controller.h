#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/behaviour.h"
#include "online/push_notification_system.h"
#include "platform/date_time.h"

enum class UNAuthorizationStatus { NotDetermined = 0, Denied = 1, Authorized = 2 };

/// Schedules the player's reminders when the app goes to the background and withdraws them when it comes back. It also
/// keeps the device's permission to notify, and registers the device for the server's pushes. It sits on the root
/// object, so that it is there when a game is loaded.
class QVNotificationController final : public Tarnwell::SceneSingleton<QVNotificationController> {
 public:
  enum NotificationId { kSkillsReady = 100, kNextPlanet = 101, kWeeklyRanking = 102, kFreeGuildTask = 103 };

  // What the device says.

  static bool HaveAuthorized() { return authorizationStatus == UNAuthorizationStatus::Authorized; }
  static const std::string& DToken() { return dtoken; }
  /// Asks the device for the permission. `done`, which may be empty, replaces one that is still waiting.
  static void GetAuthorizationStatius(std::function<void()> done);
  /// The device's answer: the number of a status. Anything else leaves the status as it is.
  static void OnMsgGetAuthorizationStatus(std::string_view status);
  static void OnMsgDeviceToken(std::string token);

  // Asking the player.

  /// Whether the game may notify. Tells the player when the device forbids it.
  static bool TryOpenNotificaionFromSetting();
  /// Offers to switch a reminder on, over `parent` or the default canvas, unless it is on or was offered lately.
  static void TryPromptOpenNotification(PushPromptType type, engine::Node* parent = nullptr);

  // The server's pushes.

  /// Registers as soon as there are a connection and a device token.
  static void TryRegistGSRemoteNotifications();
  static void RemoveGSRemoteNotifications();

  // Local reminders.

  static void SchelduleNotifications();
  /// Schedules one notification, unless `date` (UTC, on the device's clock) has passed.
  static void NotificationMessage(int id, std::string_view text, DateTime date, bool repeatDaily = false);
  /// The same, `delay` from now, unless it is negative. For a date on the game's clock, the delay is counted on it.
  static void NotificationAfter(int id, std::string_view text, TimeSpan delay, bool repeatDaily = false);
  /// The same, at that hour of the local day.
  static void NotificationMessage(int id, std::string_view text, int hour, bool repeatDaily = false);
  static void ClearNotificationByID(int id);
  static void CleanNotification();

  void OnApplicationPause(bool paused) override;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  engine::Routine RegisterWhenPossible();

  static inline std::string dtoken;
  static inline UNAuthorizationStatus authorizationStatus = UNAuthorizationStatus::Authorized;
  static inline std::function<void()> OnActionGetAuthorizationStatus;
};
