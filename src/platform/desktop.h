#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace platform {

/// Everything that leaves the game for the user's desktop. The game reaches it through `platform/device.h`.
class Desktop {
 public:
  virtual ~Desktop() = default;

  /// Hands the link to what opens links on this desktop. Calls `failed` on the main thread, at once or from a later
  /// `platform::Poll`, when there is nothing to open it or that has failed.
  virtual void OpenLink(const std::string& url, std::function<void()> failed) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string Clipboard() = 0;
  virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
  /// Withdraws the notifications that the game has shown and that are still on the screen.
  virtual void ClearNotifications() = 0;
  virtual std::filesystem::path PicturesFolder() = 0;
  virtual void KeepScreenOn(bool on) = 0;

  /// Hears of what the desktop itself takes no part in, such as a notification being scheduled.
  virtual void Note(std::string_view /*type*/, const Json& /*details*/) {}
};

/// The user's real desktop.
Desktop& UserDesktop();

/// The desktop that `platform::Start` was given.
Desktop& CurrentDesktop();

/// A desktop that only keeps a list of what it was handed, for the driver and for tests.
class Outbox final : public Desktop {
 public:
  /// An array of the entries since the last call: objects with a "type" ("link", "clipboard", "notification",
  /// "notificationsCleared", "notificationScheduled", "notificationCancelled", "picture", "keepScreenOn") and that
  /// type's details.
  Json Take();

  /// Notes the link, and opens it unless links are refused.
  void OpenLink(const std::string& url, std::function<void()> failed) override;
  /// Acts as a desktop without a browser or a mail app, or as one with them again.
  void RefuseLinks(bool refuse) { refuseLinks_ = refuse; }
  void SetClipboard(const std::string& text) override;
  std::string Clipboard() override { return clipboard_; }
  void ShowNotification(const std::string& title, const std::string& text) override;
  void ClearNotifications() override;
  /// `Pictures` in the data folder.
  std::filesystem::path PicturesFolder() override;
  void KeepScreenOn(bool on) override;
  void Note(std::string_view type, const Json& details) override;

 private:
  Json entries_ = Json::array();
  std::string clipboard_;
  bool refuseLinks_ = false;
};

}  // namespace platform
