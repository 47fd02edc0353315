#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json.h"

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

}  // namespace online
