/*
 * Loads a JSON configuration document over HTTP and falls back to copies on the device. Both loads
 * first refresh the built-in document in _buildingCfg, then send a request whose callback is
 * wrapped by CacheOrFallBack. The wrapper passes on a reply that is an object, after caching it if
 * it is usable, and otherwise hands over what LoadLocalConfig finds.
 */
#include "framework/app_config.h"

#include "data/config.h"
#include "framework/device.h"
#include "framework/http_client.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace Tarnwell {
namespace {

namespace json = platform::json;
namespace log = platform::log;

constexpr float kTimeout = 5;

/// A null value unless the file holds a JSON object.
Json ReadObject(const std::filesystem::path& file) {
  // A failed read, a parse error and a root that is an array or a number all end as null, so
  // callers need only one test.
  const auto document = json::Parse(platform::ReadFile(file).value_or(""));
  return document && document->is_object() ? *document : Json();
}

// A language other than exactly "zh-Hans" is reported as "en", so "zh-Hant" also becomes "en".
// While no first version is stored in the preferences, "init_ver" equals "ver".
HTTPClient::Parameters DescribeDevice() {
  return {{"os", "android"},
          {"os_ver", Device::OS()},
          {"model", Device::Model()},
          {"bundleID", Device::BundleID()},
          {"ver", Device::AppVersion()},
          {"idfa", Device::Idfa()},
          {"lan", platform::device::Language() == "zh-Hans" ? "zh-Hans" : "en"},
          {"random", std::to_string(platform::random::Range(0, 1000))},
          {"init_ver", platform::preferences::GetString(Config::KEY_P_APP_INIT_VERSION, Device::AppVersion())}};
}

}  // namespace

// Starts as an empty object, so LoadLocalConfig gives {} rather than null if it runs before a load
// and finds no cached copy.
Json AppConfig::_buildingCfg = Json::object();

void AppConfig::LoadConfig(SceneBehaviour& host, Callback done) {
  _buildingCfg = LoadBuildingConfig();
  // A channel value of "abc" and app version 1.2.0 give "abc/1.2.0.json".
  const std::string path = fmt::format("{0}/{1}.json", GetChannelId(Config::CHANNEL), Device::AppVersion());
  log::Info("============path:  {}", path);
  HTTPClient(host, platform::settings::GetUrl("configHost") + "/config/android/")
      .GETJson(path, std::nullopt, CacheOrFallBack(std::move(done)), kTimeout);
}

void AppConfig::LoadFrameworkConfig(SceneBehaviour& host, Callback done) {
  _buildingCfg = LoadBuildingConfig();
  HTTPClient(host, platform::settings::GetUrl("frameworkConfigUrl"))
      .GETJson("", DescribeDevice(), CacheOrFallBack(std::move(done)), kTimeout);
}

// The callback is moved into the returned function because the reply may come after the load call
// has returned.
AppConfig::Callback AppConfig::CacheOrFallBack(Callback done) {
  return [done = std::move(done)](const Json& reply) {
    if (!reply.is_object()) {
      const Json local = LoadLocalConfig();
      log::Info(">>>Load config from local:  {0}", json::Print(local));
      return done(local);
    }
    // The cache is written before `done` runs, so a callback that reads the local copy finds the
    // new one. A failed write only skips the log line; the reply is still delivered.
    if (IsUsable(reply) && platform::WriteFile(configFilePath(), json::Print(reply))) {
      log::Info(">>>Load config from Net && save to local:  {0}", json::Print(reply));
    }
    done(reply);
  };
}

Json AppConfig::LoadBuildingConfig() {
  Json config = ReadObject(BuiltInFilePath());
  if (config.is_null()) log::Error("No {0}.json File", "Data/config_android");
  return config;
}

Json AppConfig::LoadLocalConfig() {
  const Json cached = ReadObject(configFilePath());
  return cached.is_null() ? _buildingCfg : cached;
}

bool AppConfig::IsUsable(const Json& config) {
  // The parsed versions are tested for presence, not for value, so a "data_version" of "0" still
  // counts as usable.
  return json::Has(config, "update_link") && Version::Parse(json::GetString(config, "latest_version")) &&
         DataVersion(config);
}

std::optional<int64_t> AppConfig::DataVersion(const Json& config) {
  const Json& dataVersion = json::Member(config, "data_version");
  // The JSON number 12 is rejected here, while the string "12" gives 12.
  if (!dataVersion.is_string()) return std::nullopt;
  return platform::ParseInt64(json::AsString(dataVersion));
}

std::string AppConfig::GetChannelId(std::string_view name) {
  const Json& value = platform::settings::Get(platform::ToLower(name));
  log::Info("======value:=======:{}", json::AsString(value));
  log::Info("====是否包含key：{}  :   {}", name, !value.is_null());
  return json::AsString(value);
}

std::filesystem::path AppConfig::configFilePath() { return platform::DataFolder() / "config.json"; }

std::filesystem::path AppConfig::BuiltInFilePath() { return platform::AssetFolder() / "data/config_android.json"; }

}  // namespace Tarnwell
