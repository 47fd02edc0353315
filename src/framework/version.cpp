/*
 * Reads dotted version text into number parts and writes them back joined by dots.
 */
#include "framework/version.h"

#include <fmt/format.h>

#include "platform/number_text.h"
#include "platform/text.h"

namespace Tarnwell {

std::optional<Version> Version::Parse(std::string_view text) {
  const std::vector<std::string> pieces = platform::Split(text, '.');
  if (pieces.size() < 2 || pieces.size() > 4) return std::nullopt;
  Version version;
  // A default version holds 0.0; without clearing, "1.2" would become 0.0.1.2.
  version.parts_.clear();
  for (const std::string& piece : pieces) {
    // -1 folds an unreadable piece into the test for negative numbers.
    const int part = platform::ParseInt(piece).value_or(-1);
    if (part < 0) return std::nullopt;
    version.parts_.push_back(part);
  }
  return version;
}

std::string Version::ToString() const { return fmt::format("{}", fmt::join(parts_, ".")); }

}  // namespace Tarnwell
