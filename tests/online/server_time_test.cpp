/*
 * Checks when the player is warned about a wrong device clock, and how often the server's time is
 * asked for. A return to the game, played by Pause(false), makes the controller ask again, and the
 * device's clock is shifted before or after that call to set up each case. The dialog is built by
 * a callback that counts the warnings.
 */
#include "engine/world.h"
#include "framework/dialog.h"
#include "online/online_fixture.h"
#include "online/server_time_sync_controller.h"
#include "platform/clock.h"

namespace {

class ServerTime : public OnlineTest {
 protected:
  void AddController() {
    engine::World::SceneRoot().AddChild("clock").Add<ServerTimeSyncController>().prefabDlgDeviceTime =
        [this](engine::Node& root) {
          root.AddChild("Mask");
          root.AddChild("Content");
          shown = &root.Add<Tarnwell::Dialog>();
          ++warnings;
        };
    Settle();
  }

  /// The player closes the dialog.
  void CloseWarning() {
    // Runs after rounds without a warning too, so the reference must be empty once its dialog is
    // destroyed.
    if (shown) shown->DestroyGameObject();
    Frame();
  }

  int warnings = 0;
  engine::Ref<Tarnwell::Dialog> shown;
};

TEST_F(ServerTime, ThePlayerIsToldOfAClockThatIsMoreThanSixHoursOffEitherWay) {
  Launch();
  AddController();
  EXPECT_GT(API::ServerTime(), 0);
  for (auto [hours, told] : {std::pair{5.9, 0}, {6.5, 1}, {-5.9, 0}, {-6.5, 1}}) {
    warnings = 0;
    // The clock is wrong before the question is asked, so the answer shows the full difference:
    // 5.9 hours pass and 6.5 do not, in both directions.
    platform::clock::ShiftDevice(hours * 3600);
    engine::World::Pause(false);
    Settle();
    EXPECT_EQ(warnings, told) << hours;
    CloseWarning();
    // Puts the clock right again, so that the shifts do not add up from case to case.
    platform::clock::ShiftDevice(-hours * 3600);
  }
}

TEST_F(ServerTime, ALateAnswerIsNotHeldAgainstTheClock) {
  Launch();
  AddController();
  // The clock moved while the answer was on its way. Set forward in play, it is time away, and the return asks the
  // server again, which rightly finds it off.
  for (auto [hours, told] : {std::pair{-7, 0}, {7, 1}}) {
    warnings = 0;
    // Asks first and shifts the clock after, the reverse of the test above.
    engine::World::Pause(false);
    platform::clock::ShiftDevice(hours * 3600);
    Settle();
    EXPECT_EQ(warnings, told) << hours;
    CloseWarning();
    platform::clock::ShiftDevice(-hours * 3600);
  }
}

TEST_F(ServerTime, AFailedRequestIsRepeatedAfterFiveMinutesAndAGoodOneAfterThirty) {
  const auto play = [](int seconds) {
    // Four frames of a quarter second make one second of play.
    for (int frame = 0; frame < seconds * 4; ++frame) Frame(0.25);
    Settle();
  };
  LaunchOffline();
  AddController();
  // The controller's first request has already failed. Connecting does not repeat it; only the
  // five minutes do, so at 295 seconds there is no time yet and at 305 there is.
  Connect();
  play(295);
  EXPECT_EQ(API::ServerTime(), 0);
  play(10);
  const int64_t first = API::ServerTime();
  EXPECT_GT(first, 0);
  // The good answer came at about 300 seconds, so the next is due near 2100. At 2085 the time is
  // unchanged, and at 2110 it has moved on.
  play(1780);
  EXPECT_EQ(API::ServerTime(), first);
  play(25);
  EXPECT_GT(API::ServerTime(), first);
}

}  // namespace
