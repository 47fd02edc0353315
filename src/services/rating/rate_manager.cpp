/*
 * Times the rating prompt and opens the rating link that fits the app's channel. OnInit restores
 * the stored moments, LoadConfig supplies links and waiting times, and until it has succeeded
 * TryPromptRate and GoRate do nothing. The prompt leads back to GoRate, which records the app
 * version, and that record stops TryPromptRate until the version changes.
 */
#include "services/rating/rate_manager.h"

#include "engine/drawing/text.h"
#include "framework/device.h"
#include "framework/game.h"
#include "framework/ui.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/ads/x_app_key_config.h"

namespace Tarnwell {
namespace {

namespace json = platform::json;
namespace log = platform::log;
namespace preferences = platform::preferences;

/// Stores the present moment under the key, and returns it in its binary form.
int64_t StampNow(const char* key) {
  // HoursSince turns this binary form back into a time, so the two functions must keep to the same
  // form.
  const int64_t now = platform::clock::Now().ToBinary();
  preferences::SetInt(key, now);
  return now;
}

// Fractions count: 90 minutes give 1.5.
double HoursSince(int64_t stamp) { return (platform::clock::Now() - DateTime::FromBinary(stamp)).TotalHours(); }

}  // namespace

void RateManager::OnInit() {
  _firstGameDate = preferences::GetInt64(KeyFirstPlayDate, kNever);
  // Only the first start finds nothing stored. Later starts keep the old stamp, from which the
  // first delay is measured.
  if (_firstGameDate == kNever) _firstGameDate = StampNow(KeyFirstPlayDate);
  _lastPromptDate = preferences::GetInt64(KeyLastPromptDate, kNever);
}

void RateManager::LoadConfig(const Json& rate) {
  if (!rate.is_object()) return log::Info("The rating configuration is not an object");

  // Starts from fresh defaults, so nothing of an earlier configuration lingers. A missing delay or
  // cooldown therefore means one hour.
  Config& read = config.emplace();
  read.text = json::GetString(rate, "text");
  read.link = json::GetString(rate, "link");
  read.link_10053 = json::GetString(rate, "link_10053");
  read.link_10010 = json::GetString(rate, "link_10010");
  read.link_10043 = json::GetString(rate, "link_10043");
  read.link_10009 = json::GetString(rate, "link_10009");
  read.link_10011 = json::GetString(rate, "link_10011");
  read.link_10012 = json::GetString(rate, "link_10012");
  read.delay = static_cast<float>(json::GetDouble(rate, "delay", read.delay));
  read.cooldown = static_cast<float>(json::GetDouble(rate, "cooldown", read.cooldown));
  for (const auto& [channel, link] : json::GetObject(rate, "links").items()) read.links[channel] = json::AsString(link);
  log::Info("Rating configuration: {}", json::Print(rate));
}

void RateManager::GoRate() {
  const std::string& channel = XAppKeyConfig::m_currentChannel;
  if (!config) return log::Info("No rating configuration for channel {}", channel);

  // An entry in `links` wins even if it is empty, and link_10053 serves only channels without an
  // entry. Whichever is chosen, an empty one gives way to `link`. A channel listed with "" thus
  // opens `link`, not link_10053.
  std::string link = config->links.contains(channel) ? config->links.at(channel) : config->link_10053;
  if (link.empty()) link = config->link;
  if (link.empty()) return;
  log::Info("Rating at {}", link);
  UI::OpenLink(link);
  // Opening the page counts as rating, since nothing here learns what the player does there.
  RateCurVersion();
}

void RateManager::RateCurVersion() {
  _ratedVersion = Device::AppVersion();
  preferences::SetString(KeyRatedVersion, *_ratedVersion);
}

bool RateManager::RatedThisVersion() {
  // Read from the preferences once and then kept. RateCurVersion updates both copies, so they
  // agree.
  if (!_ratedVersion) _ratedVersion = preferences::GetString(KeyRatedVersion);
  return *_ratedVersion == Device::AppVersion();
}

bool RateManager::TryPromptRate() {
  if (!config || RatedThisVersion()) return false;
  // Before any prompt the delay runs from the first start, afterwards the cooldown runs from the
  // last prompt. With a delay of 1 and a cooldown of 24, the first is due after one hour and the
  // next 24 hours after that one was shown.
  const bool due = _lastPromptDate == kNever ? HoursSince(_firstGameDate) >= config->delay
                                             : HoursSince(_lastPromptDate) >= config->cooldown;
  if (due) ShowRate();
  return due;
}

void RateManager::ShowRate() {
  UI::ShowDialog(prefabDlgRateUs);
  // Stamped on showing, so the cooldown runs however the dialog is closed. A direct call restarts
  // it too.
  _lastPromptDate = StampNow(KeyLastPromptDate);
}

void DlgRateUs::OnBegin() {
  Dialog::OnBegin();
  const auto& config = Game::rateManager->config;
  // Without a configured text the label keeps the one it has.
  if (config && !config->text.empty()) textRate->SetText(config->text);
}

void DlgRateUs::OnBtnGo() {
  Game::rateManager->GoRate();
  Close();
}

void DlgRateUs::OnBtnRemindLater() {
  Game::rateManager->RemindLater();
  Close();
}

}  // namespace Tarnwell
