#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr size_t kMaxExtractedSize = 32 << 20;

/// Unpacks an archive that is not trusted. Only plain top-level files whose names end in `ending` are taken; they are
/// written to `folder`, and their names are returned.
///
/// Throws `std::runtime_error`, before anything is written, when the archive is damaged, holds a link or a path that
/// leaves the folder, or unpacks to more than `maxSize` bytes; and when a file cannot be written.
std::vector<std::string> ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                    std::string_view ending, size_t maxSize = kMaxExtractedSize);

}  // namespace platform
