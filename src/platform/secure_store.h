#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Secrets such as passwords and tokens: in the keyring when one answers, otherwise in an encrypted file whose key
/// lies outside the data folder. Each data folder has its own entries. Main thread only.
namespace platform::secure_store {

std::optional<std::string> Get(std::string_view key);

/// Logs a failure and returns false.
bool Set(std::string_view key, std::string_view value);

void Delete(std::string_view key);

}  // namespace platform::secure_store
