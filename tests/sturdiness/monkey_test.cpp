#include "sturdiness/monkey.h"

#include <fmt/format.h>

#include "driver/clan_mates.h"
#include "platform/backend_client.h"
#include "sturdiness/soundness.h"
#include "sturdiness/switchable_backend.h"
#include "support/test_support.h"

namespace {

constexpr int kActionsBetweenChecks = 250;
/// Of this many stretches between two checks, one is played without the backend.
constexpr int kStretchesPerOutage = 8;

void SetReachable(SwitchableBackend& backend, bool reachable) {
  if (backend.IsOn() == reachable) return;
  reachable ? backend.SwitchOn() : backend.SwitchOff();
  // The client notices in real time, and the game must not run on meanwhile if a seed is to repeat.
  test::PollUntil([&] { return platform::Backend().Connected() == reachable; });
}

std::string Describe(const ScreenSurvey& screen) {
  return fmt::format("scene {}, dialogs [{}], controls [{}], texts [{}]", screen.scene, fmt::join(screen.dialogs, ", "),
                     fmt::join(screen.controls, ", "), fmt::join(screen.texts, " | "));
}

class MonkeyPlay : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyPlay, BreaksNothingAndIsNeverTrapped) {
  SwitchableBackend backend;
  Driver d({.server = backend.Url(), .seed = RunSeed()});
  Json game = Driver::Fixture(GetParam());
  // Every other seed can afford whatever costs Gems.
  if (RunSeed() % 2 == 0) game["player"]["rmb"] = "1000000";
  d.EnterGame(game);
  ClanMate("Vega").Found("Pathfinders");

  Monkey monkey(d, GetParam().size());
  for (Rounds actions(1000); actions.Next();) {
    SCOPED_TRACE(fmt::format("action {}", actions.Number()));
    monkey.Act();
    ASSERT_TRUE(BalancesAreSound());
    if (actions.Number() % kActionsBetweenChecks != 0) continue;

    ASSERT_TRUE(NumbersAreFinite(d.State()));
    ASSERT_TRUE(monkey.FindWayBack()) << "There is no way out of " << Describe(d.Screen());
    SetReachable(backend, actions.Number() / kActionsBetweenChecks % kStretchesPerOutage != 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, MonkeyPlay, testing::Values("early", "middle", "late"),
                         [](const auto& info) { return info.param; });

}  // namespace
