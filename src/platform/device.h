#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

/// Facts about the device, and the small things it does for the game. Main thread only.
namespace platform::device {

/// The game's own version, such as "1.0.0".
std::string AppVersion();

/// 32 hexadecimal digits, made at random on first use and the same from then on for this data folder.
std::string UniqueIdentifier();

/// The name that the user gave the computer.
std::string Name();
std::string Model();
std::string OperatingSystem();

/// The user's language as a tag ("en", "ja", "zh-Hans", "zh-Hant", "de"): the setting `language` when there is one,
/// otherwise from the environment.
std::string Language();

/// The user's country as two capitals ("US"), or empty when the environment does not say.
std::string Country();

/// False when the game runs without a backend.
bool IsNetworkReachable();

/// Opens an http, https, mailto or market link. Anything else is refused with a warning. Calls `failed`, at once or
/// from a later `platform::Poll`, when the link was refused or nothing on the device could open it.
void OpenLink(std::string_view url, std::function<void()> failed);

void SetClipboard(std::string_view text);
std::string Clipboard();

void KeepScreenOn(bool on);

/// Copies a picture's bytes to the user's Pictures folder under a name not yet taken, and says where it is.
std::optional<std::filesystem::path> SaveToGallery(std::string_view fileName, std::string_view content);

/// False when the user has turned the setting `notifications` off.
bool AreNotificationsEnabled();

/// What a push service knows this device by: the setting `pushToken`. It is empty on a desktop that has no such
/// service.
std::string PushToken();

/// Shows a desktop notification once `delay` has passed on the wall clock, if the game is still running, and then
/// every `repeat` unless that is zero. It replaces a waiting one with the same id.
void ScheduleNotification(int id, TimeSpan delay, std::string_view title, std::string_view text, TimeSpan repeat = {});
void CancelNotification(int id);
void CancelAllNotifications();
/// Takes the notifications that have been shown off the screen.
void ClearShownNotifications();

}  // namespace platform::device
