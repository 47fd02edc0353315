/*
 * Runs a table of keywords, texts and masked results through one matcher, to show which disguises
 * are seen through.
 */
#include "platform/word_matcher.h"

#include "support/test_support.h"

namespace platform {
namespace {

TEST(WordMatcher, SeesThroughDisguisesButLeavesLongerWordsAlone) {
  struct Case {
    std::vector<std::string> keywords;
    const char* text;
    const char* masked;
  };
  // Each masked character gives one asterisk, separators included: a-b-c becomes five. Overlapping
  // matches are joined, so 星星空 is masked whole.
  const Case cases[] = {
      {{"abc"}, "ABC ＡｂＣ É", "*** *** É"},
      {{"abc"}, "a-b-c a--bc", "***** a--bc"},
      {{"ab"}, "a.b a1b axb cab abc ab1 1ab", "*** *** axb cab abc **1 1**"},
      {{"10"}, "❶⓪ ㈠0 ①0 110 x10x 1x0 120", "** ** ①0 110 x**x *** 120"},
      {{"飞龙"}, "大飛龍船 飞x龙 飞大龙", "大**船 *** 飞大龙"},
      {{"飛龍"}, "飞龙", "**"},
      {{"星星", "星空"}, "星星空", "***"},
      {{"a-b"}, "a--b", "****"},
      {{"", "AB"}, "ab", "**"},
      {{"ab"}, "", ""},
  };
  WordMatcher matcher(1);
  for (const auto& [keywords, text, masked] : cases) {
    // Must replace the previous keywords entirely, as the matcher is shared by all cases.
    matcher.SetKeywords(keywords);
    EXPECT_EQ(matcher.Replace(text, U'*'), masked) << text;
  }
}

}  // namespace
}  // namespace platform
