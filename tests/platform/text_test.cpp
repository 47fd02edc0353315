/*
 * Pins down how numbers, text and JSON are written and read, mostly as tables of input and exact
 * result. Bad input never throws here: formatting leaves it as written, parsing gives nothing, and
 * JSON getters give the fallback. Numbers too large for their type stop at its limit.
 */
#include "platform/text.h"

#include <cmath>
#include <limits>

#include "platform/json.h"
#include "platform/number_text.h"
#include "support/test_support.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(NumberText, TheGeneralFormHasFifteenDigitsAndAnExponentAtTheExtremes) {
  // At most fifteen digits are kept, so 0.1 + 0.2, really 0.30000000000000004, gives 0.3. The
  // exponent starts where a whole number would need sixteen digits: 1e15 has one, 1e15 - 1 does
  // not. For small numbers the change lies between 1e-5 and 1e-6.
  const std::pair<double, const char*> cases[] = {{0, "0"},
                                                  {-0.0, "0"},
                                                  {1200, "1200"},
                                                  {0.1 + 0.2, "0.3"},
                                                  {-2.5, "-2.5"},
                                                  {1e15, "1E+15"},
                                                  {1.5e20, "1.5E+20"},
                                                  {1e15 - 1, "999999999999999"},
                                                  {1e-5, "0.00001"},
                                                  {1e-6, "1E-06"},
                                                  {1e300, "1E+300"},
                                                  {2.0 / 3, "0.666666666666667"},
                                                  {NAN, "NaN"},
                                                  {-INFINITY, "-Infinity"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
  // Widened to double, 0.1f is about 0.10000000149, which the fifteen digits above would show.
  // Floats need a shorter form.
  EXPECT_EQ(FloatText(0.1f), "0.1");
}

TEST(NumberText, PatternsRoundTheDecimalFormHalfAwayFromZero) {
  // Rounding works on the decimal digits, not on the binary value: 1.005 is stored slightly below
  // 1.005 and still gives 1.01. A result of zero loses its minus sign, as -0.004 shows. Rounding
  // can also carry into the exponent: 99999 would become 10.0E4 and is written 1.00E5.
  const std::tuple<double, const char*, const char*> cases[] = {{1.005, "0.00", "1.01"},
                                                                {-2.5, "0", "-3"},
                                                                {999.996, "0.00", "1000.00"},
                                                                {-0.004, "0.00", "0.00"},
                                                                {0.005, "0.00", "0.01"},
                                                                {1.5, "0.##", "1.5"},
                                                                {2, "0.##", "2"},
                                                                {0.4, "#", ""},
                                                                {0.5, "#.#", ".5"},
                                                                {7, "00", "07"},
                                                                {0.256, "0%", "26%"},
                                                                {1234567.8, "#,##0", "1,234,568"},
                                                                {12345, "0.00E+0", "1.23E+4"},
                                                                {99999, "0.00E0", "1.00E5"},
                                                                {0.00123, "0.0e-00", "1.2e-03"},
                                                                {1234.5, "N0", "1,235"},
                                                                {1.25, "f1", "1.3"},
                                                                {7, "D3", "007"},
                                                                {1234.5, "E2", "1.23E+003"},
                                                                {1234.5, "G2", "1.2E+03"},
                                                                {0.1 + 0.2, "R", "0.30000000000000004"},
                                                                {1e21, "0", "1000000000000000000000"}};
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(NumberText(value, pattern), text) << pattern;
}

TEST(NumberText, FormatFillsPlacesAndLeavesBadOnesAsWritten) {
  // 2.25 is rounded to 2.3 by its pattern, and D2 pads 3 to 03. Places may come in any order and
  // repeat.
  EXPECT_EQ(Format("{1} of {0:0.0}, {1:D2}", 2.25, 3), "3 of 2.3, 03");
  // The width counts characters, not bytes: the star takes three bytes but gets two spaces to
  // reach 3. A negative width pads on the right, and doubled braces stand for one.
  EXPECT_EQ(Format("[{0,3}|{0,-3}] {{{0}}}", "星"), "[  星|星  ] {星}");
  // This number has no positive counterpart in 64 bits, so printing it by negating it first would
  // overflow.
  EXPECT_EQ(Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  // Text that was filled in is not searched for places again.
  EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
  // There is one argument, so {1} has nothing to show. The huge width is refused too, rather than
  // padded.
  for (const char* bad : {"{1}", "{x}", "{0", "}", "{}", "{-1}", "{0,99999999}"}) EXPECT_EQ(Format(bad, 1), bad);
}

TEST(NumberText, ParsingTakesOnlyWholeFiniteNumbersAndConversionSaturates) {
  EXPECT_EQ(ParseInt(" +12\r"), 12);
  EXPECT_EQ(ParseDouble("-1.5E+20"), -1.5e20);
  // The last one is one more than the largest int.
  for (const char* bad : {"", " ", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
  EXPECT_EQ(ToInt(-2.9), -2);
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(ToInt(-1e30), std::numeric_limits<int>::min());
  // 2^63 is one more than the largest int64_t, and a plain cast of it would be undefined.
  EXPECT_EQ(ToInt64(std::pow(2, 63)), std::numeric_limits<int64_t>::max());
}

TEST(Text, CountsAndCutsByCharacterEvenWhenBytesAreInvalid) {
  // One, three and four bytes, but three characters.
  EXPECT_EQ(CharacterCount("a星🚀"), 3);
  EXPECT_EQ(FirstCharacters("a星🚀", 2), "a星");
  // Each byte that cannot be decoded becomes one replacement character: the FF, then both bytes of
  // a three-byte character cut short.
  EXPECT_EQ(DecodeUtf8("a\xFF\xE6\x98"), U"a\uFFFD\uFFFD\uFFFD");
  // The wide ideographic space is trimmed as well, while the space between the letters stays.
  EXPECT_EQ(Trim("\u3000 a b\t\n"), "a b");
  EXPECT_EQ(Trim("  "), "");
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
}

TEST(Text, PercentEncodingLeavesNothingThatCouldSplitALink) {
  EXPECT_EQ(PercentEncode("a b&c=+星"), "a%20b%26c%3D%2B%E6%98%9F");
  // A plus sign becomes a space. %zz and the cut-off %4 are not valid escapes and stay as they
  // are.
  EXPECT_EQ(PercentDecode("a+b%26%e6%98%9F%zz%4"), "a b&星%zz%4");
}

TEST(Json, AValueOfTheWrongKindGivesTheFallbackAndAHugeOneIsClamped) {
  // Numbers and booleans may be stored as strings. The value of "max" is the largest unsigned
  // 64-bit number, beyond what int64_t holds.
  const Json save = *json::Parse(R"({"ticks": "639900000000000001", "huge": 1e40, "text": "1.5E+20", "nan": "NaN",
                                     "list": [1], "none": null, "yes": "True", "max": 18446744073709551615})");
  EXPECT_EQ(json::GetInt64(save, "ticks"), 639900000000000001);
  EXPECT_EQ(json::GetInt(save, "huge"), std::numeric_limits<int>::max());
  EXPECT_EQ(json::GetInt64(save, "max"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(json::GetDouble(save, "text"), 1.5e20);
  EXPECT_TRUE(json::GetBool(save, "yes"));
  EXPECT_TRUE(json::Has(save, "none"));
  // "none" is present, as Has confirms, but null counts as a wrong kind, so it gets the fallback
  // just like "absent".
  for (const char* key : {"nan", "list", "none", "absent"}) {
    EXPECT_EQ(json::GetDouble(save, key, 7), 7) << key;
    EXPECT_EQ(json::GetInt(save, key, 7), 7) << key;
    EXPECT_EQ(json::GetObject(save, key), Json::object()) << key;
  }
  // Looking up a key in a list is no error either.
  EXPECT_EQ(json::GetString(save["list"], "key", "fallback"), "fallback");
}

TEST(Json, ParsingIsBoundedAndPrintingSurvivesInvalidText) {
  // Nesting this deep could exhaust the stack of a recursive parser.
  EXPECT_FALSE(json::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
  // Brackets inside a string are not nesting, and the escaped quote before them does not end the
  // string.
  EXPECT_TRUE(json::Parse("\"\\\"" + std::string(100, '[') + "\""));
  // The text has six bytes, one more than allowed.
  EXPECT_FALSE(json::Parse("[1, 2]", 5));
  EXPECT_FALSE(json::Parse("{\"cut\": "));
  // Keys keep the order they were given in, and the invalid byte is replaced instead of making the
  // printing fail.
  EXPECT_EQ(json::Print({{"z", "a\xFF"}, {"a", 1}}), "{\"z\":\"a\uFFFD\",\"a\":1}");
}

}  // namespace
}  // namespace platform
