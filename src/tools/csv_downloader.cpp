#include "tools/csv_downloader.h"

#include "framework/http_client.h"
#include "framework/random.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/settings.h"

namespace {

constexpr float kTimeoutSeconds = 60;
constexpr const char* kFiles[] = {
    "globals.csv",       "skills.csv",        "skill_data.csv", "distances.csv",       "planets.csv",
    "space_objects.csv", "engines.csv",       "aliens.csv",     "alien_functions.csv", "texts.csv",
    "engines_boost.csv", "units.csv",         "loots.csv",      "alien_market.csv",    "researches.csv",
    "achievements.csv",  "daily_rewards.csv", "tips.csv",       "buildings.csv",       "tasks.csv",
    "shop.csv"};

std::string SheetAddress(const std::string& sheet) {
  const float cacheBuster = std::uniform_real_distribution<float>(0, 100000)(Tarnwell::Random::random());
  return platform::settings::GetUrl("spreadsheetUrl") + "?" +
         platform::http::EncodeFields({{"output", "csv"}, {"gid", sheet}, {"t", platform::FloatText(cacheBuster)}});
}

bool Save(const std::string& file, const std::string& text) {
  const auto path = platform::DataFolder() / file;
  if (!platform::WriteFile(path, text)) return false;
  platform::log::Info("Save to {}", path.string());
  return true;
}

}  // namespace

void CSVDownloader::OnBegin() {
  // A sheet that the settings do not number goes by its table's name.
  const Json& sheets = platform::settings::Get("spreadsheetSheets");
  for (const char* file : kFiles) {
    files.emplace_back(file, platform::json::GetString(sheets, file, std::filesystem::path(file).stem().string()));
  }
}

void CSVDownloader::downLoadAll() {
  failures_ = 0;
  ContinueFrom(0);
}

void CSVDownloader::ContinueFrom(size_t done) {
  // A copy, since the handler may unsubscribe.
  if (const auto report = actionDownloadProgress) report(static_cast<int>(done));
  if (done == files.size()) return;

  const std::string address = SheetAddress(files[done].second);
  platform::log::Info("Download {}", address);
  const auto onAnswer = [this, done](const Tarnwell::HTTPClient::Response* response) {
    if (!response || !response->Ok() || !Save(files[done].first, response->body)) ++failures_;
    ContinueFrom(done + 1);
  };
  Tarnwell::HTTPClient(*this).GET(address, std::nullopt, onAnswer, kTimeoutSeconds);
}
