/*
 * Turns numbers into text by patterns, parses them back and fills the places of format strings. A
 * finite number that needs layout becomes a Decimal, a string of digits with a movable point, so
 * rounding and scaling work on decimal digits rather than on binary fractions. A pattern is first
 * tried as a letter with a precision and otherwise read as a Picture; Draw then rounds the number
 * and lays it out. NaN, the infinities and hexadecimal are dealt with before a Decimal is made.
 */
#include "platform/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace platform {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
// Enough digits to tell any two doubles apart, so the text parses back to the same value.
constexpr int kRoundTripDigits = 17;
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 1000;

/// A number as decimal digits: 0.`digits` times ten to the power of `point`.
class Decimal {
 public:
  // Needs a finite value. 150 is formatted as "1.50000000000000e+02", which leaves the digits "15"
  // and the point at 3. Cutting to the significant digits first also hides binary error: 1.005
  // becomes exactly "1005" and later rounds to 1.01.
  Decimal(double value, int significantDigits) : negative_(value < 0) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const size_t exponentAt = text.find('e');
    digits_ = text.substr(0, exponentAt);
    std::erase(digits_, '.');
    point_ = *ParseInt(text.substr(exponentAt + 1)) + 1;
    DropTrailingZeros();
  }

  // Removes the minus sign from the text instead of negating the value, which would overflow for
  // the smallest int64_t.
  explicit Decimal(int64_t value) : negative_(value < 0), digits_(std::to_string(value)) {
    std::erase(digits_, '-');
    point_ = static_cast<int>(digits_.size());
    DropTrailingZeros();
  }

  /// The power of ten of the first digit.
  int Exponent() const { return digits_.empty() ? 0 : point_ - 1; }
  // Zero has no digits, so a number that was rounded away loses its sign: -0.001 with F2 gives
  // "0.00".
  std::string Sign() const { return negative_ && !digits_.empty() ? "-" : ""; }

  void MovePoint(int places) { point_ += digits_.empty() ? 0 : places; }
  void RoundToDecimals(int decimals) { RoundToDigits(point_ + decimals); }

  // Half rounds up in magnitude. The count may be 0 or less when the first digit lies behind the
  // rounding place: 0.5 to no decimals has count 0 and carries into 1, while 0.001 to one decimal
  // has count -1 and becomes zero.
  void RoundToDigits(int count) {
    if (count >= std::ssize(digits_)) return;
    const bool up = count >= 0 && digits_[count] >= '5';
    digits_.resize(std::max(count, 0));
    if (up) Increment();
    DropTrailingZeros();
  }

  // Walks from the highest place down to the units. With the point at 1 and two digits wanted, 7
  // starts one place before its first digit and gives "07". A comma follows places 4, 7 and so on,
  // as in "1,234".
  std::string Whole(int minDigits, bool grouped) const {
    std::string text;
    for (int place = std::max(point_, minDigits); place > 0; --place) {
      text += DigitAt(point_ - place);
      if (grouped && place > 1 && place % 3 == 1) text += ',';
    }
    return text;
  }

  /// With its point, or empty when there is nothing to show.
  std::string Fraction(int minDigits) const {
    std::string text;
    // Starts at the point, which is negative for small numbers: 0.05 has the digit "5" and the
    // point at -1, so a zero is written first. Digits that are left are all written, so rounding
    // must come before.
    for (int i = point_; i < std::max<int>(digits_.size(), point_ + minDigits); ++i) text += DigitAt(i);
    return text.empty() ? text : "." + text;
  }

 private:
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits_) ? digits_[index] : '0'; }

  // Trailing nines would turn into zeros, which are not stored, so they are dropped. When nothing
  // is left, as for 9.99 rounded to 10, a single 1 moves one place up.
  void Increment() {
    while (digits_.ends_with('9')) digits_.pop_back();
    if (digits_.empty()) {
      digits_ = "1";
      ++point_;
    } else {
      ++digits_.back();
    }
  }

  // Keeps the rule that digits never end in zero and that zero itself is the empty string with its
  // point at 0.
  void DropTrailingZeros() {
    digits_.erase(digits_.find_last_not_of('0') + 1);
    if (digits_.empty()) point_ = 0;
  }

  bool negative_;
  std::string digits_;
  int point_ = 0;
};

/// How a number is laid out.
struct Picture {
  struct Exponent {
    char letter = 'E';
    bool plusSign = true;
    int minDigits = 2;
  };

  std::string prefix;
  int minWhole = 1;
  bool grouped = false;
  int minDecimals = 0;
  int maxDecimals = 0;
  std::optional<Exponent> exponent;
  std::string suffix;
};

