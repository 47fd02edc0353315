#include <algorithm>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/driver_process.h"
#include "framework/l10n.h"
#include "platform/date_time.h"
#include "support/test_support.h"

namespace {

constexpr double kHour = 3600;

int ClockAlerts(Driver& d) {
  const auto texts = d.Screen().texts;
  return static_cast<int>(std::ranges::count(texts, Tarnwell::L10N::T("TEXT_DEVICE_TIME_TITLE")));
}

void ComeBackAfter(Driver& d, double seconds) {
  d.Away(seconds);
  d.Run(2);
}

TEST(WrongClock, ShowsOneAlertHoweverOftenThePlayerComesBack) {
  Driver d;
  d.EnterGame(Driver::Fixture("middle"));
  d.Run(2);
  d.ShiftClock(-7 * kHour);
  for (int absence = 0; absence < 3; ++absence) ComeBackAfter(d, 60);
  EXPECT_EQ(ClockAlerts(d), 1);

  // Once the player has closed it, the next absence tells them again.
  d.Tap("Dialog/ButtonConfirm");
  d.Run(1);
  EXPECT_EQ(ClockAlerts(d), 0);
  ComeBackAfter(d, 60);
  EXPECT_EQ(ClockAlerts(d), 1);
}

/// The program started on the saved game, at `now`, and played for a few seconds. Gives the Coins and the planet ahead.
std::pair<double, int> PlayOnFrom(const std::filesystem::path& savedGame, const DateTime& now) {
  const std::filesystem::path folder = test::TempFolder() / ("from " + now.ToIso());
  std::filesystem::copy(savedGame, folder, std::filesystem::copy_options::recursive);
  DriverProcess game(folder, {"--server", "none", "--now", now.ToIso()});
  game.Do("until PlayScene");
  game.Do("run 3");
  const Json state = game.State();
  game.Quit();
  return {std::stod(state["player"]["coin"].get<std::string>()), state["ship"]["targetID"]};
}

TEST(ClockBehindTheSave, GivesNoShopSkillAgainNorAnythingElse) {
  const DateTime start = DateTime::Parse("2030-01-07T12:00:00Z").value();
  const std::filesystem::path saved = test::TempFolder() / "saved";
  {
    DriverProcess game(saved, {"--server", "none", "--now", start.ToIso()});
    game.Do("pref Key_HaveAcceptPrivacy true");
    game.Do("pref Key_GameData " + Json(Driver::Fixture("late").dump()).dump());
    game.Do("until PlayScene");
    game.Do("run 10");
    game.Quit();
  }
  // Saved ten seconds after the start: a start then is no absence, and the others come before the save's moment.
  const auto [coins, planet] = PlayOnFrom(saved, start.AddSeconds(10));
  for (const double behind : {3.0, 60.0}) {
    SCOPED_TRACE(behind);
    const auto [coinsBehind, planetBehind] = PlayOnFrom(saved, start.AddSeconds(10 - behind));
    EXPECT_NEAR(coinsBehind, coins, coins * 0.01);
    EXPECT_EQ(planetBehind, planet);
  }
}

}  // namespace
