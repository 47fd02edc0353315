#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/behaviour.h"
#include "platform/word_matcher.h"

/// Masks the region's listed words in texts that players write. It loads its list on its first frame.
class IllegalWordsFilter final : public Tarnwell::SceneSingleton<IllegalWordsFilter> {
 public:
  static constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";

  IllegalWordsFilter();

  /// The text, trimmed, with each character of a listed word replaced.
  std::string Filter(std::string_view sourceText, char32_t replace = U'*') const;

  /// For developers: writes the built-in global list to the data folder, sorted and without duplicates.
  void OrganizeIllegalWords() const;

  /// The built-in lists, for when the data folder has none.
  std::filesystem::path illegalWordsFile;
  std::filesystem::path illegalWordsFileCML;

 protected:
  void OnBegin() override;

 private:
  platform::WordMatcher illegalWordsSearch{/*jumpLength=*/1};
};

/// What a player wrote, as it may be shown: through the scene's filter, if it has one.
std::string FilterWords(std::string_view text);
