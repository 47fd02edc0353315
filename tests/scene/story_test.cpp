/*
 * The opening story is watched to its end or skipped, and the backend's own database then tells
 * whether a first game was recorded.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "driver/driver.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace {

class Story : public testing::Test {
 protected:
  void SetUp() override {
    d.SetPref("Key_HaveAcceptPrivacy", true);
    d.UntilScene("GuideStoryScene");
  }

  /// How many first-game records the backend has got once the game has begun.
  int FirstGameRecords() {
    d.UntilScene("PlayScene");
    // Gives the report a second to reach the database after the scene has changed.
    d.Run(1);
    // SQLiteCpp opens a database read-only by default, so counting changes nothing.
    SQLite::Database database((platform::DataFolder() / "backend" / "backend.db").string());
    return database.execAndGet(R"(SELECT count(*) FROM reports WHERE report LIKE '%"PLY"%')").getInt();
  }

  Driver d;
};

TEST_F(Story, ShowsOnePageAtATimeAndRecordsTheFirstGameAtItsEnd) {
  d.Until("UIGuidStory/STORY_CROWDED");
  d.Until("UIGuidStory/STORY_MISSION");
  EXPECT_EQ(d.Find("UIGuidStory/Caption").size(), 1u);
  EXPECT_EQ(FirstGameRecords(), 1);
}

TEST_F(Story, RecordsNothingWhenSkippedEvenOnItsLastPage) {
  d.Until("UIGuidStory/STORY_MISSION");
  // Waits on the last page, so that the skip comes as late as possible.
  d.Run(3.5);
  d.Tap("GuideStoryScene/OnBtnSkip");
  EXPECT_EQ(FirstGameRecords(), 0);
}

}  // namespace
