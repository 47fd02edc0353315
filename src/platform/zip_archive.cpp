/*
 * Unpacks an archive in two phases: `ArchiveReader` checks the entries and reads the chosen ones
 * into memory, and only then does `ExtractZip` write them. A refusal is thrown from `Refuse`
 * during the first phase, so it leaves the folder untouched. A reader serves a single pass,
 * because `room_` is used up as files are read.
 */
#include "platform/zip_archive.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/files.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr zip_int64_t kMaxEntries = 1000;

bool LeavesFolder(std::string_view name) {
  const std::string path = Replace(name, "\\", "/");
  const bool hasDriveLetter = path.size() > 1 && path[1] == ':';
  // A ".." counts only as a whole piece: "a\..\b" is refused, while "a..b" passes.
  return path.starts_with('/') || hasDriveLetter || std::ranges::count(Split(path, '/'), "..") > 0;
}

class ArchiveReader {
 public:
  ArchiveReader(const std::filesystem::path& file, size_t maxSize)
      : file_(file), archive_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), &zip_discard), room_(maxSize) {
    if (!archive_) Refuse("it is missing or is not a zip archive");
  }

  std::map<std::string, std::string> ReadTopLevelFiles(std::string_view ending) {
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    if (count > kMaxEntries) Refuse(fmt::format("it has more than {} entries", kMaxEntries));
    std::map<std::string, std::string> files;
    for (zip_int64_t index = 0; index < count; ++index) {
      const char* spelling = zip_get_name(archive_.get(), index, 0);
      if (!spelling) Refuse("an entry has no name");
      const std::string name = spelling;
      const mode_t type = TypeOf(index);
      // This and the link check also cover entries that would not be taken, so one of them refuses
      // the whole archive.
      if (LeavesFolder(name)) Refuse(fmt::format("the path \"{}\" leaves the folder", name));
      if (type == S_IFLNK) Refuse(fmt::format("\"{}\" is a link", name));
      if (type == S_IFREG && name.ends_with(ending) && name.find_first_of("/\\") == std::string::npos) {
        // Of two entries with the same name the later one stays, though both use up `room_`.
        files[name] = Read(index, name);
      }
    }
    return files;
  }

 private:
  [[noreturn]] void Refuse(std::string_view reason) const {
    throw std::runtime_error(fmt::format("The archive {} is refused: {}", file_.string(), reason));
  }

  /// Archives from systems without file types hold only plain files.
  mode_t TypeOf(zip_int64_t index) const {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive_.get(), index, 0, &system, &attributes);
    // The upper half holds a Unix mode: 0x81A4 masked gives a regular file, 0xA1FF a link.
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type == 0 ? S_IFREG : type;
  }

  // The size that an entry declares may be a lie, so only the bytes that come out are counted.
  std::string Read(zip_int64_t index, const std::string& name) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive_.get(), index, 0),
                                                                  &zip_fclose);
    std::string content;
    for (char bytes[16 << 10];;) {
      // An entry that cannot be opened counts as damaged.
      const zip_int64_t count = entry ? zip_fread(entry.get(), bytes, sizeof bytes) : -1;
      if (count < 0) Refuse(fmt::format("\"{}\" is damaged", name));
      if (count == 0) return content;
      // Tested before the subtraction, which would otherwise wrap below zero. With 20 KiB left, a
      // read of 16 KiB leaves 4 KiB, and a further 5 KiB is refused.
      if (static_cast<size_t>(count) > room_) Refuse("it unpacks to more than is allowed");
      room_ -= count;
      content.append(bytes, count);
    }
  }

  std::filesystem::path file_;
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive_;
  // Bytes still allowed for the whole archive, not for each file.
  size_t room_;
};

}  // namespace

std::vector<std::string> ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                    std::string_view ending, size_t maxSize) {
  std::vector<std::string> names;
  for (const auto& [name, content] : ArchiveReader(archive, maxSize).ReadTopLevelFiles(ending)) {
    // Files written before a failure stay in the folder.
    if (!WriteFile(folder / name, content)) throw std::runtime_error(fmt::format("{} could not be unpacked", name));
    names.push_back(name);
  }
  return names;
}

}  // namespace platform
