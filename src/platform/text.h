#pragma once

#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text.
namespace platform {

/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

/// Leaves out empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Removes white space, Unicode's included, from both ends.
std::string Trim(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// In Unicode's canonical composition (NFC): a letter and the marks on it become one character wherever there is one.
std::string Composed(std::string_view text);

/// Controls (Cc), format characters (Cf) such as the zero-width space and the marks of direction, and the line and
/// paragraph separators. None of them shows, and some change how the letters around them show.
bool IsControlOrFormat(char32_t character);

/// Whether a character of the text leaves a mark of its own: one that is neither blank, nor a control or format
/// character, nor a mark that only combines with the letter before it, nor a filler that stands for nothing.
bool HasVisibleCharacter(std::string_view text);

size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, size_t count);

/// Escapes every byte but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view text);

/// Undoes `PercentEncode` and reads '+' as a space, as forms write it.
std::string PercentDecode(std::string_view text);

/// Compares dotted versions number by number ("1.10" is after "1.9"; missing parts are 0). Gives -1, 0 or 1.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace platform
