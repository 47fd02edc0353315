/*
 * Checks the text helpers of Util, with a Bezier path at the end. The number labels depend on
 * shared state, namely the unit table, the language and the switch for scientific units, so the
 * fixture refills the table and returns to English before each test. The text checks and the path
 * need none of this and use no fixture.
 */
#include "framework/util.h"

#include "data/config.h"
#include "data/static_tables.h"
#include "data/table_files.h"
#include "framework/bezier.h"
#include "framework/l10n.h"

using Tarnwell::L10N;

namespace {

class Labels : public testing::Test {
 protected:
  void SetUp() override {
    test::FillTable(StaticTables::Current().unitDataManager,
                    "id,length_unit,length_value,sc_unit,sc_value,speed_unit,speed_value\n"
                    "1,m,1,,1,m/s,1\n2,km,1e3,K,1e3,km/s,1e3\n3,ly,1e16,M,1e6,c,3e8");
    L10N::Instance().LoadWithPath("Data/texts");
    L10N::Instance().SetLanguage(SystemLanguage::English);
  }
};

}  // namespace

TEST_F(Labels, NumbersTakeTheirUnitFromTheTable) {
  // The largest unit that fits is used: 1234 / 1e3 gives 1.23K. Beyond the last unit the number
  // grows, up to 10000.0M for 1e10; 2.5e10 would leave 25000 and takes an exponent instead.
  for (auto [money, label] : {std::pair{0.5, "0.50"},
                              {999, "999"},
                              {1234, "1.23K"},
                              {1e5, "100.0K"},
                              {2.5e6, "2.50M"},
                              {1e10, "10000.0M"},
                              {2.5e10, "2.5E4M"},
                              {-3, "-3.00"}}) {
    EXPECT_EQ(Util::FormatMoney(money), label);
  }
  EXPECT_EQ(Util::FormatDistance(2e6), "2000.0km");
  EXPECT_EQ(Util::FormatSpeed(6e8), "2.00c");
  EXPECT_EQ(Util::FormatMoney(0), "0");
  EXPECT_EQ(Util::FormatMoneySpeed(12), "12/s");
}

TEST_F(Labels, ScientificAndChineseNumbersTakeAnExponentAboveTheirThreshold) {
  // In this mode lengths and speeds keep the base unit. The threshold itself is still written out,
  // so 10000 stays plain and 10001 becomes 1.00E4.
  Config::UseScientificUnits = true;
  EXPECT_EQ(Util::FormatDistance(1e4), "10000m");
  EXPECT_EQ(Util::FormatSpeed(10001), "1.00E4m/s");

  // The switch is static, so it would otherwise stay on for the Chinese labels and later tests.
  // Chinese numbers take their exponent only above 100000.
  Config::UseScientificUnits = false;
  L10N::Instance().SetLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Util::FormatMoney(1e5), "100000");
  EXPECT_EQ(Util::FormatMoneySpeed(100001), "1.00E5/秒");
  EXPECT_EQ(Util::FormatDistance(123456), "1.23E5米");
  EXPECT_EQ(Util::FormatSpeed(5), "5米/秒");
}

TEST_F(Labels, DurationsAreRoundedBeforeTheyAreSplit) {
  // Rounding after the split would turn 59.5 into 00:60; rounding first gives 60 and so 01:00. In
  // the same way 3599.6 becomes a full hour. 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  for (auto [seconds, label] : {std::pair{-0.2, "00"},
                                {5, "05"},
                                {59.5, "01:00"},
                                {119.7, "02:00"},
                                {3599.6, "01:00:00"},
                                {3725, "01:02:05"},
                                {90061, "1d 01:01:01"}}) {
    EXPECT_EQ(Util::FormatTime(seconds), label);
  }
  EXPECT_EQ(Util::FormatLBAwardTime(119.7), "00:02:00");
  // 86399.7 rounds up to a whole day, which is where this format switches from a clock to days,
  // hours and minutes.
  EXPECT_EQ(Util::FormatLBAwardTime(86399.7), "1d 0h 0m");
}

TEST_F(Labels, PercentagesAreWholeNumbers) {
  // The ratio is rounded after multiplying by 100, so 0.005 is half a percent and goes up to 1%.
  // Ratios above one are not capped.
  for (auto [ratio, label] : {std::pair{0.0, "%"}, {0.005, "1%"}, {0.256, "26%"}, {3, "300%"}}) {
    EXPECT_EQ(Util::FormatToPercent(ratio), label);
  }
}

TEST(TextChecks, AnAddressNeedsAWordBeforeTheAtAndADottedDomain) {
  // The address may stand inside other text, such as angle brackets. The refused ones break a
  // single rule each, like a dot right before the @ or a hyphen at the end of a domain part.
  for (const char* text : {"a@b.c", " <first.last+tag@my-host.example.org> ", "@@é@b-c.d"})
    EXPECT_TRUE(Util::CheckEmailVailed(text)) << text;
  for (const char* text : {"", "@b.c", "a.@b.c", "a@b", "a@b.", "a@.c", "a@b-.c", "a@b c.d"})
    EXPECT_FALSE(Util::CheckEmailVailed(text)) << text;
}

TEST(TextChecks, CharacterCodesAreDecodedOnce) {
  // An incomplete code stays as written, and a decoded backslash does not start a new code. Two
  // surrogate halves join into one character, while a lone half becomes U+FFFD and the code after
  // it is still read.
  for (auto [text, decoded] : {std::pair{R"(x\u0041\U4e2Dy)", "xA中y"},
                               {R"(\u004)", R"(\u004)"},
                               {R"(\u00g1)", R"(\u00g1)"},
                               {R"(\u005cu0041)", R"(\u0041)"},
                               {R"(\ud83d\ude80)", "🚀"},
                               {R"(\ud83d\u0041)", "\uFFFDA"}}) {
    EXPECT_EQ(Util::Unicode2String(text), decoded);
  }
}

TEST(BezierPath, LeavesOutTheStartAndEndsAtTheEnd) {
  const auto points = Bezier::MakeBezierPoints({0, 0, 0}, {6, 0, 0}, {2, 4, 0}, {4, 4, 0}, 2);
  // The last two points steer a cubic curve. Halfway, x is (0 + 3·2 + 3·4 + 6) / 8 = 3 and y is
  // (3·4 + 3·4) / 8 = 3; the second step is the end itself.
  EXPECT_THAT(points, testing::ElementsAre(glm::vec3(3, 3, 0), glm::vec3(6, 0, 0)));
}
