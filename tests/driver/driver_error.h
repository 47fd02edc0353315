#pragma once

#include <fmt/core.h>

#include <stdexcept>

/// Says why the driver could not do what it was asked. Left uncaught, it fails a test with that reason.
class DriverError : public std::runtime_error {
 public:
  template <class... Args>
  explicit DriverError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};
