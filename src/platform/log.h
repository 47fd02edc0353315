#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The one log of the process. Any thread may write to it.
namespace platform::log {

enum class Type { Log, Warning, Error, Exception };

/// "Log", "Warning", "Error" or "Exception".
std::string_view Name(Type type);

/// Prints a line to standard error and hands it to every receiver. Plain lines are printed only when the
/// environment has ORVALIS_VERBOSE.
void Write(Type type, std::string_view text);

/// Keeps plain lines from the receivers, or lets them through. Warnings, errors and exceptions always pass.
void SetPlainLinesEnabled(bool enabled);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Type::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Type::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Type::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives: on the thread that wrote the line, one line at a time.
/// What a receiver itself logs is printed but not delivered again.
class Receiver {
 public:
  using Callback = std::function<void(Type type, std::string_view text)>;

  explicit Receiver(Callback callback);
  ~Receiver();
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

 private:
  Callback callback_;
};

}  // namespace platform::log
