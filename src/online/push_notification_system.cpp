/*
 * Keeps a switch for each kind of push notification and decides when the player may be asked to
 * turn one on. The switches and the record of past prompts are saved and loaded as JSON. Chat
 * differs from the rest: its switch also registers or removes remote notifications, so changes to
 * it go through SwitchChat, and the registration is renewed by SetupRelationship. Asking whether
 * to prompt also records the prompt.
 */
#include "online/push_notification_system.h"

#include "data/global.h"
#include "online/qv_notification_controller.h"
#include "online/record_fields.h"
#include "platform/clock.h"
#include "platform/json.h"

using online::Read;

namespace {

// The two counters are references to the caller's members, so a yes is written straight into the
// saved state. A kind that is already on is never prompted for, and a refusal changes nothing.
bool TryRecordPrompt(bool isOn, int64_t& lastPrompt, int64_t& promptTimes) {
  if (isOn || !PushNotificationSystem::ShouldPromptByCDAndTimes(lastPrompt, promptTimes)) return false;
  lastPrompt = platform::clock::UtcNow().ToUnixMilliseconds();
  ++promptTimes;
  return true;
}

}  // namespace

void PushNotificationSystem::loadJson(const Json& json) {
  Read(json, "isOn4Skill", isOn4Skill);
  Read(json, "isOn4Planet", isOn4Planet);
  Read(json, "isOn4Chat", isOn4Chat);
  Read(json, "isOn4FreeTask", isOn4FreeTask);
  // The leaderboard has a switch but no prompt record, so it has no matching keys below.
  Read(json, "isOn4Leaderboard", isOn4Leaderboard);
  Read(json, "lastPrompt4Skill", lastPrompt4Skill);
  Read(json, "lastPrompt4Planet", lastPrompt4Planet);
  Read(json, "lastPrompt4Chat", lastPrompt4Chat);
  Read(json, "lastPrompt4FreeTask", lastPrompt4FreeTask);
  Read(json, "promptTimes4Skill", promptTimes4Skill);
  Read(json, "promptTimes4Planet", promptTimes4Planet);
  Read(json, "promptTimes4Chat", promptTimes4Chat);
  Read(json, "promptTimes4FreeTask", promptTimes4FreeTask);
}

Json PushNotificationSystem::dumpJson() {
  return {{"isOn4Skill", isOn4Skill},
          {"isOn4Planet", isOn4Planet},
          {"isOn4Chat", isOn4Chat},
          {"isOn4FreeTask", isOn4FreeTask},
          {"isOn4Leaderboard", isOn4Leaderboard},
          {"lastPrompt4Skill", lastPrompt4Skill},
          {"lastPrompt4Planet", lastPrompt4Planet},
          {"lastPrompt4Chat", lastPrompt4Chat},
          {"lastPrompt4FreeTask", lastPrompt4FreeTask},
          {"promptTimes4Skill", promptTimes4Skill},
          {"promptTimes4Planet", promptTimes4Planet},
          {"promptTimes4Chat", promptTimes4Chat},
          {"promptTimes4FreeTask", promptTimes4FreeTask}};
}

// Assigns a default-constructed object. This bypasses SwitchChat, so the remote registration for
// chat is left as it was.
void PushNotificationSystem::ResetData() { *this = {}; }

void PushNotificationSystem::SetupRelationship() {
  // Loading sets only the flag, so the registration has to be made from it here. When chat is off,
  // nothing is removed.
  if (isOn4Chat) SwitchChat(true);
}

bool PushNotificationSystem::isOn4Main() const {
  // One switch that is on is enough, so turning off a single kind may leave the whole reading as
  // on.
  return isOn4Skill || isOn4Planet || isOn4Chat || isOn4FreeTask || isOn4Leaderboard;
}

void PushNotificationSystem::OpenAllPushNotification() {
  isOn4Skill = isOn4Planet = isOn4FreeTask = isOn4Leaderboard = true;
  // Chat is not in the assignment above because setting its flag alone would not register it.
  SwitchChat(true);
}

void PushNotificationSystem::CloseAllPushNotification() {
  isOn4Skill = isOn4Planet = isOn4FreeTask = isOn4Leaderboard = false;
  SwitchChat(false);
}

// Only ever turns a switch on; a type that matches none of these four changes nothing.
void PushNotificationSystem::OpenPushNotificationByType(PushPromptType type) {
  if (type == PushPromptType::Skill) isOn4Skill = true;
  if (type == PushPromptType::Planet) isOn4Planet = true;
  if (type == PushPromptType::Chat) SwitchChat(true);
  if (type == PushPromptType::FreeTask) isOn4FreeTask = true;
}

void PushNotificationSystem::SwitchChat(bool on) {
  // The flag records the player's choice and does not depend on how the registration turns out.
  isOn4Chat = on;
  if (on) return QVNotificationController::TryRegistGSRemoteNotifications();
  QVNotificationController::RemoveGSRemoteNotifications();
}

// Call this only when a prompt will really be shown if the answer is true: that answer restarts
// the waiting time and uses up one of the limited prompts. Asking twice in a row would normally
// give true, then false.
bool PushNotificationSystem::ShouldPromt(PushPromptType type) {
  switch (type) {
    case PushPromptType::Skill:
      return TryRecordPrompt(isOn4Skill, lastPrompt4Skill, promptTimes4Skill);
    case PushPromptType::Planet:
      return TryRecordPrompt(isOn4Planet, lastPrompt4Planet, promptTimes4Planet);
    case PushPromptType::Chat:
      return TryRecordPrompt(isOn4Chat, lastPrompt4Chat, promptTimes4Chat);
    case PushPromptType::FreeTask:
      return TryRecordPrompt(isOn4FreeTask, lastPrompt4FreeTask, promptTimes4FreeTask);
  }
  return false;
}

bool PushNotificationSystem::ShouldPromptByCDAndTimes(int64_t lastPrompt, int64_t promptTimes) {
  // A lastPrompt of 0 counts as 1970, so the waiting time has long passed.
  const TimeSpan sincePrompt = platform::clock::UtcNow() - DateTime::FromUnixMilliseconds(lastPrompt);
  // Both comparisons are strict. With a limit of 3 and a wait of 24 hours, a third prompt is
  // allowed at promptTimes 2 but none at 3, and exactly 24 hours is still too soon.
  return promptTimes < Global::PUSH_CONFIRM_LIMIT && sincePrompt.TotalHours() > Global::PUSH_CONFIRM_CD;
}
