#include <algorithm>

#include "driver/driver.h"
#include "framework/l10n.h"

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

}  // namespace
