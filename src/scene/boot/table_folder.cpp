/*
 * Builds a full set of tables in a draft folder and then moves it into the data folder in one
 * call. Seeding and installing share that path and differ in where the tables come from and in how
 * failure ends: seeding logs it and returns false, installing throws. The draft is checked before
 * the move, so a package that does not load leaves the present tables as they were.
 */
#include "scene/boot/table_folder.h"

#include <stdexcept>
#include <vector>

#include "data/static_tables.h"
#include "framework/app_config.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/zip_archive.h"

namespace table_folder {
namespace {

namespace fs = std::filesystem;

constexpr char kEnding[] = ".csv";

fs::path BuiltInFolder() { return platform::AssetFolder() / "data"; }
fs::path DraftFolder() { return platform::DataFolder() / "tables.draft"; }

/// The game reads its tables from the data folder exactly when this one is there.
fs::path MarkerTable() { return platform::DataFolder() / "globals.csv"; }

std::vector<fs::path> TablesIn(const fs::path& folder) {
  std::vector<fs::path> tables;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == kEnding) tables.push_back(entry.path());
  }
  return tables;
}

// The built-in folder decides which names exist, and the source only supplies newer contents. A
// table the source lacks comes from the built-in folder, and one that only the source has is left
// out. The old draft must go first, because copy_file fails on a file that is already there.
void BeginDraft(const fs::path& source) {
  fs::remove_all(DraftFolder());
  fs::create_directory(DraftFolder());
  for (const fs::path& table : TablesIn(BuiltInFolder())) {
    const fs::path present = source / table.filename();
    fs::copy_file(fs::exists(present) ? present : table, DraftFolder() / table.filename());
  }
}

void CommitDraft() { platform::MoveFilesTogether(DraftFolder(), platform::DataFolder()); }

}  // namespace

bool Repair() {
  std::error_code unreadable;
  // With the error code, a marker that cannot be examined counts as absent instead of throwing.
  if (!fs::exists(MarkerTable(), unreadable)) return false;
  const auto problem = StaticTables::FindProblem(TableSource::Folder(platform::DataFolder()));
  if (!problem) return false;
  platform::log::Error("The built-in tables are restored, because those in the data folder do not load: {}", *problem);
  Seed();
  return true;
}

bool Seed() {
  if (const auto config = platform::ReadFile(Tarnwell::AppConfig::BuiltInFilePath())) {
    platform::WriteFile(Tarnwell::AppConfig::configFilePath(), *config);
  }
  try {
    BeginDraft(BuiltInFolder());
    CommitDraft();
    return true;
  } catch (const fs::filesystem_error& error) {
    platform::log::Error("The tables could not be written to the data folder. Is the disk full? {}", error.what());
    std::error_code ignored;
    // Removing the marker sends the game back to the built-in tables even if some others were
    // already moved. The error code keeps this cleanup from throwing in turn.
    for (const fs::path& leftover : {MarkerTable(), DraftFolder()}) fs::remove_all(leftover, ignored);
    return false;
  }
}

void InstallPackage(const fs::path& archive) {
  BeginDraft(platform::DataFolder());
  // Extracted after the copies are in place, so that the package's tables win over the present
  // ones.
  platform::ExtractZip(archive, DraftFolder(), kEnding);
  if (const auto problem = StaticTables::FindProblem(TableSource::Folder(DraftFolder()))) {
    throw std::runtime_error(*problem);
  }
  CommitDraft();
}

}  // namespace table_folder
