/*
 * Writes the entries with libzip to a temporary file and returns its bytes.
 */
#include "support/zip_builder.h"

#include <zip.h>

#include "platform/files.h"
#include "support/test_support.h"

namespace test {

std::string BuildZip(const std::vector<ZipEntry>& entries) {
  const std::filesystem::path file = TempFolder() / "built.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, content, type] : entries) {
    // The 0 keeps ownership here: `entries` must outlive zip_close, which reads it.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The Unix mode sits in the upper 16 bits.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
  }
  zip_close(archive);
  return platform::ReadFile(file).value();
}

}  // namespace test
