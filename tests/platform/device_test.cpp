/*
 * Exercises links, notifications, the gallery, the identifier and the language, with the test
 * outbox in place of a real desktop. What the platform hands over collects there until Handed
 * takes it, so each check sees only what is new. Notifications appear only when the virtual clock
 * has passed their time and Poll runs.
 */
#include "platform/device.h"

#include <cstdlib>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace platform::device {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The `field` of each entry of that type that the desktop was handed since the last call.
std::vector<std::string> Handed(std::string_view type, std::string_view field) {
  std::vector<std::string> values;
  // Take empties the outbox, so entries of other types are dropped here and cannot be asked for
  // afterwards.
  for (const Json& entry : test::Outbox().Take()) {
    if (json::GetString(entry, "type") == type) values.push_back(json::GetString(entry, field));
  }
  return values;
}

TEST(Device, OpensOnlyWebMailAndStoreLinks) {
  test::ExpectWarning("Refused");
  std::vector<std::string> refused;
  for (const char* url : {"file:///etc/passwd", "HTTPS://a.example", "--help", "mailto:a@b.example", "javascript:x",
                          "market://details?id=x", "https://a.example\n", ""}) {
    // The callback runs only on refusal. The scheme may be in capitals, but a trailing line break
    // spoils an otherwise good link.
    OpenLink(url, [&refused, url] { refused.emplace_back(url); });
  }
  EXPECT_THAT(Handed("link", "url"), ElementsAre("HTTPS://a.example", "mailto:a@b.example", "market://details?id=x"));
  EXPECT_THAT(refused, ElementsAre("file:///etc/passwd", "--help", "javascript:x", "https://a.example\n", ""));
}

TEST(Device, NotificationsShowOnceWhenDueUnlessReplacedOrCancelled) {
  clock::UseVirtual(DateTime(2030, 1, 7));
  const auto shownAfter = [](double seconds) {
    clock::AdvanceWallClock(seconds);
    Poll();
    return Handed("notification", "text");
  };
  const TimeSpan minute = TimeSpan::FromMinutes(1);
  ScheduleNotification(1, minute, "Orvalis", "replaced");
  // The same number as the line above, so this text takes the place of "replaced".
  ScheduleNotification(1, minute, "Orvalis", "once");
  ScheduleNotification(2, minute, "Orvalis", "cancelled");
  ScheduleNotification(3, minute, "Orvalis", "repeating", minute);
  CancelNotification(2);
  EXPECT_THAT(shownAfter(59), IsEmpty());
  // 59 + 2 = 61 seconds, just past the minute.
  EXPECT_THAT(shownAfter(2), ElementsAre("once", "repeating"));
  // At 661 seconds the repeating one has fallen due ten more times, from 120 to 660, yet shows
  // once. The next is due at 720, so one more second brings nothing.
  EXPECT_THAT(shownAfter(600), ElementsAre("repeating"));
  EXPECT_THAT(shownAfter(1), IsEmpty());
  CancelAllNotifications();
  EXPECT_THAT(shownAfter(600), IsEmpty());
}

TEST(Device, TheGalleryNeverOverwritesAndReportsAFailure) {
  const std::filesystem::path pictures = test::Outbox().PicturesFolder();
  // Only the file name counts: the "../" is dropped and the picture stays in its folder.
  EXPECT_EQ(SaveToGallery("../ship.png", "first"), pictures / "ship.png");
  EXPECT_EQ(SaveToGallery("ship.png", "second"), pictures / "ship (2).png");

  std::filesystem::remove_all(pictures);
  // A plain file where the folder should be makes the write fail.
  WriteFile(pictures, "in the way");
  test::ExpectError("Cannot write");
  EXPECT_FALSE(SaveToGallery("ship.png", "third"));
}

TEST(Device, EachDataFolderKeepsItsOwnIdentifier) {
  const std::string identifier = UniqueIdentifier();
  Start({.dataFolder = test::TempFolder() / "other", .desktop = &test::Outbox()});
  EXPECT_NE(UniqueIdentifier(), identifier);
  // Goes back to the test's own data folder, where the first identifier must still be found.
  test::RestartPlatform();
  EXPECT_EQ(UniqueIdentifier(), identifier);
}

TEST(Device, TheLanguageComesFromTheLocale) {
  for (const auto& [locale, language] :
       {std::pair{"C.UTF-8", "en"}, {"ja_JP.UTF-8", "ja"}, {"zh_CN", "zh-Hans"}, {"zh_TW.UTF-8", "zh-Hant"}}) {
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(Language(), language);
  }
}

}  // namespace
}  // namespace platform::device
