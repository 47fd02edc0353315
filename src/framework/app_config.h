#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json_fwd.h"

namespace Tarnwell {

class SceneBehaviour;

/// The document that tells the app its newest version, its data version and what to promote. It is fetched at every
/// start; without an answer the last good copy serves, and without that the built-in one.
class AppConfig {
 public:
  /// Gets a null value when there is no document at all.
  using Callback = std::function<void(const Json& config)>;

  static constexpr const char* Key_LocalConfig = "Key_LocalConfig";

  /// Asks for the document of this channel and version. Any JSON object that arrives is passed on, but only a usable
  /// one replaces the cached copy.
  static void LoadConfig(SceneBehaviour& host, Callback done);

  /// The same, but asks the framework's own host and describes the device to it.
  static void LoadFrameworkConfig(SceneBehaviour& host, Callback done);

  /// The built-in document, or a null value.
  static Json LoadBuildingConfig();

  /// The cached copy when it can be read, otherwise the built-in document as the last load found it.
  static Json LoadLocalConfig();

  /// Whether it has "latest_version", "update_link" and "data_version", and both versions parse.
  static bool IsUsable(const Json& config);

  /// The "data_version", which is an integer written as a text; nothing when it is anything else.
  static std::optional<int64_t> DataVersion(const Json& config);

  /// The value that the app was packaged with under `name`: the setting of that name in lower case.
  static std::string GetChannelId(std::string_view name);

  static std::filesystem::path configFilePath();
  static std::filesystem::path BuiltInFilePath();

 private:
  static Callback CacheOrFallBack(Callback done);

  static Json _buildingCfg;
};

}  // namespace Tarnwell
