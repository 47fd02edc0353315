/*
 * Turns a table's text into rows of named cells, and converts a cell only when a getter asks for
 * it. A file is read whole, split into lines and then into cells, and each cell is stored under
 * the name at its place in the first line. The strict getters end in Fail, whose TableError names
 * the file, row and column; IntOr, RealOr and Text put up with a missing or unreadable cell. A bad
 * value therefore surfaces when its column is read, not when the file is parsed.
 */
#include "data/csv_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace {

constexpr std::string_view kResourcePrefix = "Data/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kQuote = '"';

bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// Commas count as grouping and are dropped, so "1,250.5" reads as 1250.5 and "1,5" as 15.
std::optional<double> ParseReal(std::string text) {
  std::erase(text, ',');
  return platform::ParseDouble(text);
}

/// A line ends at CR LF, LF CR, LF or CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
  constexpr std::string_view kBreaks = "\r\n";
  std::vector<std::string_view> lines;
  for (auto end = text.find_first_of(kBreaks); end != text.npos; end = text.find_first_of(kBreaks)) {
    lines.push_back(text.substr(0, end));
    const std::string_view pair = text.substr(end, 2);
    text.remove_prefix(end + (pair == "\r\n" || pair == "\n\r" ? 2 : 1));
  }
  // The rest is added even when empty, so the result has at least one line and parseString may
  // take the front. Empty lines are kept, which keeps row numbers true to the file.
  lines.push_back(text);
  return lines;
}

/// A comma separates cells when an even number of quotes follows it, so the line is scanned from its end.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  bool quoted = false;
  // For 7,"a,b",c the scan cuts off c, passes the comma between the quotes, cuts off "a,b" and
  // leaves 7. The cells are gathered backwards, hence the reversal at the end.
  for (std::size_t at = line.size(); at-- > 0;) {
    if (line[at] == kQuote) quoted = !quoted;
    if (line[at] != ',' || quoted) continue;
    cells.push_back(line.substr(at + 1));
    line = line.substr(0, at);
  }
  cells.push_back(line);
  std::ranges::reverse(cells);
  return cells;
}

// Lines are split before quotes are looked at, so a cell cannot hold a real line break and writes
// <br> instead. Backslashes vanish whatever follows them.
std::string CellText(std::string_view raw) {
  while (raw.starts_with(kQuote)) raw.remove_prefix(1);
  while (raw.ends_with(kQuote)) raw.remove_suffix(1);
  std::string text(raw);
  std::erase(text, '\\');
  return platform::Replace(platform::Replace(text, "\"\"", "\""), "<br>", "\n");
}

std::vector<Tarnwell::CSVRow> ParseFileAt(const std::filesystem::path& file) {
  const std::optional<std::string> content = platform::ReadFile(file);
  if (!content) throw TableError(fmt::format("{}: the table is missing or cannot be read", file.string()));
  std::string_view text = *content;
  // Left in place, the mark would become part of the first column's name, and lookups of that
  // column would fail.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return Tarnwell::CSVParser::parseString(text, file.string());
}

template <class T>
T ValueOrFail(const Tarnwell::CSVRow& row, std::string_view name, std::optional<T> value, std::string_view expected) {
  if (!value) row.Fail(name, fmt::format("\"{}\" is not {}", row.Text(name), expected));
  return *value;
}

}  // namespace

std::vector<int> cell::ParseIntList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : platform::Split(text, ',')) {
    // Pieces that are not whole numbers are skipped without an error: "3,x,5" gives 3 and 5.
    if (const auto number = platform::ParseInt(piece)) numbers.push_back(*number);
  }
  return numbers;
}

// Accepts a member's exact name or its index, the name first. With three members "2" gives 2,
// while "3" and "-1" give nothing.
std::optional<int> cell::ParseMember(std::string_view text, std::span<const std::string_view> members) {
  const auto named = std::ranges::find(members, text);
  if (named != members.end()) return static_cast<int>(named - members.begin());
  const auto number = platform::ParseInt(text);
  return number && *number >= 0 && std::cmp_less(*number, members.size()) ? number : std::nullopt;
}

// From here on Find tells upper case from lower case; Set still does not.
Tarnwell::CSVRow OrvalisExtension::ToDictionary(Tarnwell::CSVRow row) {
  row.exactNames_ = true;
  return row;
}