std::string Draw(Decimal number, const Picture& picture) {
  // Scales before rounding, so 0.256 with "0%" becomes 25.6 and then "26%".
  if ((picture.prefix + picture.suffix).find('%') != std::string::npos) number.MovePoint(2);
  std::string exponentText;
  if (picture.exponent) {
    const int wholeDigits = std::max(picture.minWhole, 1);
    // Rounds before the power is taken, because a carry can change it: 9.996 with "0.00E+0"
    // becomes 10 and is written "1.00E+1", not "10.00E+0".
    number.RoundToDigits(wholeDigits + picture.maxDecimals);
    const int power = number.Exponent() - (wholeDigits - 1);
    number.MovePoint(-power);
    const auto [letter, plusSign, minDigits] = *picture.exponent;
    exponentText = fmt::format("{}{}{:0{}}", letter, power < 0 ? "-" : plusSign ? "+" : "", std::abs(power), minDigits);
  }
  number.RoundToDecimals(picture.maxDecimals);
  return number.Sign() + picture.prefix + number.Whole(picture.minWhole, picture.grouped) +
         number.Fraction(picture.minDecimals) + exponentText + picture.suffix;
}

/// Removes the leading characters that are in `set` and returns them.
std::string_view TakeAny(std::string_view& text, std::string_view set) {
  const std::string_view taken = text.substr(0, text.find_first_not_of(set));
  text.remove_prefix(taken.size());
  return taken;
}

Picture ParsePicture(std::string_view pattern) {
  Picture picture;
  picture.prefix = pattern.substr(0, pattern.find_first_of("0#."));
  pattern.remove_prefix(picture.prefix.size());

  std::string whole(TakeAny(pattern, "0#,"));
  picture.grouped = std::erase(whole, ',') > 0;
  // Counts the places from the first 0 to the end: 1 for "#,##0", and none for "#", so 0.5 with
  // "#.#" gives ".5".
  picture.minWhole = static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size()));
  if (!TakeAny(pattern, ".").empty()) {
    const std::string_view decimals = TakeAny(pattern, "0#");
    // In "0.0#" the last 0 is the first decimal, so one decimal is always shown and the second
    // only when it is not zero.
    picture.minDecimals = static_cast<int>(decimals.find_last_of('0') + 1);
    picture.maxDecimals = static_cast<int>(decimals.size());
  }

  // Works on a copy, so that an E without zeros after it stays in the pattern and ends up in the
  // suffix as plain text.
  std::string_view rest = pattern;
  const std::string_view letter = TakeAny(rest, "Ee"), sign = TakeAny(rest, "+-"), zeros = TakeAny(rest, "0");
  if (letter.size() == 1 && !zeros.empty()) {
    picture.exponent = {letter.front(), sign == "+", static_cast<int>(zeros.size())};
    pattern = rest;
  }
  picture.suffix = pattern;
  return picture;
}

std::string General(Decimal number, int digits, char letter = 'E') {
  number.RoundToDigits(digits);
  // The first digit may be as far down as the fifth decimal, so digits + 5 decimals never round a
  // second time. 0.000015 is written out, while 0.0000015 becomes "1.5E-06".
  if (number.Exponent() >= -5 && number.Exponent() < digits) return Draw(number, {.maxDecimals = digits + 5});
  return Draw(number, {.maxDecimals = digits - 1, .exponent = Picture::Exponent{letter}});
}

/// A pattern such as "F2".
struct LetterPattern {
  char letter;
  bool lowerCase;
  std::optional<int> precision;
};

// An empty result means that the pattern is to be read as a picture. That includes a known letter
// followed by something other than a precision from 0 to 99.
std::optional<LetterPattern> ParseLetterPattern(std::string_view pattern) {
  if (pattern.empty()) return LetterPattern{'G'};
  const auto letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern.front())));
  if (std::string_view("DEFGNPRX").find(letter) == std::string_view::npos) return std::nullopt;
  const auto precision = ParseInt(pattern.substr(1));
  if (pattern.size() > 1 && (!precision || *precision < 0 || *precision > kMaxPrecision)) return std::nullopt;
  return LetterPattern{letter, letter != pattern.front(), precision};
}

