#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/date_time.h"

/// Turns the game's numbers and times into labels.
///
/// Numbers take their unit from the units table ("1.23K"). In Chinese, or when the player has chosen scientific units,
/// large ones are written with an exponent instead ("1.23E5").
class Util {
 public:
  static std::string FormatMoney(double money);
  static std::string FormatAmount(double amount) { return FormatMoney(amount); }
  /// An amount for each second.
  static std::string FormatMoneySpeed(double money);
  static std::string FormatAmountSpeed(double amount) { return FormatMoneySpeed(amount); }
  static std::string FormatDistance(double distance);
  static std::string FormatSpeed(double speed);
  /// 0.256 gives "26%". A ratio that rounds to nothing gives "%" alone.
  static std::string FormatToPercent(double ratio);

  /// A duration, as short as it allows: "05", "02:05", then with hours and days.
  static std::string FormatTime(double seconds);
  /// A long countdown, which always shows hours or days.
  static std::string FormatLBAwardTime(double seconds);

  /// Milliseconds since 1970. `dateTime` is taken to be UTC, whatever its kind.
  static std::int64_t TimestampByDateTime(DateTime dateTime);
  static DateTime DateTimeByTimestamp(std::int64_t milliseconds);
  /// The present in seconds since 1970.
  static double TimeStamp();

  /// Whether an e-mail address occurs anywhere in the text.
  static bool CheckEmailVailed(std::string_view text);
  /// Replaces each backslash, "u" and four hexadecimal digits by the character with that code.
  static std::string Unicode2String(std::string_view text);
};
