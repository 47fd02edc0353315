#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The folder for everything that the game writes. Throws `std::logic_error` before `platform::Start`.
const std::filesystem::path& DataFolder();

/// `orvalis` under the user's data folder.
std::filesystem::path DefaultDataFolder();

/// `assets` beside the folder that holds the program.
const std::filesystem::path& AssetFolder();

/// Makes a write beyond the limit on the size of a file fail as on a full disk, where the system would otherwise end
/// the program. Every program that links the platform has this done before its `main`.
void FailWritesBeyondTheSizeLimit();

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file in one step, so that a crash leaves the old content or the new. Creates missing folders, and makes
/// the file readable by its owner only. Logs a failure and returns false.
bool WriteFile(const std::filesystem::path& file, std::string_view content);

/// A file that is missing is created, with its folders, and starts with `heading`. A failure is not logged, so that
/// the log itself can use this.
bool AppendToFile(const std::filesystem::path& file, std::string_view content, std::string_view heading = {});

/// Moves every file of `staging` into `folder`, over those of the same name, and removes `staging`. It is all or
/// nothing: a move that is cut short is completed by `FinishMovingFiles`. Both folders must be on one file system.
/// Throws `std::filesystem::filesystem_error`.
void MoveFilesTogether(const std::filesystem::path& staging, const std::filesystem::path& folder);

/// `platform::Start` calls this for the data folder.
void FinishMovingFiles(const std::filesystem::path& folder);

/// Keeps other processes out of a folder for as long as it lives.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws `std::runtime_error` when it cannot be used or another process holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace platform
