#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

/// Finds listed words in a text, through the usual disguises: capitals, full-width and enclosed forms, traditional
/// ideographs, and filler between the characters. A word of letters or digits never matches inside a longer one.
class WordMatcher {
 public:
  /// Up to `jumpLength` characters may stand between two of a keyword's, unless they are of the same class (letter,
  /// digit or ideograph) as the one before.
  explicit WordMatcher(size_t jumpLength) : jumpLength_(jumpLength) {}

  /// Replaces the earlier keywords. Empty ones are skipped.
  void SetKeywords(const std::vector<std::string>& keywords);

  /// Puts `mask` in the place of each character of every occurrence, filler included.
  std::string Replace(std::string_view text, char32_t mask) const;

 private:
  size_t EndOfOccurrence(std::u32string_view text, size_t start, std::u32string_view keyword) const;

  size_t jumpLength_;
  std::unordered_map<char32_t, std::vector<std::u32string>> keywordsByFirstCharacter_;
};

}  // namespace platform
