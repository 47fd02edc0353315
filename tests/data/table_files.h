#pragma once

#include <string>
#include <string_view>

#include "data/csv_parser.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace test {

/// Writes a table into the test's folder and returns its path.
inline std::string TableFile(std::string_view csv) {
  const std::filesystem::path file = TempFolder() / "table.csv";
  platform::WriteFile(file, csv);
  return file.string();
}

/// Replaces the rows of a table.
template <class Manager>
void FillTable(Manager& table, std::string_view csv) {
  table.Clear();
  table.ParseList(Tarnwell::CSVParser::parseString(csv));
}

}  // namespace test
