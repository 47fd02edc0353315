/*
 * Turns amounts, distances, speeds and durations into label text, converts times to and from Unix
 * time, and scans text for e-mail addresses and escaped characters. The number formatters share
 * one choice: UsesExponents picks between WithExponent, which prints the raw value, and WithUnit,
 * which scales it by a row of the units table. Durations are split by Duration before a pattern is
 * filled.
 */
#include "framework/util.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "data/config.h"
#include "data/static_tables.h"
#include "framework/l10n.h"
#include "platform/clock.h"
#include "platform/number_text.h"
#include "platform/text.h"

using platform::NumberText;
using Tarnwell::L10N;

namespace {

constexpr double kLargestPlainAmount = 1e5;
constexpr double kLargestPlainMeasure = 1e4;
constexpr int kBaseUnitId = 1;

bool Chinese() { return L10N::Instance().CurLanguageIsChinese(); }

bool UsesExponents() { return Chinese() || Config::UseScientificUnits; }

std::string WithExponent(double value, double largestPlain) {
  return NumberText(value, value > largestPlain ? "0.00E0" : "0");
}

// GetUnit must find a row, since its result is dereferenced at once. The two member pointers
// choose which divisor and suffix of the row apply, so one body serves money, length and speed.
std::string WithUnit(double value, SDUnit::Type type, double SDUnit::*divisor, std::string SDUnit::*text) {
  const SDUnit& unit = *StaticTables::Current().unitDataManager.GetUnit(type, value);
  const double scaled = value / unit.*divisor;
  // The later tests override the earlier ones, so their order matters. With a divisor of 1000,
  // 1234 becomes 1.234 and prints as 1.23, while 123456 becomes 123.456 and prints with one
  // decimal. A scaled value above 10000 takes the exponent even in the base unit.
  std::string_view pattern = scaled >= 100 ? "0.0" : "0.00";
  if (unit.id == kBaseUnitId || value == 0) pattern = "0";
  if (scaled > kLargestPlainMeasure) pattern = "0.0E0";
  return NumberText(scaled, pattern) + unit.*text;
}

/// A duration split as a clock shows it. It is rounded first, so that no part can print as 60.
struct Duration {
  explicit Duration(double totalSeconds) {
    const double total = std::round(totalSeconds);
    // Each part but the days wraps at the next larger one: 93784 seconds give 4 seconds, 3
    // minutes, 2 hours and 1 day.
    seconds = std::fmod(total, 60);
    minutes = std::fmod(std::trunc(total / 60), 60);
    hours = std::fmod(std::trunc(total / 3600), 24);
    days = std::floor(total / 86400);
  }

  // Patterns, the localised ones included, address the parts by position: 0 seconds, 1 minutes, 2
  // hours, 3 days.
  std::string Fill(std::string_view pattern) const { return platform::Format(pattern, seconds, minutes, hours, days); }

  double seconds, minutes, hours, days;
};

/// Every byte of a character beyond ASCII counts as a letter.
bool IsWordByte(std::string_view text, std::size_t at) {
  if (at >= text.size()) return false;
  const auto byte = static_cast<unsigned char>(text[at]);
  return byte >= 0x80 || byte == '_' || std::isalnum(byte);
}

/// Whether the text starts with words joined by hyphens or dots, among them at least one dot.
bool StartsWithDomain(std::string_view text) {
  if (!IsWordByte(text, 0)) return false;
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (IsWordByte(text, at)) continue;
    // Looking one past the end is allowed, as IsWordByte answers false there; so "host." and
    // "a..b" both fail.
    if (!IsWordByte(text, at + 1)) return false;
    if (text[at] != '-') return text[at] == '.';
  }
  return false;
}

/// Takes one escaped UTF-16 unit from the front of `text`.
std::optional<char32_t> TakeEscape(std::string_view& text) {
  constexpr std::size_t kLength = 6;
  if (text.size() < kLength || !(text.starts_with("\\u") || text.starts_with("\\U"))) return std::nullopt;
  std::uint16_t unit = 0;
  const char* end = text.data() + kLength;
  // All four digits must be consumed. A stop at an earlier byte leaves `text` untouched, so the
  // caller can copy it literally.
  if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
  text.remove_prefix(kLength);
  return unit;
}

