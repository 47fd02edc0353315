/*
 * Finds the program's folders and does the reading, replacing, appending and moving of files for
 * the rest of the platform. Moving a set of files hinges on one rename to the folder `moving`:
 * before it nothing has changed, and after it `FinishMovingFiles` can complete the work however
 * often it is interrupted. `FolderLock` holds a lock on an open file to keep a second process out.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

// Once a set of files has this name it counts as moved.
constexpr char kMovingFolderName[] = "moving";

fs::path DefaultDataFolder() { return fs::path(g_get_user_data_dir()) / "orvalis"; }

const fs::path& AssetFolder() {
  // A program at `/opt/game/bin/orvalis` finds `/opt/game/assets`. Links to the program are
  // resolved first.
  static const fs::path folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder;
}

// The write then returns EFBIG, which the callers take for a full disk.
void FailWritesBeyondTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

// Before `main`, in every program that links the platform: the game, the server and the driver alike.
[[maybe_unused]] const bool kWritesBeyondTheSizeLimitFail = (FailWritesBeyondTheSizeLimit(), true);

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  gchar* bytes = nullptr;
  gsize size = 0;
  if (!g_file_get_contents(file.c_str(), &bytes, &size, nullptr)) return std::nullopt;
  // The size is passed along because the content may hold zero bytes.
  std::string content(bytes, size);
  g_free(bytes);
  return content;
}

bool WriteFile(const fs::path& file, std::string_view content) {
  // A folder that could not be made shows itself when the write fails.
  std::error_code reportedByTheWrite;
  fs::create_directories(file.parent_path(), reportedByTheWrite);
  GError* error = nullptr;
  const auto flags = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
  // An empty view may carry a null pointer.
  const char* bytes = content.empty() ? "" : content.data();
  if (g_file_set_contents_full(file.c_str(), bytes, content.size(), flags, 0600, &error)) return true;
  log::Error("Cannot write {}: {}", file.string(), error->message);
  g_error_free(error);
  return false;
}

bool AppendToFile(const fs::path& file, std::string_view content, std::string_view heading) {
  std::error_code reportedByTheWrite;
  fs::create_directories(file.parent_path(), reportedByTheWrite);
  std::ofstream stream(file, std::ios::app | std::ios::binary);
  // Asked after the stream has created the file, so a new file has size 0. An existing empty file
  // gets the heading too.
  if (fs::file_size(file, reportedByTheWrite) == 0) stream << heading;
  // Without the flush, a full disk would show only after the result was given.
  return (stream << content << std::flush).good();
}

void MoveFilesTogether(const fs::path& staging, const fs::path& folder) {
  // An earlier set that was cut short must go first: a folder cannot be renamed onto one that
  // still holds files.
  FinishMovingFiles(folder);
  fs::rename(staging, folder / kMovingFolderName);
  FinishMovingFiles(folder);
}

void FinishMovingFiles(const fs::path& folder) {
  const fs::path moving = folder / kMovingFolderName;
  if (!fs::exists(moving)) return;
  // Listed in full before the first rename, which would change the folder under the iterator.
  const std::vector<fs::path> files(fs::directory_iterator(moving), {});
  for (const fs::path& file : files) fs::rename(file, folder / file.filename());
  // Comes last, as the folder's presence is what marks the move as unfinished.
  fs::remove(moving);
}

FolderLock::FolderLock(const fs::path& folder) {
  g_mkdir_with_parents(folder.c_str(), 0700);
  // The lock belongs to the open file, so a started program that inherited the descriptor could
  // hold it after the game ends. `O_CLOEXEC` prevents that.
  descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor_ < 0) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be used ({}). Choose another with --data-dir.",
                                         folder.string(), std::strerror(errno)));
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws.
    close(descriptor_);
    throw std::runtime_error(fmt::format(
        "Orvalis is already running on the data folder {}. Close it, or choose another folder with --data-dir.",
        folder.string()));
  }
}

// Closing releases the lock. The file itself stays for the next run.
FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace platform
