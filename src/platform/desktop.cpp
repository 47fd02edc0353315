#include "platform/desktop.h"

#include <SDL.h>
#include <libnotify/notify.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace platform {
namespace {

/// The notifications on the screen. Only the notifier's threads, which run one after another, touch it.
std::vector<NotifyNotification*>& Shown() {
  static std::vector<NotifyNotification*> shown;
  return shown;
}

void Notify(const std::string& title, const std::string& text) {
  if (!notify_is_initted() && !notify_init("Orvalis")) return;
  gchar* body = g_markup_escape_text(text.c_str(), -1);
  NotifyNotification* notification = notify_notification_new(title.c_str(), body, nullptr);
  g_free(body);
  if (!notify_notification_show(notification, nullptr)) {
    log::Info("No notification service answered");
    return g_object_unref(notification);
  }
  Shown().push_back(notification);
}

void Withdraw() {
  for (NotifyNotification* notification : std::exchange(Shown(), {})) {
    notify_notification_close(notification, nullptr);
    g_object_unref(notification);
  }
}

/// The programs that have been handed a link, until they end. Only the main thread touches them.
class Openers final : public Service {
 public:
  /// Starts the desktop's opener on the link, and says whether it started.
  bool Start(const std::string& url, std::function<void()> failed) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the game holds open, such as the backend's port, must not live on in a browser.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
      log::Warning("Could not start {} to open a link: {}", program, std::strerror(error));
      return false;
    }
    running_.push_back({pid, std::move(failed)});
    return true;
  }

  // Never waits: an opener that is still running is looked at again in the next frame.
  void Poll() override {
    std::erase_if(running_, [](Opener& opener) {
      int status = 0;
      const pid_t ended = waitpid(opener.pid, &status, WNOHANG);
      if (ended == 0) return false;
      if (ended < 0) {
        log::Warning("Lost the program that opens links: {}", std::strerror(errno));
      } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return true;
      } else if (WIFEXITED(status)) {
        log::Warning("The program that opens links failed with status {}", WEXITSTATUS(status));
      } else {
        log::Warning("The program that opens links was ended by signal {}", WTERMSIG(status));
      }
      if (opener.failed) RunLogged(opener.failed);
      return true;
    });
  }

  // The openers are still reaped, but what they would have told belongs to a game that has stopped.
  void Stop() override {
    for (Opener& opener : running_) opener.failed = nullptr;
  }

 private:
  struct Opener {
    pid_t pid;
    std::function<void()> failed;
  };

  std::vector<Opener> running_;
};

class RealDesktop final : public Desktop {
 public:
  void OpenLink(const std::string& url, std::function<void()> failed) override {
    if (!openers_.Start(url, failed)) failed();
  }

  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

  std::string Clipboard() override {
    char* bytes = SDL_GetClipboardText();
    std::string text = bytes ? bytes : "";
    SDL_free(bytes);
    return text;
  }

  // The notification service may take seconds to answer, which a frame cannot wait for.
  void ShowNotification(const std::string& title, const std::string& text) override {
    AfterEarlierNotices([title, text] { Notify(title, text); });
  }

  void ClearNotifications() override { AfterEarlierNotices(Withdraw); }

  std::filesystem::path PicturesFolder() override {
    const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return folder ? folder : std::filesystem::path(g_get_home_dir()) / "Pictures";
  }

  void KeepScreenOn(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

 private:
  template <typename Work>
  void AfterEarlierNotices(Work work) {
    notifier_ = std::jthread([previous = std::move(notifier_), work = std::move(work)]() mutable {
      if (previous.joinable()) previous.join();
      work();
    });
  }

  Openers openers_;
  std::jthread notifier_;
};

}  // namespace

Desktop& UserDesktop() {
  static RealDesktop desktop;
  return desktop;
}

Json Outbox::Take() { return std::exchange(entries_, Json::array()); }

void Outbox::OpenLink(const std::string& url, std::function<void()> failed) {
  Note("link", {{"url", url}});
  if (refuseLinks_) failed();
}

void Outbox::SetClipboard(const std::string& text) {
  clipboard_ = text;
  Note("clipboard", {{"text", text}});
}

void Outbox::ShowNotification(const std::string& title, const std::string& text) {
  Note("notification", {{"title", title}, {"text", text}});
}

void Outbox::ClearNotifications() { Note("notificationsCleared", Json::object()); }

std::filesystem::path Outbox::PicturesFolder() { return DataFolder() / "Pictures"; }

void Outbox::KeepScreenOn(bool on) { Note("keepScreenOn", {{"on", on}}); }

void Outbox::Note(std::string_view type, const Json& details) {
  Json entry = {{"type", type}};
  entry.update(json::AsObject(details));
  entries_.push_back(std::move(entry));
}

}  // namespace platform
