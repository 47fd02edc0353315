/*
 * Dates and times are a single count of ticks, which is turned into calendar fields only when
 * asked for. Writing and reading share one pattern language: a pattern is cut into runs of equal
 * characters, and each run is one field or literal text. Conversions between local time and UTC
 * ask the system for the zone's offset at the moment concerned. Sums go through the saturating
 * `TimeSpan` operators and the clamping `DateTime` constructor, so results stay in range.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "platform/number_text.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace chrono = std::chrono;
using Limits = std::numeric_limits<int64_t>;

// 719,162 days, from 1 January of year 1 to 1 January 1970; it converts between our day count and
// that of `chrono`.
constexpr int64_t kDaysBeforeEpoch = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
constexpr int kKindShift = 62;
// The greatest tick count, about 3.2e18, is below 2^62, about 4.6e18, so ticks never reach the two
// bits of the kind.
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;
constexpr size_t kFractionDigits = 7;

TimeSpan FromUnits(double count, int64_t ticksPerUnit) { return TimeSpan(ToInt64(std::round(count * ticksPerUnit))); }

chrono::year_month_day CalendarDate(DateTime moment) {
  return chrono::sys_days(chrono::days(moment.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeEpoch));
}

// Takes the ticks as UTC whatever the kind says; `ToUniversalTime` relies on this for its first
// guess.
TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t seconds = (utc.Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

/// Removes the first run of equal characters from a pattern and returns it.
std::string_view TakeRun(std::string_view& pattern) {
  // The pattern must not be empty. "yyyy-MM" gives "yyyy", "-" and "MM" in turn; when one run is
  // all that is left, the search finds nothing and `substr` takes the whole.
  const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
  pattern.remove_prefix(run.size());
  return run;
}

std::string FieldText(DateTime moment, std::string_view run) {
  const auto padded = [&](int value) { return fmt::format("{:0{}}", value, run.size()); };
  switch (run.front()) {
    case 'y':
      return padded(run.size() <= 2 ? moment.Year() % 100 : moment.Year());
    case 'M':
      return padded(moment.Month());
    case 'd':
      return padded(moment.Day());
    case 'H':
      return padded(moment.Hour());
    case 'm':
      return padded(moment.Minute());
    case 's':
      return padded(moment.Second());
    case 'f':
      // Cuts and does not round: 1,299,999 ticks under "fff" give "129". Rounding could reach a
      // full second that the other fields do not show.
      return fmt::format("{:07}", moment.Ticks() % TimeSpan::kTicksPerSecond).substr(0, run.size());
    default:
      return std::string(run);
  }
}

size_t LeadingDigits(std::string_view text) { return std::min(text.find_first_not_of("0123456789"), text.size()); }

/// Reads the parts of a date from the front of a text, pattern by pattern.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest_(text) {}

  std::string_view Rest() const { return rest_; }

  /// Consumes nothing unless the whole pattern matches.
  bool Read(std::string_view pattern) {
    // The fields are read into a copy, which replaces this reader only at the end. So a caller can
    // try one pattern after another from the same place.
    DateReader attempt = *this;
    while (!pattern.empty()) {
      if (!attempt.ReadField(TakeRun(pattern))) return false;
    }
    *this = attempt;
    return true;
  }

  /// Reads a fraction of a second of any length.
  bool ReadFraction(size_t digits) {
    if (digits == 0 || digits > LeadingDigits(rest_)) return false;
    std::string ticks(rest_.substr(0, digits));
    // Pads or cuts to whole ticks: "5" becomes "5000000", half a second, and "123456789" becomes
    // "1234567".
    ticks.resize(kFractionDigits, '0');
    fraction_ = TimeSpan(*ParseInt(ticks));
    rest_.remove_prefix(digits);
    return true;
  }

  /// Empty when there is text left or no such date or time exists.
  std::optional<DateTime> Result() const {
    // The constructor would carry 31 April over into 1 May, so a date that does not exist has to
    // be refused here.
    const bool dateExists = year_ >= 1 && (chrono::year(year_) / month_ / day_).ok();
    if (!rest_.empty() || !dateExists || hour_ > 23 || minute_ > 59 || second_ > 59) return std::nullopt;
    return DateTime(year_, month_, day_, hour_, minute_, second_) + fraction_;
  }

 private:
  bool ReadField(std::string_view run) {
    const size_t width = run.size();
    switch (run.front()) {
      case 'y':
        // Three or more letters take exactly four digits. One or two take a year of this century:
        // "30" is 2030.
        if (width > 2) return ReadNumber(4, 4, year_);
        if (!ReadNumber(width, 2, year_)) return false;
        year_ += 2000;
        return true;
      case 'M':
        return ReadNumber(width, 2, month_);
      case 'd':
        return ReadNumber(width, 2, day_);
      case 'H':
        return ReadNumber(width, 2, hour_);
      case 'm':
        return ReadNumber(width, 2, minute_);
      case 's':
        return ReadNumber(width, 2, second_);
      case 'f':
        return ReadFraction(width);
      default:
        if (!rest_.starts_with(run)) return false;
        rest_.remove_prefix(width);
        return true;
    }
  }

  // Takes as many digits as it may, up to `maxDigits`. "H" accepts "7" and "07", while "HH"
  // refuses "7".
  bool ReadNumber(size_t minDigits, size_t maxDigits, int& field) {
    const size_t digits = std::min(LeadingDigits(rest_), maxDigits);
    if (digits < minDigits) return false;
    field = *ParseInt(rest_.substr(0, digits));
    rest_.remove_prefix(digits);
    return true;
  }

  std::string_view rest_;
  // A pattern without a date leaves 1 January of year 1, so the ticks of the result are then just
  // the time of day. `TakeZone` uses that.
  int year_ = 1, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
  TimeSpan fraction_;
};

/// Removes a closing "Z" or "+HH:mm" from a text and returns its offset from UTC.
std::optional<TimeSpan> TakeZone(std::string_view& text) {
  if (text.ends_with('Z')) {
    text.remove_suffix(1);
    return TimeSpan();
  }
  constexpr size_t kZoneLength = 6;
  if (text.size() < kZoneLength) return std::nullopt;
  const std::string_view zone = text.substr(text.size() - kZoneLength);
  // The end of a text without a zone fails one of two tests: "-01-07" from a bare date does not
  // match the pattern, and " 12:00" has no sign in front. The text is then left as it was.
  const auto offset = DateTime::ParseExact(zone.substr(1), "HH:mm");
  if (!offset || (zone.front() != '+' && zone.front() != '-')) return std::nullopt;
  text.remove_suffix(kZoneLength);
  return TimeSpan(zone.front() == '-' ? -offset->Ticks() : offset->Ticks());
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, kTicksPerDay); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  // A sum overflows only when both have the same sign, so the sign of either tells which end was
  // passed.
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) sum = other.ticks_ > 0 ? Limits::max() : Limits::min();
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t rest = 0;
  // A difference overflows only when the signs differ, and taking away a negative span goes
  // upwards.
  if (__builtin_sub_overflow(ticks_, other.ticks_, &rest)) rest = other.ticks_ < 0 ? Limits::max() : Limits::min();
  return TimeSpan(rest);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  // Year and month are clamped, but the day and the time carry over: day 0 is the last day of the
  // month before, and hour 24 is the next midnight.
  const chrono::sys_days monthStart = chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / 1;
  const int64_t days = monthStart.time_since_epoch().count() + kDaysBeforeEpoch;
  const DateTime midnight = DateTime(days * TimeSpan::kTicksPerDay, kind).AddDays(day - 1.0);
  *this = midnight.AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::FromBinary(int64_t binary) {
  const auto bits = static_cast<uint64_t>(binary);
  const auto ticks = static_cast<int64_t>(bits & kTicksMask);
  const auto kind = static_cast<Kind>(bits >> kKindShift);
  // The value 3, which names no kind, is read as local like 2. A local time comes back in the zone
  // of the device that reads it, so its clock time may differ from the one stored.
  if (kind == Kind::Unspecified || kind == Kind::Utc) return DateTime(ticks, kind);
  return DateTime(ticks, Kind::Utc).ToLocalTime();
}

int64_t DateTime::ToBinary() const {
  const auto ticks = static_cast<uint64_t>(kind_ == Kind::Local ? ToUniversalTime().ticks_ : ticks_);
  // Local is 2, which sets the top bit, so the binary form of a local time is negative.
  return static_cast<int64_t>(ticks | static_cast<uint64_t>(kind_) << kKindShift);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  constexpr int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerMillisecond;
  // The clamp keeps the multiplication within 64 bits; adding the epoch then saturates at the ends
  // of the calendar.
  return UnixEpoch() + TimeSpan(std::clamp(milliseconds, -kLimit, kLimit) * TimeSpan::kTicksPerMillisecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
  // A moment of no stated kind counts as UTC here, whereas `ToUniversalTime` would take it for
  // local.
  const DateTime utc = kind_ == Kind::Local ? ToUniversalTime() : *this;
  return (utc - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDate(*this).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDate(*this).day()); }
int DateTime::DayOfWeek() const { return chrono::weekday(CalendarDate(*this)).c_encoding(); }

DateTime DateTime::ToLocalTime() const {
  if (kind_ == Kind::Local) return *this;
  return DateTime(ticks_, Kind::Local) + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == Kind::Utc) return *this;
  // The offset depends on the moment being looked for, so a first guess finds the right side of a change of clocks.
  const DateTime guess = *this - ZoneOffsetAt(*this);
  // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30 that day, read as UTC, gives
  // +2 and the guess 23:30 of the day before; the offset there is +1, and so the result is 00:30.
  return DateTime(ticks_, Kind::Utc) - ZoneOffsetAt(guess);
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) text += FieldText(*this, TakeRun(pattern));
  return text;
}

std::string DateTime::ToIso() const {
  return (kind_ == Kind::Local ? ToUniversalTime() : *this).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  DateReader reader(text);
  return reader.Read(pattern) ? reader.Result() : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  // `text` and the reader are only views, so `trimmed` must live until the end.
  text = trimmed;
  const auto zone = TakeZone(text);

  DateReader reader(text);
  if (!reader.Read("yyyy-M-d") && !reader.Read("yyyy/M/d")) return std::nullopt;
  // The seconds may be missing, and are tried only after hours and minutes. Whatever is not
  // consumed makes `Result` empty.
  const bool hasSeconds = (reader.Read(" H:m") || reader.Read("TH:m")) && reader.Read(":s");
  // A point must have digits after it: "12:00:00." is refused.
  if (hasSeconds && reader.Read(".") && !reader.ReadFraction(LeadingDigits(reader.Rest()))) return std::nullopt;

  const auto moment = reader.Result();
  if (!moment || !zone) return moment;
  // The offset is how far the zone is ahead, so it is taken away: 12:00+02:00 is 10:00 UTC.
  return DateTime(moment->ticks_, Kind::Utc) - *zone;
}

}  // namespace platform
