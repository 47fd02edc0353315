#pragma once

#include <cstdint>

#include "game/json_persistable.h"
#include "platform/json_fwd.h"

/// The reminders that the game offers to switch on.
enum class PushPromptType { Skill = 0, Planet = 1, Chat = 2, FreeTask = 3 };

/// Which reminders the player wants, and how often the game has offered each.
class PushNotificationSystem final : public IJsonPersistable {
 public:
  void loadJson(const Json& json) override;
  Json dumpJson() override;
  void ResetData();
  /// Registers for remote pushes when the loaded game wants them.
  void SetupRelationship();

  /// Whether any reminder is on.
  bool isOn4Main() const;
  void OpenAllPushNotification();
  void CloseAllPushNotification();
  void OpenPushNotificationByType(PushPromptType type);
  /// Chat is the one reminder that the server sends, so this also registers the device with it, or withdraws it.
  void SwitchChat(bool on);

  /// Whether to offer this reminder now. A yes is counted as an offer made.
  bool ShouldPromt(PushPromptType type);
  static bool ShouldPromptByCDAndTimes(int64_t lastPrompt, int64_t promptTimes);

  bool isOn4Skill = false;
  bool isOn4Planet = false;
  bool isOn4Chat = false;
  bool isOn4FreeTask = false;
  bool isOn4Leaderboard = false;
  /// Milliseconds since 1970.
  int64_t lastPrompt4Skill = 0;
  int64_t lastPrompt4Planet = 0;
  int64_t lastPrompt4Chat = 0;
  int64_t lastPrompt4FreeTask = 0;
  int64_t promptTimes4Skill = 0;
  int64_t promptTimes4Planet = 0;
  int64_t promptTimes4Chat = 0;
  int64_t promptTimes4FreeTask = 0;
};
