/*
 * Checks calendar arithmetic, the stored and printed forms of a date, and the clocks, with nearly
 * everything measured from the same Monday noon in UTC. The clock tests switch to virtual time,
 * which moves on only as they tell it to, apart from single ticks.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/clock.h"
#include "platform/date_time.h"
#include "support/test_support.h"

namespace platform {
namespace {

const DateTime kNoon(2030, 1, 7, 12, 0, 0, DateTime::Kind::Utc);

TEST(DateTime, KnowsTheCalendarAndTheStoredForms) {
  EXPECT_EQ(kNoon.ToUnixMilliseconds(), 1'894'017'600'000);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1'894'017'600'250).ToIso(), "2030-01-07T12:00:00.250Z");
  EXPECT_EQ(kNoon.DayOfWeek(), 1);
  // 2028 is a leap year, so the two days pass over 29 February.
  EXPECT_EQ(DateTime(2028, 2, 28).AddDays(2).ToString("yy/M/d"), "28/3/1");
  // The kind is kept above the ticks: bit 62 marks UTC.
  EXPECT_EQ(kNoon.ToBinary(), kNoon.Ticks() + (int64_t{1} << 62));
  EXPECT_EQ(DateTime::FromBinary(kNoon.ToBinary()).GetKind(), DateTime::Kind::Utc);
}

TEST(DateTime, LocalTimeFollowsSummerTimeAndIsStoredAsUtc) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  EXPECT_EQ(kNoon.ToLocalTime().Hour(), 13);
  // Summer time begins at 01:00 UTC on 31 March, so the last two moments lie on either side of it,
  // at 01:30 and 03:30 local time.
  for (const DateTime utc : {kNoon, DateTime(2030, 3, 31, 0, 30), DateTime(2030, 3, 31, 1, 30)}) {
    const int64_t binary = utc.ToLocalTime().ToBinary();
    EXPECT_EQ(binary, std::numeric_limits<int64_t>::min() + utc.Ticks());
    EXPECT_EQ(DateTime::FromBinary(binary), utc.ToLocalTime());
  }
}

TEST(DateTime, AbsurdValuesSaturate) {
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(kNoon.AddSeconds(1e300), DateTime::MaxValue());
  // The least value cannot be negated in 64 bits, so the subtraction must not be done as adding
  // its opposite.
  EXPECT_EQ(kNoon - TimeSpan(kLeast), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixMilliseconds(kLeast), DateTime::MinValue());
  EXPECT_EQ(DateTime::FromBinary(-1).ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, ParsesOnlyMomentsThatExist) {
  // 07:30 at an offset of -04:30 is noon in UTC.
  for (const char* text : {"2030-01-07T12:00:00Z", "2030/1/7 12:00", " 2030-01-07T07:30:00.000000000-04:30 "}) {
    EXPECT_EQ(DateTime::Parse(text), kNoon) << text;
  }
  for (const char* bad : {"", "2030-02-30", "2030-01-07 24:00", "0000-01-01", "2030-01-07x", "2030-01-07 1:2:3."}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  EXPECT_EQ(DateTime::ParseExact("20300107120000", "yyyyMMddHHmmss"), kNoon);
}

TEST(Clock, AbsencesAndADeviceShiftMoveOnlyTheirOwnClocks) {
  clock::UseVirtual(kNoon);
  clock::Advance(2);
  clock::AdvanceWallClock(60);
  EXPECT_EQ(clock::UtcNow(), kNoon.AddSeconds(62));
  clock::ShiftDevice(-3600);
  // Only Advance counts here: the 60 seconds of absence and the shift leave it at 2.
  EXPECT_EQ(clock::RealSeconds(), 2);
  EXPECT_EQ(clock::UtcNow(), kNoon.AddSeconds(62 - 3600));
  EXPECT_EQ(clock::WorldUtcNow(), kNoon.AddSeconds(62));
}

TEST(Clock, AStandingClockNeverReadsTheSameTwice) {
  clock::UseVirtual(kNoon);
  for (int i = 0; i < 6; ++i) {
    // 1e-7 seconds is one tick. The reads so far have already run past it, so the clock goes on
    // from 3 without a jump.
    if (i == 3) clock::Advance(1e-7);
    EXPECT_EQ(clock::UtcNow().Ticks(), kNoon.Ticks() + i);
  }
}

}  // namespace
}  // namespace platform
