/*
 * Holds the settings as one JSON object in memory, read from the defaults on first use and
 * replaced as a whole by `Load`. The getters look up the current object each time, so they see a
 * `Set` or `Load` at once.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/platform.h"

namespace platform::settings {
namespace {

Json ReadObject(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("The settings file {} cannot be read.", file.string()));
  auto document = json::Parse(*text);
  if (!document || !document->is_object()) {
    throw std::runtime_error(fmt::format("The settings file {} must hold one JSON object.", file.string()));
  }
  return std::move(*document);
}

Json ReadDefaults() { return ReadObject(AssetFolder() / "data/settings.json"); }

Json& Current() {
  static Json current = ReadDefaults();
  return current;
}

}  // namespace

void Load(const std::filesystem::path& file) {
  // The new settings are built aside, so a file that throws leaves the current ones as they were.
  Json loaded = ReadDefaults();
  // Nested objects are merged and a null removes a member: {"a": {"y": null}} over {"a": {"x": 1,
  // "y": 2}} leaves {"a": {"x": 1}}. Arrays are replaced whole.
  if (!file.empty()) loaded.merge_patch(ReadObject(file));
  Current() = std::move(loaded);
}

// The reference may point into the current object, so do not keep it across `Load` or `Set`.
const Json& Get(std::string_view key) { return json::Member(Current(), key); }

std::string GetString(std::string_view key, std::string_view fallback) { return json::AsString(Get(key), fallback); }
int GetInt(std::string_view key, int fallback) { return json::AsInt(Get(key), fallback); }
bool GetBool(std::string_view key, bool fallback) { return json::AsBool(Get(key), fallback); }

std::string GetUrl(std::string_view key) {
  const std::string url = GetString(key);
  return url.empty() || url.starts_with('/') ? ServerUrl() + url : url;
}

void Set(std::string_view key, const Json& value) { Current()[std::string(key)] = value; }

}  // namespace platform::settings
