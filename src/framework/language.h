#pragma once

#include <optional>
#include <string_view>

/// The languages that a device can report. The chosen one is stored by its member name.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

namespace language {

/// The member name, such as "ChineseSimplified".
std::string_view Name(SystemLanguage language);
std::optional<SystemLanguage> FromName(std::string_view name);

/// The language's column in the texts table, such as "zh-Hans" or "#ja".
std::string_view ColumnCode(SystemLanguage language);
/// English for a code that is not known.
SystemLanguage FromColumnCode(std::string_view code);

/// The language of a device's tag, such as "ja" or "zh-Hans"; Unknown for one that the table has no code for.
SystemLanguage FromTag(std::string_view tag);

}  // namespace language
