/*
 * Gathers facts about the computer from system files, `uname`, the environment and the settings,
 * and passes the game's requests on to whichever desktop `CurrentDesktop` gives. Scheduled
 * notifications are the one thing held here: they wait in a map by id, which scheduling and
 * cancelling change and `Poll` empties as they fall due. Scheduling, cancelling and saving a
 * picture are also told to the desktop through `Note`, which an `Outbox` records and the real
 * desktop ignores.
 */
#include "platform/device.h"

#include <glib.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace platform::device {
namespace {

constexpr size_t kIdentifierBytes = 16;

utsname SystemNames() {
  // Zeroed first, so that the names are empty strings should `uname` fail.
  utsname names{};
  uname(&names);
  return names;
}

struct Locale {
  std::string language = "en";
  std::string country;
};

/// Reads a name such as "zh_TW.UTF-8" from the environment.
Locale UserLocale() {
  // The first variable that is set and not empty decides, so `LC_ALL` overrules `LANG`.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view name = std::getenv(variable) ? std::getenv(variable) : "";
    if (name.empty()) continue;
    // "zh_TW.UTF-8" is cut to "zh_TW" and split into "zh" and "TW". A plain "de" leaves the
    // country empty.
    const std::vector<std::string> parts = Split(name.substr(0, name.find_first_of(".@")), '_');
    // These name no language. The search ends here, without a look at the later variables, and
    // gives "en" with no country.
    if (parts[0] == "C" || parts[0] == "POSIX") break;
    return {parts[0], parts.size() > 1 ? parts[1] : ""};
  }
  return {};
}

bool IsAllowedLink(std::string_view url) {
  const std::string lower = ToLower(url);
  // Unsigned, because the bytes of UTF-8 text beyond ASCII could otherwise be negative and count
  // as control characters.
  const auto isControl = [](unsigned char c) { return c < ' '; };
  const auto isScheme = [&](std::string_view scheme) { return lower.starts_with(scheme); };
  constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};
  return std::ranges::any_of(kSchemes, isScheme) && std::ranges::none_of(url, isControl);
}

/// The notifications that are waiting for their time.
class Notifications final : public Service {
 public:
  struct Waiting {
    DateTime due;
    TimeSpan repeat;
    std::string title;
    std::string text;
  };

  static std::map<int, Waiting>& ById() {
    static Notifications notifications;
    return notifications.waiting_;
  }

  void Poll() override {
    if (waiting_.empty()) return;
    const DateTime now = clock::UtcNow();
    for (auto& [id, waiting] : waiting_) {
      // Due times are on the wall clock, so setting the clock forward makes notifications due
      // early.
      if (waiting.due > now) continue;
      CurrentDesktop().ShowNotification(waiting.title, waiting.text);
      // Leaves a single notification's due time in the past, by which the sweep below finds it. It
      // also keeps a zero `repeat` out of the remainder.
      if (waiting.repeat <= TimeSpan()) continue;
      // Repeats that were slept through are not made up for.
      waiting.due = now + waiting.repeat - TimeSpan((now - waiting.due).Ticks() % waiting.repeat.Ticks());
    }
    // Repeating entries now lie in the future, as the remainder is smaller than `repeat`: due at
    // 10:00, hourly, and seen at 12:20 gives 12:20 + 60 - 20 minutes, which is 13:00.
    std::erase_if(waiting_, [&](const auto& entry) { return entry.second.due <= now; });
  }

  void Stop() override { waiting_.clear(); }

 private:
  std::map<int, Waiting> waiting_;
};

}  // namespace

std::string AppVersion() { return ORVALIS_VERSION; }

std::string UniqueIdentifier() {
  const std::filesystem::path file = DataFolder() / "device_id";
  std::string identifier = Trim(ReadFile(file).value_or(""));
  // A file that is missing or of another length counts as no identifier, and a new one takes its
  // place.
  if (identifier.size() == 2 * kIdentifierBytes) return identifier;
  identifier = random::SecureHex(kIdentifierBytes);
  WriteFile(file, identifier);
  return identifier;
}

std::string Name() { return SystemNames().nodename; }

std::string Model() {
  const std::string product = Trim(ReadFile("/sys/class/dmi/id/product_name").value_or(""));
  return product.empty() ? fmt::format("PC ({})", SystemNames().machine) : product;
}

std::string OperatingSystem() { return fmt::format("{} {}", SystemNames().sysname, SystemNames().release); }

std::string Language() {
  // The setting is returned as it stands. Only a language from the environment goes through the
  // mapping of Chinese below.
  if (std::string chosen = settings::GetString("language"); !chosen.empty()) return chosen;
  const auto [language, country] = UserLocale();
  if (language != "zh") return language;
  // Chinese without a country, or with any other one, is taken as simplified.
  return country == "TW" || country == "HK" || country == "MO" ? "zh-Hant" : "zh-Hans";
}

std::string Country() { return UserLocale().country; }

// Asks no network: it is true as soon as a server address is set, whether or not that server
// answers.
bool IsNetworkReachable() { return !ServerUrl().empty(); }

void OpenLink(std::string_view url, std::function<void()> failed) {
  // `failed` is moved only on this path, so the refusal below can still call it.
  if (IsAllowedLink(url)) return CurrentDesktop().OpenLink(std::string(url), std::move(failed));
  log::Warning("Refused to open \"{}\": only http, https, mailto and market links are opened", url);
  failed();
}

void SetClipboard(std::string_view text) { CurrentDesktop().SetClipboard(std::string(text)); }

std::string Clipboard() { return CurrentDesktop().Clipboard(); }

void KeepScreenOn(bool on) { CurrentDesktop().KeepScreenOn(on); }

std::optional<std::filesystem::path> SaveToGallery(std::string_view fileName, std::string_view content) {
  // Drops any folders in the name, so "../cat.png" is saved as "cat.png" inside the pictures
  // folder.
  const std::filesystem::path name = std::filesystem::path(fileName).filename();
  std::filesystem::path file = CurrentDesktop().PicturesFolder() / name;
  for (int copy = 2; g_file_test(file.c_str(), G_FILE_TEST_EXISTS); ++copy) {
    // Built from the original name each time: "cat.png", "cat (2).png", then "cat (3).png".
    file.replace_filename(fmt::format("{} ({}){}", name.stem().string(), copy, name.extension().string()));
  }
  if (!WriteFile(file, content)) return std::nullopt;
  CurrentDesktop().Note("picture", {{"path", file.string()}});
  return file;
}

bool AreNotificationsEnabled() { return settings::GetBool("notifications", true); }

std::string PushToken() { return settings::GetString("pushToken"); }

void ScheduleNotification(int id, TimeSpan delay, std::string_view title, std::string_view text, TimeSpan repeat) {
  // A delay of zero is due at the next `Poll`; nothing is shown from within this call.
  Notifications::ById()[id] = {clock::UtcNow() + delay, repeat, std::string(title), std::string(text)};
  CurrentDesktop().Note("notificationScheduled", {{"id", id},
                                                  {"delay", delay.TotalSeconds()},
                                                  {"repeat", repeat.TotalSeconds()},
                                                  {"title", title},
                                                  {"text", text}});
}

void CancelNotification(int id) {
  if (Notifications::ById().erase(id) > 0) CurrentDesktop().Note("notificationCancelled", {{"id", id}});
}

// Goes through `CancelNotification` so that each one is noted to the desktop.
void CancelAllNotifications() {
  while (!Notifications::ById().empty()) CancelNotification(Notifications::ById().begin()->first);
}

void ClearShownNotifications() { CurrentDesktop().ClearNotifications(); }

}  // namespace platform::device
