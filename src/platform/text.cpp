/*
 * Splits, trims, converts and compares texts that are expected to be UTF-8 but may hold broken
 * bytes. The functions that work on characters take them one at a time through `TakeCharacter`,
 * which decides what a broken byte counts as. The others work on bytes and leave those outside
 * ASCII alone or, in percent encoding, escape them.
 */
#include "platform/text.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeCharacter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  // GLib answers a broken or cut-off sequence with a number above the Unicode range, which the
  // validation below refuses.
  const gunichar character = first < 0x80 ? first : g_utf8_get_char_validated(text.data(), text.size());
  const bool valid = g_unichar_validate(character);
  // A broken sequence costs one byte, so decoding always moves on and recovers at the next
  // character: the bytes C3 41 give the replacement character and then "A", while C3 A9 is taken
  // whole as U+00E9.
  text.remove_prefix(valid ? g_utf8_skip[first] : 1);
  return valid ? character : kReplacementCharacter;
}

// The callers pass GLib's ASCII functions, which ignore the locale and leave bytes from 0x80 up
// unchanged, so UTF-8 sequences survive.
std::string MapBytes(std::string_view text, char (*map)(char)) {
  std::string mapped(text);
  std::ranges::transform(mapped, mapped.begin(), map);
  return mapped;
}

// A missing part counts as 0, and only leading digits are read: "3-beta" gives 3.
long long VersionPart(const std::vector<std::string>& parts, size_t index) {
  return index < parts.size() ? std::strtoll(parts[index].c_str(), nullptr, 10) : 0;
}

}  // namespace

// There is always one piece more than there are separators: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
  const char* begin = nullptr;
  const char* end = nullptr;
  // `begin` stays at the first character that is not a space, and `end` moves behind each later
  // one. For " a b " they finish at offsets 1 and 4, which keeps the inner space.
  while (!text.empty()) {
    const char* at = text.data();
    if (g_unichar_isspace(TakeCharacter(text))) continue;
    if (!begin) begin = at;
    end = text.data();
  }
  return begin ? std::string(begin, end) : std::string();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match and never looks at inserted text, so replacing "a" by
  // "aa" ends. An empty `from` would match forever, so it leaves the text unchanged.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return MapBytes(text, g_ascii_tolower); }
std::string ToUpper(std::string_view text) { return MapBytes(text, g_ascii_toupper); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(g_unichar_validate(character) ? character : kReplacementCharacter, bytes));
  }
  return text;
}

std::string Composed(std::string_view text) {
  // Normalizing needs valid UTF-8, so broken bytes become replacement characters first. After
  // that, "e" followed by U+0301 turns into the single U+00E9.
  const std::string valid = EncodeUtf8(DecodeUtf8(text));
  char* composed = g_utf8_normalize(valid.data(), static_cast<gssize>(valid.size()), G_NORMALIZE_NFC);
  std::string result = composed ? composed : valid;
  g_free(composed);
  return result;
}

bool IsControlOrFormat(char32_t character) {
  switch (g_unichar_type(character)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR:
      return true;
    default:
      return false;
  }
}

bool HasVisibleCharacter(std::string_view text) {
  // Letters or a symbol by their class, yet drawn as empty space.
  constexpr char32_t kFillers[] = {0x115F, 0x3164, 0xFFA0, 0x2800};
  return std::ranges::any_of(DecodeUtf8(text), [&](char32_t character) {
    // The zero-width test rules out combining marks, which show nothing without a character to sit
    // on.
    return !g_unichar_isspace(character) && !IsControlOrFormat(character) && !g_unichar_iszerowidth(character) &&
           g_unichar_type(character) != G_UNICODE_UNASSIGNED && g_unichar_type(character) != G_UNICODE_SURROGATE &&
           std::ranges::find(kFillers, character) == std::end(kFillers);
  });
}

size_t CharacterCount(std::string_view text) { return DecodeUtf8(text).size(); }

std::string FirstCharacters(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  // Copies the original bytes, not the decoded characters, so broken bytes stay as they were and
  // no valid character is cut in half.
  return std::string(text.substr(0, text.size() - rest.size()));
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (g_ascii_isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else {
      // The cast keeps bytes from 0x80 up from being formatted as negative numbers: U+00E9 becomes
      // "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hexadecimal digits after it stays as it is, so "100%" is unchanged. A "+"
    // becomes a space, yet `PercentEncode` output survives the way back because it writes a plus
    // as "%2B".
    if (text[i] == '%' && i + 2 < text.size() && g_ascii_isxdigit(text[i + 1]) && g_ascii_isxdigit(text[i + 2])) {
      decoded += static_cast<char>(g_ascii_xdigit_value(text[i + 1]) * 16 + g_ascii_xdigit_value(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

int CompareVersions(std::string_view a, std::string_view b) {
  const std::vector<std::string> left = Split(a, '.'), right = Split(b, '.');
  for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    // Parts are compared as numbers, so "1.10" is above "1.9", and "1.2" equals "1.2.0".
    if (VersionPart(left, i) != VersionPart(right, i)) return VersionPart(left, i) < VersionPart(right, i) ? -1 : 1;
  }
  return 0;
}

}  // namespace platform
