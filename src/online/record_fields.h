#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/backend_limits.h"
#include "platform/json.h"
#include "platform/number_text.h"

/// Reading the fields of the backend's records, which may come with any of their keys left out.
namespace online {

/// An absent key leaves the field as it is. A value of the wrong kind empties it.
template <class Field>
void Read(const Json& record, std::string_view key, Field& field) {
  namespace json = platform::json;
  if (!json::Has(record, key)) return;
  if constexpr (std::is_same_v<Field, std::string>) {
    field = json::GetString(record, key);
  } else if constexpr (std::is_same_v<Field, bool>) {
    field = json::GetBool(record, key);
  } else if constexpr (std::is_same_v<Field, int>) {
    field = json::GetInt(record, key);
  } else if constexpr (std::is_same_v<Field, int64_t>) {
    field = json::GetInt64(record, key);
  } else {
    constexpr double kMost = std::numeric_limits<Field>::max();
    field = static_cast<Field>(std::clamp(json::GetDouble(record, key), -kMost, kMost));
  }
}

/// Anything but a number leaves the field as it is.
inline void ReadIfNumber(const Json& record, std::string_view key, int64_t& field) {
  if (platform::json::Member(record, key).is_number()) Read(record, key, field);
}

/// The longest figure of a copy that the game keeps: far more digits than any count of Gems or planets.
inline constexpr size_t kLongestCopyFigure = 32;

/// The version of a copy that the server tells, when it is one that the server makes: a whole number from 0 to
/// `platform::kLatestCopyVersion`, as a number or as digits in text. Anything else tells no version.
inline std::optional<int64_t> CopyVersion(const Json& value) {
  std::optional<int64_t> version;
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() <= static_cast<uint64_t>(platform::kLatestCopyVersion)) version = value.get<int64_t>();
  } else if (value.is_number_integer()) {
    version = value.get<int64_t>();
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    if (std::isfinite(number) && number == std::floor(number) && std::abs(number) <= platform::kLatestCopyVersion) {
      version = static_cast<int64_t>(number);
    }
  } else if (value.is_string()) {
    version = platform::ParseInt64(value.get_ref<const std::string&>());
  }
  if (!version || *version < 0 || *version > platform::kLatestCopyVersion) return std::nullopt;
  return version;
}

/// Whether `text` is a figure of a copy as the game keeps it: "--" for none, or else digits (`digitsOnly`) or a count
/// that is not negative, of at most `kLongestCopyFigure` characters.
inline bool IsCopyFigure(std::string_view text, bool digitsOnly) {
  if (text == "--") return true;
  if (text.empty() || text.size() > kLongestCopyFigure) return false;
  if (digitsOnly) return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  const auto number = platform::ParseDouble(text);
  return number && std::isfinite(*number) && *number >= 0;
}

/// A figure of a copy (its Gems, or with `digitsOnly` its farthest planet) as the server tells it, in text or as a
/// number, taken in as the game keeps it: one that no copy holds is "--".
inline std::string CopyFigure(const Json& value, bool digitsOnly) {
  if (!value.is_string() && !value.is_number()) return "--";
  std::string text = platform::json::AsString(value);
  return IsCopyFigure(text, digitsOnly) ? text : "--";
}

}  // namespace online
