#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/csv_parser.h"
#include "framework/language.h"

namespace Tarnwell {

/// One row of the texts table.
class L10NInfo {
 public:
  explicit L10NInfo(CSVRow row);

  /// The text in the current language; the English one when the row has no cell for it.
  const std::string& CurLanguage() const;

  std::string key;
  std::string comment;
  CSVRow dict;
};

/// A language that the player can choose.
class L10NSupport {
 public:
  L10NSupport(std::string isoCode, std::string displayName, SystemLanguage sysLanguage)
      : _ISOCode(std::move(isoCode)), _displayName(std::move(displayName)), _sysLanguage(sysLanguage) {}

  const std::string& ISOCode() const { return _ISOCode; }
  const std::string& DisplayName() const { return _displayName; }
  SystemLanguage SysLanguage() const { return _sysLanguage; }

 private:
  std::string _ISOCode;
  std::string _displayName;
  SystemLanguage _sysLanguage;
};

/// Holds the texts table and the current language, and turns keys into the texts that the player reads.
class L10N {
 public:
  /// An event without arguments. A subscriber must unsubscribe before it goes, and may do so while the event fires.
  class Event {
   public:
    /// Replaces the owner's earlier subscription.
    void Subscribe(const void* owner, std::function<void()> callback);
    void Unsubscribe(const void* owner);
    void Fire() const;

   private:
    using Subscriber = std::pair<const void*, std::function<void()>>;

    std::vector<Subscriber> subscribers_;
  };

  static constexpr const char* Key_CurLanguage = "Key_CurLanguage";

  static L10N& Instance();
  /// The text of `key` in the current language, or "NOKey_" and the key when the table lacks it.
  static std::string T(std::string_view key);
  /// The languages that the table's "SUPPORT_LANGUAGE" row offers.
  static std::vector<L10NSupport> SupportLanguages();

  /// Replaces the table, then applies the saved language. Throws TableError when there is no such table.
  void LoadWithPath(const std::string& file);
  /// Adds the rows of that table whose keys the loaded one lacks, as an older copy of the table does.
  void AddMissingFrom(const std::string& file);
  /// Announces and saves a change of language. Does nothing for the current one.
  void SetLanguage(SystemLanguage lang);
  /// Makes every label show its text again.
  void CallLangaugeChanged() const { ActionOnLanguageChanged.Fire(); }

  SystemLanguage CurLanguage() const { return _curLanguage; }
  /// True for any of the three Chinese languages.
  bool CurLanguageIsChinese() const;
  std::string_view CurISOCode() const { return language::ColumnCode(_curLanguage); }
  std::string_view Get2LetterISOCodeFromSystemLanguage(SystemLanguage lang) const { return language::ColumnCode(lang); }
  SystemLanguage GetSystemLanguageFrom2LetterISOCode(std::string_view code) const {
    return language::FromColumnCode(code);
  }

  Event ActionOnLanguageChanged;

 private:
  /// Lets a string_view look a key up without being copied.
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  L10N();

  SystemLanguage _curLanguage;
  std::unordered_map<std::string, L10NInfo, KeyHash, std::equal_to<>> objects;
};

}  // namespace Tarnwell
