/*
 * Reads values of uncertain kind out of a JSON document and prints documents back to text. The
 * lookups return references, into the document when something is found and to a shared null or
 * empty value when not, so they can be chained without checks. The As functions convert a single
 * value, and the Get functions pass them what Member finds. A reference into a document holds only
 * while that document lives and is not changed.
 */
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace platform::json {
namespace {

const Json& Null() {
  static const Json null;
  return null;
}

// Copying and printing recurse, so a document is measured before it is built.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that \" does not end the string and brackets after it are
      // still taken as text.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Text such as "2.5" counts as a number here, but a boolean does not, so AsInt of true gives the
// fallback.
std::optional<double> FiniteNumber(const Json& value) {
  if (value.is_string()) return ParseDouble(value.get_ref<const std::string&>());
  if (value.is_number() && std::isfinite(value.get<double>())) return value.get<double>();
  return std::nullopt;
}

}  // namespace

std::optional<Json> Parse(std::string_view text, size_t maxSize) {
  if (text.size() > maxSize || IsTooDeep(text)) return std::nullopt;
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string Print(const Json& value, int indent) {
  // An indent of 0 would still make dump break lines; only -1 keeps the text on one. The default
  // error handler would throw on invalid UTF-8.
  return value.dump(indent > 0 ? indent : -1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

// Compares addresses, not values: a member that holds null has its own address, while a missing
// one gives the shared null.
bool Has(const Json& object, std::string_view key) { return &Member(object, key) != &Null(); }

const Json& Member(const Json& object, std::string_view key) {
  if (!object.is_object()) return Null();
  for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
    if (name == key) return value;
  }
  return Null();
}

const Json& Element(const Json& array, size_t index) {
  return array.is_array() && index < array.size() ? array[index] : Null();
}

std::string AsString(const Json& value, std::string_view fallback) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return NumberText(value.get<double>());
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::string(fallback);
}

int AsInt(const Json& value, int fallback) {
  using Limits = std::numeric_limits<int>;
  // Clamps while still in 64 bits, so 3000000000 gives 2147483647 instead of wrapping.
  return static_cast<int>(std::clamp<int64_t>(AsInt64(value, fallback), Limits::min(), Limits::max()));
}

int64_t AsInt64(const Json& value, int64_t fallback) {
  // Whole numbers never pass through a double, which would lose the last digits of ticks and ids.
  if (value.is_number_unsigned()) return std::min<uint64_t>(value.get<uint64_t>(), std::numeric_limits<int64_t>::max());
  // This test also holds for unsigned values, so they must be handled first, or those above the
  // signed range would turn negative.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) {
    // "12.7" fails here and goes on through a double, which gives 12.
    if (const auto whole = ParseInt64(value.get_ref<const std::string&>())) return *whole;
  }
  const auto number = FiniteNumber(value);
  return number ? ToInt64(*number) : fallback;
}

double AsDouble(const Json& value, double fallback) { return FiniteNumber(value).value_or(fallback); }

bool AsBool(const Json& value, bool fallback) {
  if (value.is_boolean()) return value.get<bool>();
  // "0" and "0.0" are false and "2" is true; only text that is no number reaches ParseBool.
  if (const auto number = FiniteNumber(value)) return *number != 0;
  return ParseBool(AsString(value)).value_or(fallback);
}

const Json& AsArray(const Json& value) {
  static const Json empty = Json::array();
  return value.is_array() ? value : empty;
}

const Json& AsObject(const Json& value) {
  static const Json empty = Json::object();
  return value.is_object() ? value : empty;
}

// A missing key and a null member both end in the fallback, since null converts to nothing.
std::string GetString(const Json& object, std::string_view key, std::string_view fallback) {
  return AsString(Member(object, key), fallback);
}

int GetInt(const Json& object, std::string_view key, int fallback) { return AsInt(Member(object, key), fallback); }

int64_t GetInt64(const Json& object, std::string_view key, int64_t fallback) {
  return AsInt64(Member(object, key), fallback);
}

double GetDouble(const Json& object, std::string_view key, double fallback) {
  return AsDouble(Member(object, key), fallback);
}

bool GetBool(const Json& object, std::string_view key, bool fallback) { return AsBool(Member(object, key), fallback); }

const Json& GetArray(const Json& object, std::string_view key) { return AsArray(Member(object, key)); }

const Json& GetObject(const Json& object, std::string_view key) { return AsObject(Member(object, key)); }

}  // namespace platform::json