/// Takes one escaped character from the front of `text`. Emoji and the like are escaped as two halves.
std::optional<char32_t> TakeEscapedCharacter(std::string_view& text) {
  constexpr char32_t kFirstHalves = 0xD800, kSecondHalves = 0xDC00, kHalvesEnd = 0xE000;
  const std::optional<char32_t> first = TakeEscape(text);
  if (!first || *first < kFirstHalves || *first >= kHalvesEnd) return first;

  std::string_view rest = text;
  const char32_t second = TakeEscape(rest).value_or(0);
  // A half without its partner becomes the replacement character, and only that half is consumed,
  // so an escape after it is still decoded in its own right.
  if (*first >= kSecondHalves || second < kSecondHalves || second >= kHalvesEnd) return U'\uFFFD';
  text = rest;
  // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is 0x1F600.
  return 0x10000 + ((*first - kFirstHalves) << 10) + (second - kSecondHalves);
}

}  // namespace

std::string Util::FormatMoney(double money) {
  if (UsesExponents()) return WithExponent(money, kLargestPlainAmount);
  return WithUnit(money, SDUnit::Type::Currency, &SDUnit::currencyValue, &SDUnit::currencyUnit);
}

std::string Util::FormatMoneySpeed(double money) { return FormatMoney(money) + (Chinese() ? "/秒" : "/s"); }

std::string Util::FormatDistance(double distance) {
  if (UsesExponents()) return WithExponent(distance, kLargestPlainMeasure) + (Chinese() ? "米" : "m");
  return WithUnit(distance, SDUnit::Type::Length, &SDUnit::lengthValue, &SDUnit::lengthUnit);
}

std::string Util::FormatSpeed(double speed) {
  if (UsesExponents()) return WithExponent(speed, kLargestPlainMeasure) + (Chinese() ? "米/秒" : "m/s");
  return WithUnit(speed, SDUnit::Type::Speed, &SDUnit::speedValue, &SDUnit::speedUnit);
}

std::string Util::FormatToPercent(double ratio) { return NumberText(ratio * 100, "##") + "%"; }

std::string Util::FormatTime(double seconds) {
  const Duration duration(seconds);
  // Rounding comes before this choice, so 3599.6 seconds already count as one hour.
  if (duration.days >= 1) return duration.Fill(L10N::T("TEXT_TIME_FORMAT_DAY"));
  if (duration.hours >= 1) return duration.Fill(L10N::T("TEXT_TIME_FORMAT_TIME"));
  return duration.Fill(duration.minutes >= 1 ? "{1:00}:{0:00}" : "{0:00}");
}

std::string Util::FormatLBAwardTime(double seconds) {
  const Duration duration(seconds);
  return duration.Fill(L10N::T(duration.days > 0 ? "TEXT_LEADERBOARD_AWARD_TIME_FORMAT_DAY"
                                                 : "TEXT_LEADERBOARD_AWARD_TIME_FORMAT_TIME"));
}

std::int64_t Util::TimestampByDateTime(DateTime dateTime) {
  return (dateTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

DateTime Util::DateTimeByTimestamp(std::int64_t milliseconds) { return DateTime::FromUnixMilliseconds(milliseconds); }

double Util::TimeStamp() { return (platform::clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(); }

bool Util::CheckEmailVailed(std::string_view text) {
  // Starting at 1 guarantees a byte before the sign. Later signs are tried too, so a first one
  // without a domain after it does not decide the result.
  for (auto at = text.find('@', 1); at != text.npos; at = text.find('@', at + 1)) {
    if (IsWordByte(text, at - 1) && StartsWithDomain(text.substr(at + 1))) return true;
  }
  return false;
}

std::string Util::Unicode2String(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    if (const std::optional<char32_t> character = TakeEscapedCharacter(text)) {
      decoded += platform::EncodeUtf8({&*character, 1});
    } else {
      decoded += text.front();
      text.remove_prefix(1);
    }
  }
  return decoded;
}
