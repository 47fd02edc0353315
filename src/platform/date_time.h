#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A length of time in ticks of 100 ns. Arithmetic saturates instead of overflowing.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr int64_t Ticks() const { return ticks_; }

  /// The parts as a clock shows them; all are negative in a negative span.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

/// A moment, in ticks since the start of year 1, always within years 1 to 9999: arithmetic saturates.
/// Comparing and subtracting look at the ticks alone, whatever the kinds. The current time is `clock::UtcNow()`.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  /// The earliest moment.
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified)
      : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, Kind::Utc); }

  /// The binary form holds the ticks and, in the top two bits, the kind. A local time is stored as the UTC moment.
  static DateTime FromBinary(int64_t binary);
  int64_t ToBinary() const;

  /// Milliseconds since 1970 in UTC.
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  int64_t ToUnixMilliseconds() const;

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr Kind GetKind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// 0 is Sunday.
  int DayOfWeek() const;
  /// The midnight that began this day.
  DateTime Date() const { return DateTime(ticks_ - TimeOfDay().Ticks(), kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  /// A moment of no stated kind counts as UTC for the first and as local for the second.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  /// Patterns use yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and f to fffffff; anything else stands for itself.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
  /// "2030-01-07T12:00:00.000Z", in UTC.
  std::string ToIso() const;

  /// Reads text that has exactly this pattern.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
  /// Reads year-month-day (or with slashes), then optionally a time after a space or 'T', and a zone ('Z' or
  /// +HH:mm). With a zone the result is UTC; without, of no stated kind.
  static std::optional<DateTime> Parse(std::string_view text);

  DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks_) + span).Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan(ticks_) - span).Ticks(), kind_); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

}  // namespace platform

using platform::DateTime;
using platform::TimeSpan;
