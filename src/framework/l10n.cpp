/*
 * Looks up texts by key in a table that has a column for each language. Loading fills the table
 * and then applies the saved language, or the device's when no known one is saved. A change of
 * language is announced to the subscribers, which can then ask T for their texts again. A row
 * picks its cell by the singleton's current language, so nothing in the table changes with it.
 */
#include "framework/l10n.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace Tarnwell {
namespace {

constexpr std::string_view kFallbackColumn = "en";

SystemLanguage DeviceLanguage() { return language::FromTag(platform::device::Language()); }

}  // namespace

// `dict` has to stay the last member declared: it takes over the row that the other two are read
// from.
L10NInfo::L10NInfo(CSVRow row) : key(row.Text("key")), comment(row.Text("comment")), dict(std::move(row)) {}

const std::string& L10NInfo::CurLanguage() const {
  // Static, because the method returns a reference that must outlast the call.
  static const std::string kNoText;
  const std::string* text = dict.Find(L10N::Instance().CurISOCode());
  if (!text) text = dict.Find(kFallbackColumn);
  return text ? *text : kNoText;
}

void L10N::Event::Subscribe(const void* owner, std::function<void()> callback) {
  Unsubscribe(owner);
  subscribers_.emplace_back(owner, std::move(callback));
}

void L10N::Event::Unsubscribe(const void* owner) {
  std::erase_if(subscribers_, [owner](const auto& subscriber) { return subscriber.first == owner; });
}

void L10N::Event::Fire() const {
  // A callback may subscribe or unsubscribe anyone.
  for (const auto& [owner, callback] : std::vector(subscribers_)) {
    // The copy may still list an owner that unsubscribed during this round and may be destroyed by
    // now. One that subscribes during the round is not in the copy and waits for the next.
    if (std::ranges::count(subscribers_, owner, &Subscriber::first) > 0) callback();
  }
}

L10N::L10N() : _curLanguage(DeviceLanguage()) {}

L10N& L10N::Instance() {
  // Never destroyed, because labels that live to the end of the process still unsubscribe.
  static L10N* const _instance = new L10N;
  return *_instance;
}

std::string L10N::T(std::string_view key) {
  const auto& objects = Instance().objects;
  const auto found = objects.find(key);
  return found == objects.end() ? "NOKey_" + std::string(key) : found->second.CurLanguage();
}

std::vector<L10NSupport> L10N::SupportLanguages() {
  const auto& objects = Instance().objects;
  const auto found = objects.find(std::string_view("SUPPORT_LANGUAGE"));
  if (found == objects.end()) {
    platform::log::Warning(
        "!!!!!!! Set Auto Adjust Language By Data, Must Content \"SUPPORT_LANGUAGE\" Key In texts.csv");
    return {};
  }
  std::vector<L10NSupport> languages;
  for (const auto& [column, name] : found->second.dict.Columns()) {
    // Any other column counts as a language, with the cell as its display name: "#ja" gives
    // Japanese. A column whose code is unknown is offered as English.
    if (column != "key" && column != "comment") languages.emplace_back(column, name, language::FromColumnCode(column));
  }
  return languages;
}

void L10N::LoadWithPath(const std::string& file) {
  // Parsed before the old table is cleared, so a file that cannot be read and throws leaves the
  // old texts in place.
  std::vector<CSVRow> rows = CSVParser::parseFile(file);
  objects.clear();
  for (CSVRow& row : rows) {
    const std::string key = row.Text("key");
    // try_emplace leaves an existing entry alone, which is why the first row wins. Rows without a
    // key are skipped silently.
    if (key.empty() || objects.try_emplace(key, std::move(row)).second) continue;
    platform::log::Info("key={}", key);
    platform::log::Error("{}: the text {} is listed twice; the first row is used", file, key);
  }
  platform::log::Info("L10N {} objects loaded", objects.size());
  // Nothing fires when this language is already current, as after a reload; CallLangaugeChanged
  // refreshes the labels then.
  SetLanguage(language::FromName(platform::preferences::GetString(Key_CurLanguage)).value_or(DeviceLanguage()));
}

void L10N::AddMissingFrom(const std::string& file) {
  size_t added = 0;
  for (CSVRow& row : CSVParser::parseFile(file)) {
    const std::string key = row.Text("key");
    if (!key.empty() && objects.try_emplace(key, std::move(row)).second) ++added;
  }
  if (added > 0) platform::log::Info("L10N {} texts that the table lacks are taken from {}", added, file);
}

void L10N::SetLanguage(SystemLanguage lang) {
  if (lang == _curLanguage) return;
  // Changed before the event fires, because the subscribers read the current language while they
  // handle it.
  _curLanguage = lang;
  ActionOnLanguageChanged.Fire();
  platform::preferences::SetString(Key_CurLanguage, language::Name(lang));
}

bool L10N::CurLanguageIsChinese() const {
  return _curLanguage == SystemLanguage::Chinese || _curLanguage == SystemLanguage::ChineseSimplified ||
         _curLanguage == SystemLanguage::ChineseTraditional;
}

}  // namespace Tarnwell
