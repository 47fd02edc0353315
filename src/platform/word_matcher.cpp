/*
 * Masks keywords by searching a normalised copy of the text and writing into the original.
 * Normalising keeps one character for one, so an index means the same place in both. `SetKeywords`
 * files each keyword under its first character, `Replace` tries at each position those filed
 * there, and `EndOfOccurrence` follows the rest across filler.
 */
#include "platform/word_matcher.h"

#include <algorithm>
#include <memory>
#include <opencc/SimpleConverter.hpp>
#include <ranges>
#include <set>

#include "platform/log.h"
#include "platform/text.h"

namespace platform {
namespace {

enum class CharacterClass { None, Letter, Digit, Ideograph };

constexpr bool InRange(char32_t character, char32_t first, char32_t last) {
  return character >= first && character <= last;
}

CharacterClass ClassOf(char32_t character) {
  if (InRange(character, U'a', U'z')) return CharacterClass::Letter;
  if (InRange(character, U'0', U'9')) return CharacterClass::Digit;
  if (InRange(character, 0x4E00, 0x9FA5)) return CharacterClass::Ideograph;
  return CharacterClass::None;
}

bool ShareClass(char32_t a, char32_t b) { return ClassOf(a) == ClassOf(b) && ClassOf(a) != CharacterClass::None; }

/// Whether two neighbours belong to one word or one number.
bool RunTogether(char32_t a, char32_t b) { return ShareClass(a, b) && ClassOf(a) != CharacterClass::Ideograph; }

std::unique_ptr<opencc::SimpleConverter> LoadSimplifier() {
  try {
    return std::make_unique<opencc::SimpleConverter>("t2s.json");
  } catch (const std::exception& error) {
    log::Warning("Traditional ideographs are not matched; install libopencc-data ({})", error.what());
    return nullptr;
  }
}

char32_t Simplify(char32_t ideograph) {
  // Loaded once, at the first ideograph, so a failure is logged once as well.
  static const auto simplifier = LoadSimplifier();
  if (!simplifier) return ideograph;
  const std::u32string simplified = DecodeUtf8(simplifier->Convert(EncodeUtf8({&ideograph, 1})));
  // A longer result is refused, as it would shift the positions that `Replace` relies on.
  return simplified.size() == 1 && ShareClass(simplified[0], ideograph) ? simplified[0] : ideograph;
}

char32_t Normalise(char32_t character) {
  // Must come before the lower-casing: full-width A, 0xFF21, becomes 0x41 here and then 'a'.
  if (InRange(character, 0xFF00, 0xFF5E)) character = character - 0xFF00 + U' ';
  if (InRange(character, U'A', U'Z')) return character - U'A' + U'a';
  if (character == U'⓪') return U'0';
  for (const char32_t one : {U'❶', U'➀', U'➊', U'㈠'}) {
    if (InRange(character, one, one + 8)) return character - one + U'1';
  }
  return ClassOf(character) == CharacterClass::Ideograph ? Simplify(character) : character;
}

std::u32string Normalise(std::u32string text) {
  for (char32_t& character : text) character = Normalise(character);
  return text;
}

}  // namespace

void WordMatcher::SetKeywords(const std::vector<std::string>& keywords) {
  keywordsByFirstCharacter_.clear();
  for (const std::string& keyword : keywords) {
    const std::u32string normal = Normalise(DecodeUtf8(keyword));
    if (!normal.empty()) keywordsByFirstCharacter_[normal.front()].push_back(normal);
  }
}

std::string WordMatcher::Replace(std::string_view text, char32_t mask) const {
  std::u32string masked = DecodeUtf8(text);
  const std::u32string normal = Normalise(masked);
  for (size_t start = 0; start < normal.size(); ++start) {
    const auto candidates = keywordsByFirstCharacter_.find(normal[start]);
    if (candidates == keywordsByFirstCharacter_.end()) continue;
    // Keeps "cat" from matching in "concat"; ideographs have no such limit.
    if (start > 0 && RunTogether(normal[start - 1], normal[start])) continue;
    for (const std::u32string& keyword : candidates->second) {
      // Without an occurrence the end equals `start` and nothing is filled. Matching reads
      // `normal`, so earlier masks hide no overlapping keyword.
      std::fill(masked.begin() + start, masked.begin() + EndOfOccurrence(normal, start, keyword), mask);
    }
  }
  return EncodeUtf8(masked);
}

/// Where the longest occurrence that begins at `start` ends, or `start` when there is none.
size_t WordMatcher::EndOfOccurrence(std::u32string_view text, size_t start, std::u32string_view keyword) const {
  // Filler can itself be the keyword's next character, so several readings are followed at once.
  std::set<size_t> ends = {start + 1};
  // `ends` holds the places just after each way to match the first k characters.
  for (size_t k = 1; k < keyword.size() && !ends.empty(); ++k) {
    std::set<size_t> nextEnds;
    for (const size_t end : ends) {
      for (size_t at = end; at < text.size() && at <= end + jumpLength_; ++at) {
        if (text[at] == keyword[k]) nextEnds.insert(at + 1);
        // The match is tested first, so "ab" is found in "ab" although both are letters. With a
        // jump of 1 it is also found in "a-b", but not in "axb", where the x stops the search.
        if (ShareClass(text[at], keyword[k - 1])) break;
      }
    }
    ends = std::move(nextEnds);
  }
  // Tries the longest reading first and falls back to shorter ones when a word or number goes on:
  // "cat" is not found in "cats".
  for (const size_t end : ends | std::views::reverse) {
    if (end == text.size() || !RunTogether(keyword.back(), text[end])) return end;
  }
  return start;
}

}  // namespace platform
