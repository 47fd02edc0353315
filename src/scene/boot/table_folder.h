#pragma once

#include <filesystem>

/// The set of tables in the data folder. It is replaced all together or not at all: a new set is put together in a
/// folder of its own, and moved in only once it is whole.
namespace table_folder {

/// Seeds again if the set does not load. Says whether it seeded.
bool Repair();

/// Puts the built-in tables and configuration into the data folder. When they cannot be written, the game is left to
/// play on the built-in tables, and the answer is false.
bool Seed();

/// Lays the tables of a downloaded package over the present ones, if the resulting set loads. Throws otherwise.
void InstallPackage(const std::filesystem::path& archive);

}  // namespace table_folder
