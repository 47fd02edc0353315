#pragma once

#include <string_view>

#include "services/analytics/ga_progression_status.h"

/// Every analytics event of the game. Without an `XAnalySDKManage` in the scene nothing is sent.
class VXAnalytics {
 public:
  static void EventFirstLaunch();
  static void EventFirstOpen();
  /// `step` is the tutorial step's name, such as "TUT_LAUNCH".
  static void EventStartTutorial(std::string_view step);
  static void EventFinishTutorial(std::string_view step);
  static void EventLikeGame(bool yes);
  static void EventRateUs(bool go);
  static void EventWatchADClicked();
  static void EventInviteOpenMain();
  static void EventInviteOpenSettings();
  static void EventInviteOpenFreeDM();
  static void EventInviteOpenError();
  static void EventInviteButtonTapped();
  static void EventHotAppShow(std::string_view appId);
  static void EventHotAppClick(std::string_view appId);
  /// `action` is "Popout", "OpenURL" or "Accept".
  static void EventPrivacy(std::string_view action);
  static void EventHaveJoinedGuild();
  static void EventSendGuildChat();
  static void EventCompleteGuildTask(int score);
  /// The outcome of checking a platform service's dependencies.
  static void EventDependencyCheck(std::string_view outcome);
  /// The player has used up an amount of an item, such as "HC".
  static void EventItemUse(std::string_view item, double amount);

  static void ProgressionWatchAD(GAProgressionStatus status, std::string_view mediation);
  static void ProgressionOfflineWatchAD(GAProgressionStatus status);
  static void ProgressionOfflineCouldWatchAD(GAProgressionStatus status);
  static void ProgressionOfflineLoadAD(GAProgressionStatus status);
  static void ProgressionUFOCouldOpen(GAProgressionStatus status);
  static void ProgressionUFOCouldWatch(GAProgressionStatus status);
  static void ProgressionUFOWatch(GAProgressionStatus status);
  static void ProgressionConnectGS(GAProgressionStatus status);
  static void ProgressionSyncDataFromGS(GAProgressionStatus status);
  static void ProgressionBeginnerPackCouldBuy(GAProgressionStatus status);
  static void ProgressionPowerupPackCouldBuy(GAProgressionStatus status);
  static void ProgressionIAP(GAProgressionStatus status, std::string_view productId);
  static void ProgressionChangeDisplayName(GAProgressionStatus status);
  static void ProgressionInviteAccept(GAProgressionStatus status);
  static void ProgressionPlanet(GAProgressionStatus status, int planetId);
};

/// What the boot calls to ready the analytics services.
class VXServiceTool {
 public:
  /// Makes sure that the device has its identifier.
  static void InitializeService();

  static constexpr bool dependencyCheckDone = false;
  static constexpr bool platformServiceAvailable = false;
};
