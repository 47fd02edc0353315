// A write that the server refuses as malformed is made anew, and holds nothing up behind it.

#include <gmock/gmock.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/config.h"
#include "driver/driver.h"
#include "online/upload_queue.h"
#include "platform/json.h"
#include "sturdiness/damaging_relay.h"
#include "sturdiness/switchable_backend.h"
#include "support/test_support.h"

namespace {

namespace json = platform::json;

TEST(AMalformedWrite, IsNeverSentAgainAsItStandsButMadeAnewAsTheWholeGame) {
  SwitchableBackend backend;
  DamagingRelay relay(backend.Url());
  std::mutex mutex;
  std::vector<Json> uploads;
  bool refuse = false;
  // The first write after `refuse` reaches the server as one that it cannot read: a section without its contents.
  relay.rewriteRequest = [&](Json request) {
    const std::lock_guard lock(mutex);
    if (!json::GetString(request, "code").starts_with("UploadData")) return request;
    uploads.push_back(request);
    if (std::exchange(refuse, false)) request["attributes"]["Value"] = nullptr;
    return request;
  };
  Driver d({.server = relay.Url()});
  d.EnterGame(Driver::Fixture("late"));
  d.Run(3);
  const auto upload = [&d](const std::function<void()>& change) {
    std::optional<upload_queue::Outcome> outcome;
    change();
    upload_queue::AfterAll([&outcome](upload_queue::Outcome answer) { outcome = answer; });
    d.Until([&outcome] { return outcome.has_value(); }, 20);
    return *outcome;
  };
  ASSERT_EQ(upload(upload_queue::GameChanged), upload_queue::Outcome::Uploaded);

  {
    const std::lock_guard lock(mutex);
    uploads.clear();
    refuse = true;
  }
  test::ExpectWarning("An upload was refused as malformed");
  EXPECT_EQ(upload([] { upload_queue::SectionChanged(Config::KEY_D_SHIP); }), upload_queue::Outcome::Uploaded);
  const std::lock_guard lock(mutex);
  ASSERT_EQ(uploads.size(), 2u) << "the write went once, or went on being refused";
  EXPECT_EQ(json::GetString(uploads[0], "code"), "UploadData");
  EXPECT_EQ(json::GetString(uploads[1], "code"), "UploadData_v2") << "not made anew as the whole game";
  EXPECT_NE(json::GetString(uploads[1], "copyId"), json::GetString(uploads[0], "copyId"))
      << "sent again as it stood, under the same name";
  EXPECT_TRUE(d.Pref("Key_UploadQueue").is_null());
}

/// A game whose every write of the whole game reaches the server as one that it cannot read, once `Refuse` is called.
class RefusedWholeWrites : public testing::Test {
 protected:
  void SetUp() override {
    relay.rewriteRequest = [this](Json request) {
      const std::lock_guard lock(mutex);
      if (!refusing || json::GetString(request, "code") != "UploadData_v2") return request;
      ++wholeWrites;
      request["attributes"]["data"]["value"] = Json::array();
      return request;
    };
    d.EnterGame(Driver::Fixture("late"));
    d.Run(3);
    test::AllowLog("An upload was refused as malformed");
  }

  void Refuse(bool refuse = true) {
    const std::lock_guard lock(mutex);
    refusing = refuse;
  }

  int WholeWrites() {
    const std::lock_guard lock(mutex);
    return wholeWrites;
  }

  SwitchableBackend backend;
  DamagingRelay relay{backend.Url()};
  Driver d{{.server = relay.Url()}};

 private:
  std::mutex mutex;
  bool refusing = false;
  int wholeWrites = 0;
};

TEST_F(RefusedWholeWrites, AreTriedAgainLaterWhateverIsAskedForMeanwhile) {
  Refuse();
  upload_queue::GameChanged();
  // The game goes on changing, as a player who plays on does, for a minute.
  for (int tenth = 0; tenth < 600; ++tenth) {
    upload_queue::SectionChanged(Config::KEY_D_SHIP);
    d.Run(0.1);
  }
  // Tried again after 2, 4, 8, 16 and 30 seconds.
  EXPECT_GE(WholeWrites(), 5);
  EXPECT_LE(WholeWrites(), 7) << "sent again at each change";
}

TEST_F(RefusedWholeWrites, EndTheirWaitOnceAWriteLandsForWhatIsAskedNext) {
  Refuse();
  // Refused at once and after 2, 4, 8 and 16 seconds: the next try waits 30.
  upload_queue::GameChanged();
  d.Run(32);
  Refuse(false);
  // Leaving sends the game at once, and that write lands.
  d.Away(1);
  d.Until([this] { return d.Pref("Key_UploadQueue").is_null(); }, 5);

  // What is asked for next goes as it is asked for, as after any write that lands.
  std::optional<upload_queue::Outcome> outcome;
  upload_queue::SectionChanged(Config::KEY_D_SHIP);
  upload_queue::AfterAll([&outcome](upload_queue::Outcome answer) { outcome = answer; });
  EXPECT_NO_THROW(d.Until([&outcome] { return outcome.has_value(); }, 10)) << "held until the retry of a landed write";
  EXPECT_EQ(outcome, upload_queue::Outcome::Uploaded);
}

}  // namespace