std::string PatternText(const Decimal& number, std::string_view pattern, int generalDigits) {
  const auto standard = ParseLetterPattern(pattern);
  if (!standard) return Draw(number, ParsePicture(pattern));

  const auto [letter, lowerCase, precision] = *standard;
  const char exponentLetter = lowerCase ? 'e' : 'E';
  const int decimals = precision.value_or(letter == 'E' ? 6 : 2);
  Picture fixed{.minDecimals = decimals, .maxDecimals = decimals};
  switch (letter) {
    case 'D':
      return Draw(number, {.minWhole = std::max(precision.value_or(1), 1)});
    case 'E':
      fixed.exponent = {exponentLetter, true, 3};
      return Draw(number, fixed);
    case 'P':
      // The percent sign in the suffix is what makes Draw multiply by 100: P1 turns 0.256 into
      // "25.6 %".
      fixed.suffix = " %";
      [[fallthrough]];
    case 'N':
      fixed.grouped = true;
      [[fallthrough]];
    case 'F':
      return Draw(number, fixed);
    default:
      // G and R end here; X has been handled by the callers. A precision of 0 counts as none.
      return General(number, precision.value_or(0) > 0 ? *precision : generalDigits, exponentLetter);
  }
}

std::string WholeText(int64_t value, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(value);
  if (const auto standard = ParseLetterPattern(pattern); standard && standard->letter == 'X') {
    // The cast shows negative numbers in two's complement, so -1 gives sixteen F's.
    const std::string text = fmt::format("{:0{}X}", static_cast<uint64_t>(value), standard->precision.value_or(1));
    return standard->lowerCase ? ToLower(text) : text;
  }
  // 19 digits hold every int64_t, so the general form neither rounds one nor gives it an exponent.
  return PatternText(Decimal(value), pattern, std::numeric_limits<int64_t>::digits10 + 1);
}

std::string RealText(double value, std::string_view pattern, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (const auto standard = ParseLetterPattern(pattern)) {
    if (standard->letter == 'X') return WholeText(ToInt64(value), pattern);
    // R keeps the short text when it parses back to the same value, as 0.1 does; a third does not
    // and gets 17 digits. G asks for them only when its precision exceeds the usual digits.
    const bool needsAllDigits = standard->letter == 'R' ? ParseDouble(NumberText(value)) != value
                                                        : standard->letter == 'G' && standard->precision > digits;
    if (needsAllDigits) digits = kRoundTripDigits;
  }
  return PatternText(Decimal(value, digits), pattern, digits);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  TakeAny(text, kSpace);
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  // from_chars takes a minus but no plus. The plus in "+-5" is left in place so that the text is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Requires the whole text to be used, so "12abc" fails, and so does "2.5" as an int. from_chars
  // accepts "inf" and "nan", hence the last test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

template <class Whole>
Whole Saturate(double value) {
  using Limits = std::numeric_limits<Whole>;
  if (std::isnan(value)) return 0;
  // The largest int64_t rounds up to 2^63 as a double, which no longer fits. With > that value
  // would reach the cast, whose result is then undefined.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Whole>(value);
}

/// The text for "index,width:pattern", or nothing when that is malformed.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
  const size_t colon = place.find(':');
  // The comma is looked for only before the colon, so a pattern such as "#,##0" can contain one.
  const std::string_view head = place.substr(0, colon);
  const size_t comma = head.find(',');
  const auto index = ParseInt(head.substr(0, comma));
  const auto width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

  const std::string text = arguments[*index].Text(colon == std::string_view::npos ? "" : place.substr(colon + 1));
  if (*width == 0) return text;
  // A negative width puts the padding after the text. Text longer than the width is not cut.
  const std::string padding(std::max(std::abs(*width) - static_cast<int>(CharacterCount(text)), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string NumberText(double value) { return RealText(value, {}, kDoubleDigits); }
// The float is widened to a double, but 7 digits hide the difference: 0.1f gives "0.1", not
// "0.100000001490116".
std::string FloatText(float value) { return RealText(value, {}, kFloatDigits); }
std::string NumberText(double value, std::string_view pattern) { return RealText(value, pattern, kDoubleDigits); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int ToInt(double value) { return Saturate<int>(value); }
int64_t ToInt64(double value) { return Saturate<int64_t>(value); }

std::string FormatArgument::Text(std::string_view pattern) const {
  if (const auto* whole = std::get_if<int64_t>(&value_)) return WholeText(*whole, pattern);
  if (const auto* single = std::get_if<float>(&value_)) return RealText(*single, pattern, kFloatDigits);
  if (const auto* real = std::get_if<double>(&value_)) return RealText(*real, pattern, kDoubleDigits);
  // Text is the only kind left, and booleans were stored as text too.
  return std::get<std::string>(value_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    // "{{0}}" is tried as a place as well, but its index reads "{0", which is no number, so it
    // falls through to the brace rule and gives "{0}".
    const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const auto filled =
        close == std::string_view::npos ? std::nullopt : FillPlace(pattern.substr(1, close - 1), arguments);
    if (filled) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      // Moves past just one character of a place that failed, so the rest is copied as it stands
      // and a valid place further on is still filled. Inserted text is not scanned again.
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace platform
