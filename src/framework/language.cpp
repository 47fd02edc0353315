/*
 * Translates between languages, their names and their column codes through one array. An enum
 * value is the index of its entry, so names and codes are read directly, while the way back is a
 * search from the front. Some codes begin with "#", which belongs to the column's name and which
 * device tags lack.
 */
#include "framework/language.h"

#include <iterator>
#include <string>

namespace language {
namespace {

// Both views point at string literals, so what Name and ColumnCode return stays valid for the
// whole run.
struct Entry {
  std::string_view name;
  std::string_view code;
};

// The order must be that of SystemLanguage. "zh-Hans" stands here twice, and a search meets
// Chinese before ChineseSimplified.
constexpr Entry kLanguages[] = {
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "by"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh-Hans"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "#en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "#fr"},
    {"German", "#de"},
    {"Greek", "el"},
    {"Hebrew", "iw"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "in"},
    {"Italian", "#it"},
    {"Japanese", "#ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no"},
    {"Polish", "#pl"},
    {"Portuguese", "#pt"},
    {"Romanian", "ro"},
    {"Russian", "#ru"},
    {"SerboCroatian", "sh"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "#es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-Hans"},
    {"ChineseTraditional", "#zh-Hant"},
    {"Unknown", "en"},
};
// Catches an entry added on one side only, but not two entries in the wrong order.
static_assert(std::size(kLanguages) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

const Entry& EntryOf(SystemLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  // A value outside the enum is treated as ChineseSimplified, whose index is in range, so the
  // recursion ends after one step.
  return index < std::size(kLanguages) ? kLanguages[index] : EntryOf(SystemLanguage::ChineseSimplified);
}

std::optional<SystemLanguage> Find(std::string_view Entry::*field, std::string_view text) {
  for (std::size_t index = 0; index < std::size(kLanguages); ++index) {
    if (kLanguages[index].*field == text) return static_cast<SystemLanguage>(index);
  }
  return std::nullopt;
}

}  // namespace

std::string_view Name(SystemLanguage language) { return EntryOf(language).name; }

std::optional<SystemLanguage> FromName(std::string_view name) { return Find(&Entry::name, name); }

std::string_view ColumnCode(SystemLanguage language) { return EntryOf(language).code; }

SystemLanguage FromColumnCode(std::string_view code) {
  // "#en" finds English itself, while "en" finds the entry of Unknown and becomes English below.
  // "zh-Hans" finds Chinese and becomes ChineseSimplified.
  const SystemLanguage language = Find(&Entry::code, code).value_or(SystemLanguage::Unknown);
  if (language == SystemLanguage::Chinese) return SystemLanguage::ChineseSimplified;
  return language == SystemLanguage::Unknown ? SystemLanguage::English : language;
}

SystemLanguage FromTag(std::string_view tag) {
  // Tested first, because the search below would return Chinese for this tag.
  if (tag == ColumnCode(SystemLanguage::ChineseSimplified)) return SystemLanguage::ChineseSimplified;
  // The marked code goes first: "en" must match "#en", since the plain "en" belongs to Unknown.
  // "ko" has no marked code and is found by the plain search.
  const std::optional<SystemLanguage> marked = Find(&Entry::code, "#" + std::string(tag));
  return marked ? *marked : Find(&Entry::code, tag).value_or(SystemLanguage::Unknown);
}

}  // namespace language
