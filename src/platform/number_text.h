#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Numbers to text and back, whatever the locale.
namespace platform {

/// The general form: at most 15 significant digits, with an exponent for the very large and small ("1.5E+20").
std::string NumberText(double value);

/// The general form of a single-precision number: at most 7 significant digits.
std::string FloatText(float value);

/// Writes a number by a pattern, rounding its general form half away from zero. A pattern is either a picture ("0.00",
/// "0.##", "#,##0", "00", "0%", "0.00E+0") or a letter and a precision: F2, N0, D2, P1, E3, G5, X2, R.
std::string NumberText(double value, std::string_view pattern);

/// These allow white space around the number and a sign. They are empty for anything else that is not a number of the
/// type: text after it, a value out of range, NaN, an infinity.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Cuts off the fraction. Values out of range give the nearest limit, NaN gives 0.
int ToInt(double value);
int64_t ToInt64(double value);

/// One argument of `Format`: a number, a boolean or a text.
class FormatArgument {
 public:
  FormatArgument(std::string_view text) : value_(std::string(text)) {}
  FormatArgument(const std::string& text) : value_(text) {}
  FormatArgument(const char* text) : value_(std::string(text)) {}
  FormatArgument(bool value) : value_(std::string(value ? "True" : "False")) {}
  FormatArgument(std::integral auto value) : value_(static_cast<int64_t>(value)) {}
  FormatArgument(float value) : value_(value) {}
  FormatArgument(double value) : value_(value) {}

  /// A text ignores the pattern.
  std::string Text(std::string_view pattern = {}) const;

 private:
  std::variant<std::string, int64_t, float, double> value_;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the places "{index}", "{index:pattern}" and "{index,width}" of a text; "{{" and "}}" are braces. It never
/// throws: a place that is malformed or has no argument stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
  return FormatList(pattern, {list.begin(), list.size()});
}

}  // namespace platform
