#include "platform/desktop.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"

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

class RealDesktop final : public Desktop {
 public:
  bool OpenLink(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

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

  std::jthread notifier_;
};

}  // namespace

Desktop& UserDesktop() {
  static RealDesktop desktop;
  return desktop;
}

Json Outbox::Take() { return std::exchange(entries_, Json::array()); }

bool Outbox::OpenLink(const std::string& url) {
  Note("link", {{"url", url}});
  return !refuseLinks_;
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
