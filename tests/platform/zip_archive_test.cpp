/*
 * Checks which entries of a zip archive are unpacked and which make ExtractZip refuse it as a
 * whole. Extract writes the bytes to a file and unpacks that into the staging folder, which must
 * not exist after a refusal.
 */
#include "platform/zip_archive.h"

#include "platform/files.h"
#include "platform/text.h"
#include "support/test_support.h"
#include "support/zip_builder.h"

namespace platform {
namespace {

using test::BuildZip;

std::vector<std::string> Extract(const std::string& bytes) {
  WriteFile(DataFolder() / "Data.zip", bytes);
  return ExtractZip(DataFolder() / "Data.zip", DataFolder() / "staging", ".csv", 1000);
}

TEST(ZipArchive, TakesOnlyTopLevelFilesWithTheEnding) {
  // The names come back sorted, not in archive order, and an empty file counts.
  EXPECT_THAT(Extract(BuildZip({{"ships.csv", "id"}, {"prefs.db", "x"}, {"old/ships.csv", "x"}, {"empty.csv", ""}})),
              testing::ElementsAre("empty.csv", "ships.csv"));
  EXPECT_EQ(ReadFile(DataFolder() / "staging/ships.csv"), "id");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder() / "staging"), {}), 2);
}

TEST(ZipArchive, OneBadEntryRefusesTheWholeArchive) {
  // With 600 bytes, one copy fits the limit of 1000 but two do not, so the limit covers the sum.
  const test::ZipEntry good = {"a.csv", std::string(600, 'a')};
  // Unwanted endings are no excuse: b.txt is refused for its path. Changing qwz in the finished
  // archive leaves its checksum wrong.
  const std::pair<std::string, const char*> cases[] = {
      {BuildZip({good, {"../b.csv", "x"}}), "leaves"},
      {BuildZip({good, {"in\\..\\..\\b.txt", "x"}}), "leaves"},
      {BuildZip({good, {"/tmp/b.csv", "x"}}), "leaves"},
      {BuildZip({good, {"b.csv", "prefs.db", S_IFLNK}}), "link"},
      {BuildZip({good, {"b.csv", good.content}}), "more than"},
      {Replace(BuildZip({good, {"b.csv", "qwz"}}), "qwz", "qwx"), "damaged"},
      {"<html>", "not a zip"}};
  for (const auto& [bytes, reason] : cases) {
    EXPECT_THAT([&] { Extract(bytes); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "staging")) << reason;
  }
}

}  // namespace
}  // namespace platform
