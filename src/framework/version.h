#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwell {

/// Two to four dot-separated numbers, compared from the left. A missing part ranks below any present one, so 1.2 is
/// older than 1.2.0.
class Version {
 public:
  /// Empty for any other text.
  static std::optional<Version> Parse(std::string_view text);

  std::string ToString() const;
  auto operator<=>(const Version&) const = default;

 private:
  std::vector<int> parts_ = {0, 0};
};

}  // namespace Tarnwell
