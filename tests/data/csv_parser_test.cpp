/*
 * Parses small literal tables and compares the rows, the typed cell readers and the loaded tuning
 * values with what is expected. Rows are flattened to one string, so a short list of inputs and
 * outputs pins down the dialect.
 */
#include "data/csv_parser.h"

#include "data/global.h"
#include "data/table_files.h"

using Tarnwell::CSVParser;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::string Flatten(const std::vector<Tarnwell::CSVRow>& rows) {
  std::string text;
  for (const auto& row : rows) {
    text += '[';
    for (const auto& [name, value] : row.Columns()) text += name + '=' + value + ';';
    text += ']';
  }
  return text;
}

}  // namespace

TEST(CsvDialect, SplitsAndUnescapesAsTablesExpect) {
  // Blank lines vanish, and so does a row whose first cell is bare and empty, while a quoted empty
  // first cell keeps its row. A short row lacks its last columns, but a trailing comma gives an
  // empty cell. Names that differ only in case are one column: the first spelling stays and the
  // last value wins.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"a,b\n", ""},
      {"a\r\n1\r\n\r\n2\r3\n\r4\n", "[a=1;][a=2;][a=3;][a=4;]"},
      {"a,b\n,skipped\n\"\",kept", "[a=;b=kept;]"},
      {"a,b\n\"1,2\",c", "[a=1,2;b=c;]"},
      {"a,b\n\"\"\"x\"\"\",say \"\"hi\"\" now", "[a=x;b=say \"hi\" now;]"},
      {"a,b\nC:\\dir,one<br>two", "[a=C:dir;b=one\ntwo;]"},
      {"a,b\n1\n1, 2 ,3\n1,", "[a=1;][a=1;b= 2 ;][a=1;b=;]"},
      {"Name,name\n1,2", "[Name=2;]"},
      {"\"a\",b\n1,2", "[\"a\"=1;b=2;]"},
      {"a,b,c\n1,2\",3", "[a=1,2;b=3;]"},
  };
  for (const auto& [csv, expected] : cases) EXPECT_EQ(Flatten(CSVParser::parseString(csv)), expected) << csv;
}

TEST(CsvDialect, AFileMayStartWithAByteOrderMarkAndAMissingOneIsAnError) {
  EXPECT_EQ(Flatten(CSVParser::parseFile(test::TableFile("\xEF\xBB\xBFid\n7"))), "[id=7;]");
  for (const std::string path : {"/nowhere/engines.csv", "Data/nothing"}) {
    EXPECT_THAT([&] { CSVParser::parseFile(path); }, ThrowsMessage<TableError>(HasSubstr("missing")));
  }
}

TEST(CsvCells, StrictReadersRefuseWhatLenientOnesReplace) {
  constexpr std::string_view kMembers[] = {"Red", "Green"};
  const auto row = OrvalisExtension::ToDictionary(
      CSVParser::parseString("n,real,word,colour,big,ID\n +1 ,\"1,234.5e1\",green,Green,1e300,3").front());

  EXPECT_EQ(row.Int("n"), 1);
  EXPECT_EQ(row.Real("real"), 12345);
  EXPECT_EQ(row.Enum<int>("colour", kMembers), 1);
  // A number also counts as a member's index, so 1 passes; the 3 under ID is refused below, as two
  // members allow only 0 and 1.
  EXPECT_EQ(row.Enum<int>("n", kMembers), 1);
  EXPECT_EQ(row.IntOr("real", -1), -1);
  EXPECT_EQ(row.RealOr("absent", 2), 2);

  EXPECT_THROW(row.Int("real"), TableError);
  // Here names match exactly, and the column is called ID.
  EXPECT_THROW(row.Int("id"), TableError);
  EXPECT_THROW(row.Single("big"), TableError);
  EXPECT_THROW(row.Enum<int>("word", kMembers), TableError);
  EXPECT_THROW(row.Enum<int>("ID", kMembers), TableError);
}

TEST(TuningValues, TablesOverrideWhatTheyNameAndCanParse) {
  Global::LoadWithPath(
      test::TableFile("KEY,Value\nDAILY_AWARDS_INTERVAL,24\nPRESTIGE_PLANET,15.5\nPRIVACY_LINK\nOTHER,1"));
  Global::LoadWithPath(test::TableFile("key,value\nSHIP_SC_RATE,2e-2"));

  EXPECT_EQ(Global::DAILY_AWARDS_INTERVAL, 24);
  EXPECT_EQ(Global::SHIP_SC_RATE, 0.02);
  EXPECT_EQ(Global::PRESTIGE_PLANET, 15);
  EXPECT_EQ(Global::PRIVACY_LINK, "");
}

TEST(TuningValues, ARepeatedOrMissingKeyChangesNothing) {
  for (const char* csv : {"key,value\nMAIL_MAX_MAILS,1\nMAIL_MAX_MAILS,2", "name,value\nMAIL_MAX_MAILS,1"}) {
    EXPECT_THROW(Global::LoadWithPath(test::TableFile(csv)), TableError);
  }
  // Both tables are refused before a value is set; otherwise the first row would have left 1 here.
  EXPECT_EQ(Global::MAIL_MAX_MAILS, 30);
}
