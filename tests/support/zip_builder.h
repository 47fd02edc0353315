#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace test {

struct ZipEntry {
  std::string name;
  std::string content;
  mode_t type = S_IFREG;
};

/// The bytes of a zip archive with these entries, however improper they are.
std::string BuildZip(const std::vector<ZipEntry>& entries);

}  // namespace test
