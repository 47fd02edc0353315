#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json_fwd.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace server {

/// The backend's database. Statements are prepared once, and values only ever reach them as bound arguments.
/// A row is a JSON object keyed by column name. Faults throw `std::runtime_error`. One thread at a time.
class Store {
 public:
  using Arguments = std::initializer_list<Json>;

  /// Creates the folder and the database when they are missing.
  explicit Store(const std::filesystem::path& dataDir);
  ~Store();

  /// Gives the number of rows changed.
  int Run(std::string_view sql, Arguments arguments = {});
  /// An array.
  Json Rows(std::string_view sql, Arguments arguments = {});
  /// The first row, or null.
  Json Row(std::string_view sql, Arguments arguments = {});
  /// The first column of the first row, or null.
  Json Value(std::string_view sql, Arguments arguments = {});

  /// Ends the open transaction, if there is one, without its changes.
  void RollBack() noexcept;

 private:
  SQLite::Statement& Bind(std::string_view sql, Arguments arguments);

  std::unique_ptr<SQLite::Database> database_;
  std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> statements_;
};

}  // namespace server
