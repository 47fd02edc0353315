#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A table could not be read. The message names the file and, where a cell is at fault, its row and column.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The forms that lists and enumerations take in a cell.
namespace cell {

/// The whole numbers of a comma-separated list. Other pieces are skipped.
std::vector<int> ParseIntList(std::string_view text);
/// The position in `members` of the one that `text` names, exactly or by that position.
std::optional<int> ParseMember(std::string_view text, std::span<const std::string_view> members);

}  // namespace cell

namespace Tarnwell {
class CSVRow;
}

namespace OrvalisExtension {
/// The row as records read it: a column is found only under the name exactly as the header writes it.
Tarnwell::CSVRow ToDictionary(Tarnwell::CSVRow row);
}  // namespace OrvalisExtension

namespace Tarnwell {

/// One line of a table: cell texts by column name, in header order. Letter case does not count in names.
class CSVRow {
 public:
  using Column = std::pair<std::string, std::string>;

  CSVRow() = default;
  /// `line` counts from 1 at the header. With `file` it serves error messages.
  CSVRow(std::string file, int line) : file_(std::move(file)), line_(line) {}

  /// Adds the column, or replaces the text of the one with this name.
  void Set(std::string_view name, std::string text);
  /// The cell's text, or null when the row lacks the column.
  const std::string* Find(std::string_view name) const;
  const std::vector<Column>& Columns() const { return columns_; }

  /// Strict readers: an absent or invalid cell throws TableError.
  const std::string& Required(std::string_view name) const;
  int Int(std::string_view name) const;
  std::int64_t Long(std::string_view name) const;
  double Real(std::string_view name) const;
  float Single(std::string_view name) const;
  /// `members` lists the names of the enumeration's values 0, 1, 2...
  template <class E>
  E Enum(std::string_view name, std::span<const std::string_view> members) const {
    return static_cast<E>(Member(name, members));
  }

  /// Lenient readers: an absent or invalid cell gives the fallback, or the empty text.
  int IntOr(std::string_view name, int fallback) const;
  double RealOr(std::string_view name, double fallback) const;
  std::string Text(std::string_view name) const;

  /// Throws a TableError that names the file, this row and the column.
  [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

 private:
  friend CSVRow OrvalisExtension::ToDictionary(CSVRow row);

  int Member(std::string_view name, std::span<const std::string_view> members) const;

  std::vector<Column> columns_;
  std::string file_;
  int line_ = 0;
  bool exactNames_ = false;
};

/// Reads the game's dialect of CSV: a header line, then one record a line. Double quotes protect commas, "<br>"
/// stands for a line break, backslashes are dropped, and a line whose first cell is empty is skipped.
class CSVParser {
 public:
  /// Never fails. `file` is what errors about the rows will call their source.
  static std::vector<CSVRow> parseString(std::string_view text, const std::string& file = "table");
  /// The file at `path` if there is one, else the built-in resource of that name. Throws TableError without either.
  static std::vector<CSVRow> parseFile(const std::string& path);
  /// A built-in table, named like "Data/engines". Throws TableError when there is none.
  static std::vector<CSVRow> parseResource(const std::string& name);
};

}  // namespace Tarnwell
