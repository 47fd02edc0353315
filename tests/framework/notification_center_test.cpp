/*
 * Posts named events and checks which listeners hear them, first on NotificationCenter itself and
 * then through components that subscribe for as long as they live or are shown. The last test
 * covers which component a scene singleton returns.
 */
#include "framework/notification_center.h"

#include "engine/frames.h"
#include "framework/behaviour.h"

namespace {

TEST(NotificationCenter, APostReachesThoseSubscribedWhenItBegan) {
  std::string calls;
  // Only the addresses matter: they identify the owner when a listener is removed.
  const int first = 0, second = 0;
  NotificationCenter::AddEventListener("Ping", &first, [&] {
    calls += "a";
    NotificationCenter::RemoveEventListener("Ping", &first);
    // One call removes one listener, the owner's earliest. The first post still reaches everyone
    // it began with and gives "ab1"; the second finds the number listener and the new one, giving
    // "2d".
    NotificationCenter::RemoveEventListener("Ping", &second);
    NotificationCenter::AddEventListener("Ping", &first, [&] { calls += "d"; });
  });
  NotificationCenter::AddEventListener("Ping", &second, [&] { calls += "b"; });
  NotificationCenter::AddEventListener("Ping", &second, [&](int value) { calls += std::to_string(value); });
  NotificationCenter::AddEventListener("ping", &second, [&] { calls += "x"; });

  NotificationCenter::PostEvent("Ping", 1);
  NotificationCenter::PostEvent("Ping", 2);
  EXPECT_EQ(calls, "ab12d");
  EXPECT_THROW(NotificationCenter::PostEvent("Ping", std::string("not a number")), std::logic_error);
}

struct Counter : Tarnwell::SceneSingleton<Counter> {
  void OnInit() override {
    ListenWhileAlive("Ping", [this] { ++whileAlive; });
    ListenWhileShown("Ping", [this] { ++whileShown; });
  }

  int whileAlive = 0;
  int whileShown = 0;
};

TEST_F(WorldTest, AComponentStopsHearingWhenHiddenOrDestroyed) {
  Counter& counter = NewNode().Add<Counter>();
  NotificationCenter::PostEvent("Ping");
  counter.node().SetActive(false);
  NotificationCenter::PostEvent("Ping");
  counter.DestroyGameObject();
  NotificationCenter::PostEvent("Ping");
  // Hiding ended only the shown subscription, and destroying ended the other at once. The counter
  // can still be read because no frame has run since.
  EXPECT_EQ(counter.whileAlive, 2);
  EXPECT_EQ(counter.whileShown, 1);
  Frame();
  NotificationCenter::PostEvent("Ping");
}

TEST_F(WorldTest, ASingletonIsTheFirstActiveOneForAsLongAsItLives) {
  NewNode().SetActive(false).Add<Counter>();
  EXPECT_EQ(Counter::instance(), nullptr);
  Counter& first = NewNode().Add<Counter>();
  Counter& second = NewNode().Add<Counter>();
  EXPECT_EQ(Counter::instance(), &first);
  first.DestroyGameObject();
  EXPECT_EQ(Counter::instance(), &second);
}

}  // namespace