namespace Tarnwell {

// Names that differ only in the case of ASCII letters share one column, which keeps the first
// spelling and the last text. The header "Id,id" over the cells "4,9" leaves a single column "Id"
// holding 9.
void CSVRow::Set(std::string_view name, std::string text) {
  for (Column& column : columns_) {
    if (!SameLetters(column.first, name)) continue;
    column.second = std::move(text);
    return;
  }
  columns_.emplace_back(name, std::move(text));
}

const std::string* CSVRow::Find(std::string_view name) const {
  for (const auto& [columnName, text] : columns_) {
    if (exactNames_ ? columnName == name : SameLetters(columnName, name)) return &text;
  }
  return nullptr;
}

// Only an absent column fails here; an empty cell passes and is left to the caller's conversion.
const std::string& CSVRow::Required(std::string_view name) const {
  const std::string* text = Find(name);
  if (!text) Fail(name, "the cell is missing");
  return *text;
}

int CSVRow::Int(std::string_view name) const {
  return ValueOrFail(*this, name, platform::ParseInt(Required(name)), "a whole number");
}

std::int64_t CSVRow::Long(std::string_view name) const {
  return ValueOrFail(*this, name, platform::ParseInt64(Required(name)), "a whole number");
}

double CSVRow::Real(std::string_view name) const {
  return ValueOrFail(*this, name, ParseReal(Required(name)), "a number");
}

float CSVRow::Single(std::string_view name) const {
  const double value = Real(name);
  // Checked before the cast, because converting a double beyond float's range is undefined.
  if (std::abs(value) > std::numeric_limits<float>::max()) Fail(name, "the number is too large");
  return static_cast<float>(value);
}

int CSVRow::Member(std::string_view name, std::span<const std::string_view> members) const {
  const std::optional<int> member = cell::ParseMember(Required(name), members);
  if (!member) Fail(name, fmt::format("\"{}\" is not one of {}", Text(name), fmt::join(members, ", ")));
  return *member;
}

// Text that is not a whole number also yields the fallback, with no error; Int is the getter that
// reports it.
int CSVRow::IntOr(std::string_view name, int fallback) const {
  return platform::ParseInt(Text(name)).value_or(fallback);
}

double CSVRow::RealOr(std::string_view name, double fallback) const { return ParseReal(Text(name)).value_or(fallback); }

std::string CSVRow::Text(std::string_view name) const {
  const std::string* text = Find(name);
  return text ? *text : std::string();
}

void CSVRow::Fail(std::string_view name, std::string_view problem) const {
  throw TableError(fmt::format("{}, row {}, column \"{}\": {}", file_, line_, name, problem));
}

std::vector<CSVRow> CSVParser::parseString(std::string_view text, const std::string& file) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const std::vector<std::string_view> header = SplitCells(lines.front());
  std::vector<CSVRow> rows;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    const std::vector<std::string_view> cells = SplitCells(lines[index]);
    // Skips blank lines, and also rows whose first cell is empty even if later cells are filled.
    if (cells.front().empty()) continue;
    // Counted from 1 with the header as row 1, so the first data line is row 2 in error messages.
    CSVRow& row = rows.emplace_back(file, static_cast<int>(index) + 1);
    // Cells beyond the header are dropped; a short line leaves its last columns absent, not empty.
    for (std::size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
      row.Set(header[column], CellText(cells[column]));
    }
  }
  return rows;
}

std::vector<CSVRow> CSVParser::parseFile(const std::string& path) {
  std::error_code error;
  // With the error code a failed check answers false instead of throwing, and the path is then
  // tried as a resource.
  if (std::filesystem::is_regular_file(path, error)) {
    platform::log::Info("Load file: {}", path);
    return ParseFileAt(path);
  }
  platform::log::Info("Load Resource: {}", path);
  return parseResource(path);
}

std::vector<CSVRow> CSVParser::parseResource(const std::string& name) {
  if (!name.starts_with(kResourcePrefix)) throw TableError(fmt::format("{}: the table is missing", name));
  // "Data/levels" becomes data/levels.csv in the asset folder, so names come without the
  // extension.
  return ParseFileAt(platform::AssetFolder() / "data" / (name.substr(kResourcePrefix.size()) + ".csv"));
}

}  // namespace Tarnwell
