/*
 * Masks unwanted words in text that is to be shown. `OnBegin` loads one word list, the region's or
 * the global one, into the search that `Filter` then uses, so it has to run first. A list in the
 * data folder takes the place of the built-in one. `FilterWords` is the shortcut for callers that
 * don't hold the filter.
 */
#include "online/illegal_words_filter.h"

#include <regex>
#include <set>
#include <vector>

#include "data/config.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

constexpr char kGlobalList[] = "illegal_words.csv";
constexpr char kRegionalList[] = "illegal_words_cml.csv";

// A file that can't be read counts as empty text.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text = platform::ReadFile(file).value_or("");
  // Left in place, the mark would become part of the first word, which would then match nothing in
  // ordinary text.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return platform::Split(std::regex_replace(text, std::regex(IllegalWordsFilter::LINE_SPLIT_RE), "\n"), '\n');
}

// Quotes a word only if it holds a comma or a quote, and doubles the quotes within: `a"b` becomes
// `"a""b"`.
std::string CsvField(const std::string& word) {
  if (word.find_first_of(",\"") == std::string::npos) return word;
  return '"' + platform::Replace(word, "\"", "\"\"") + '"';
}

}  // namespace

IllegalWordsFilter::IllegalWordsFilter()
    : illegalWordsFile(platform::AssetFolder() / "data" / kGlobalList),
      illegalWordsFileCML(platform::AssetFolder() / "data" / kRegionalList) {}

void IllegalWordsFilter::OnBegin() {
  const bool regional = Config::AppRegion == Config::Region::CML;
  const std::filesystem::path stored = platform::DataFolder() / (regional ? kRegionalList : kGlobalList);
  const std::filesystem::path& builtIn = regional ? illegalWordsFileCML : illegalWordsFile;
  // With an error code to fill, `exists` answers false instead of throwing, so a failed check
  // falls back to the built-in list.
  std::error_code countsAsMissing;
  illegalWordsSearch.SetKeywords(ReadLines(std::filesystem::exists(stored, countsAsMissing) ? stored : builtIn));
}

std::string IllegalWordsFilter::Filter(std::string_view sourceText, char32_t replace) const {
  // Spaces around the text are dropped even when no word is replaced.
  return illegalWordsSearch.Replace(platform::Trim(sourceText), replace);
}

// Rewrites the built-in global list, sorted and without duplicates, into the data folder, where
// the next `OnBegin` outside the CML region prefers it. The keywords in use stay as they are. The
// lines `b`, `a`, `b` and an empty one are logged as 4 => 2.
void IllegalWordsFilter::OrganizeIllegalWords() const {
  const std::vector<std::string> lines = ReadLines(illegalWordsFile);
  std::set<std::string> words(lines.begin(), lines.end());
  words.erase("");
  std::string text;
  for (const std::string& word : words) text += CsvField(word) + "\n";
  if (!platform::WriteFile(platform::DataFolder() / kGlobalList, text)) return;
  platform::log::Info("Organize Illegal Words Finish from {0} => {1}", lines.size(), words.size());
}

std::string FilterWords(std::string_view text) {
  const IllegalWordsFilter* filter = IllegalWordsFilter::instance();
  // Before there is a filter, the text comes back unchanged, not even trimmed.
  return filter ? filter->Filter(text) : std::string(text);
}
