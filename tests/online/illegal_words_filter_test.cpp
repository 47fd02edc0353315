/*
 * Runs the word filter on small lists written to files, and checks which list a region gets, what
 * is masked and what tidying writes back. A filter loads in Frame(), so NewFilter sets the file
 * paths before that call.
 */
#include "online/illegal_words_filter.h"

#include "data/config.h"
#include "engine/frames.h"
#include "platform/files.h"

namespace {

class WordFilter : public WorldTest {
 protected:
  /// A filter that has loaded, and whose built-in lists are these.
  static IllegalWordsFilter& NewFilter(std::string_view global, std::string_view regional = "") {
    auto& filter = NewNode().Add<IllegalWordsFilter>();
    platform::WriteFile(filter.illegalWordsFile = test::TempFolder() / "global", global);
    platform::WriteFile(filter.illegalWordsFileCML = test::TempFolder() / "regional", regional);
    Frame();
    return filter;
  }
};

TEST_F(WordFilter, TheRegionsListComesFromTheDataFolderOrElseFromTheGame) {
  // A byte order mark and four kinds of line end, all in one list: none of them may stick to a
  // word.
  platform::WriteFile(platform::DataFolder() / "illegal_words.csv", "\xEF\xBB\xBFone\r\ntwo\rsix\n\rten\n");
  EXPECT_EQ(NewFilter("red", "tan").Filter("  one two six ten red tan "), "*** *** *** *** red tan");
  // The data folder has no list for this region, so the built-in regional one masks "tan", and
  // "one" passes.
  Config::AppRegion = Config::Region::CML;
  EXPECT_EQ(NewFilter("red", "tan").Filter("one red tan", U'#'), "one red ###");
}

TEST_F(WordFilter, TheShippedListMasksOnceItHasLoaded) {
  const auto& filter = NewNode().Add<IllegalWordsFilter>();
  EXPECT_EQ(filter.Filter(" Bastard Nova"), "Bastard Nova");
  Frame();
  EXPECT_EQ(filter.Filter(" Bastard Nova"), "******* Nova");
}

TEST_F(WordFilter, TidyingSortsDropsDuplicatesAndQuotes) {
  // The entry with a comma and a quote comes back quoted, its own quote doubled.
  NewFilter("red\n\nb,\"c\nred\r\nant").OrganizeIllegalWords();
  EXPECT_EQ(platform::ReadFile(platform::DataFolder() / "illegal_words.csv"), "ant\n\"b,\"\"c\"\nred\n");
}

}  // namespace
