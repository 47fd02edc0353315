#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json_fwd.h"

/// Lenient reading of JSON from outside. Nothing here throws: a missing key or a value of the wrong kind gives the
/// fallback.
namespace platform::json {

inline constexpr size_t kMaxTextSize = 8 << 20;
inline constexpr int kMaxDepth = 64;

/// Empty when the text is not JSON, is longer than `maxSize` or is nested deeper than `kMaxDepth`.
std::optional<Json> Parse(std::string_view text, size_t maxSize = kMaxTextSize);

/// Compact text, or indented when `indent` is positive. Invalid UTF-8 is replaced by U+FFFD.
std::string Print(const Json& value, int indent = 0);

/// Whether `object` is an object that has `key`, even with a null value.
bool Has(const Json& object, std::string_view key);

/// The member, or a null value. Calls can be nested to reach into a document.
const Json& Member(const Json& object, std::string_view key);

/// The element, or a null value.
const Json& Element(const Json& array, size_t index);

/// A string as it is; a number or a boolean as its text.
std::string AsString(const Json& value, std::string_view fallback = {});

/// Numbers may be held as text. Fractions are cut off, values out of range are clamped, and NaN and the infinities
/// give the fallback.
int AsInt(const Json& value, int fallback = 0);
int64_t AsInt64(const Json& value, int64_t fallback = 0);
double AsDouble(const Json& value, double fallback = 0);

/// A boolean, a number (true unless 0) or the text of either.
bool AsBool(const Json& value, bool fallback = false);

/// The value itself when it is of that kind, otherwise an empty array or object.
const Json& AsArray(const Json& value);
const Json& AsObject(const Json& value);

/// The same, for the member `key` of `object`.
std::string GetString(const Json& object, std::string_view key, std::string_view fallback = {});
int GetInt(const Json& object, std::string_view key, int fallback = 0);
int64_t GetInt64(const Json& object, std::string_view key, int64_t fallback = 0);
double GetDouble(const Json& object, std::string_view key, double fallback = 0);
bool GetBool(const Json& object, std::string_view key, bool fallback = false);
const Json& GetArray(const Json& object, std::string_view key);
const Json& GetObject(const Json& object, std::string_view key);

}  // namespace platform::json
