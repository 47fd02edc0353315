#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/json_fwd.h"

namespace platform {

/// A file of records, one JSON object a line, that cannot fill the disk: when it is full it replaces the one older
/// file beside it, which has ".old" after its name, and starts again.
class BoundedJournal {
 public:
  static constexpr uintmax_t kDefaultMaxSize = 512 << 10;

  explicit BoundedJournal(std::filesystem::path file, uintmax_t maxSize = kDefaultMaxSize);

  const std::filesystem::path& File() const { return file_; }

  /// Writes the time, the type and the details. A record that cannot be written is dropped.
  void Add(std::string_view type, const Json& details) const;

 private:
  std::filesystem::path file_;
  uintmax_t maxSize_;
};

}  // namespace platform
