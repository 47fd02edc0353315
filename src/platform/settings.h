#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/json_fwd.h"

/// Hosts, links, app ids and keys: the defaults of `assets/data/settings.json`, overridden by the settings file.
namespace platform::settings {

/// Reads the defaults again and lays `file` over them, unless it is empty. Throws `std::runtime_error`, saying what is
/// wrong, when the file cannot be read or is not a JSON object.
void Load(const std::filesystem::path& file);

/// The setting, or a null value.
const Json& Get(std::string_view key);

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);

/// A setting that is an address. One that is empty or starts with "/" is on the backend, so `ServerUrl()` goes before
/// it.
std::string GetUrl(std::string_view key);

/// Overrides one setting until the next `Load`.
void Set(std::string_view key, const Json& value);

}  // namespace platform::settings
