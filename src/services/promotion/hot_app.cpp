/*
 * Shows one promoted app at a time behind a button and counts how often each is shown and tapped.
 * On start it fetches a list, keeps the apps that are below their limit in a queue, and loads the
 * icon of the front one. The button works only once that icon is there. A tap opens the store
 * link, drops the front app and moves on to the next.
 */
#include "services/promotion/hot_app.h"

#include "engine/drawing/image.h"
#include "engine/widgets/button.h"
#include "framework/device.h"
#include "framework/ui.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "services/analytics/vx_analytics.h"

namespace Morvane::Services::HotApp {
namespace {

namespace http = platform::http;
namespace json = platform::json;

/// Nobody waits for these answers, so they may take as long as they like.
constexpr double kPatienceSeconds = 24 * 3600;

/// Gives the body, which is empty after a failure. Unlike `HTTPClient`, it goes on while the screen is hidden.
void Fetch(std::string url, std::function<void(const std::string& body)> done) {
  http::Send({.url = std::move(url), .timeoutSeconds = kPatienceSeconds},
             [done = std::move(done)](const http::Response& response) { done(response.Ok() ? response.body : ""); });
}

// Only an exact "zh-Hans" is passed on as the language; anything else, such as "fr", is sent as
// "en".
std::string ListUrl() {
  return platform::settings::GetUrl("promotionHost") + "/hotapp/?" +
         http::EncodeFields({{"os", "android"},
                             {"bundleID", Tarnwell::Device::BundleID()},
                             {"ver", Tarnwell::Device::AppVersion()},
                             {"lan", platform::device::Language() == "zh-Hans" ? "zh-Hans" : "en"},
                             {"random", platform::FloatText(platform::random::Range(0.f, 1000.f))}});
}

}  // namespace

void HotAppRecord::AddShow() {
  VXAnalytics::EventHotAppShow(AppInfo.AppId);
  ++_showTime;
  Save();
}

void HotAppRecord::AddClick() {
  VXAnalytics::EventHotAppClick(AppInfo.AppId);
  ++_clickTime;
  Save();
}

// Text that does not parse, as before the first save, gives an empty document instead of stopping
// the load. The field names must match those in `Save`, or stored counts are lost.
void HotAppRecord::Load() {
  const Json counts = json::Parse(platform::preferences::GetString(PersistKey())).value_or(Json());
  _clickTime = json::GetInt(counts, "clickTime");
  _showTime = json::GetInt(counts, "showTime");
}

void HotAppRecord::Save() const {
  platform::preferences::SetString(PersistKey(), json::Print({{"clickTime", _clickTime}, {"showTime", _showTime}}));
}

void HotAppHolder::OnCreate() {
  _button = node().Get<engine::Button>();
  _button->onClick.Add(*this, [this] { OnButton(); });
  SetUseable(false);
}

void HotAppHolder::OnStart() {
  // The answer may come long after the holder is gone, so the callback keeps a checked reference
  // instead of `this`.
  Fetch(ListUrl(), [self = engine::Ref(this)](const std::string& reply) {
    if (self) self->ReadList(reply);
  });
}

// A failed request arrives as empty text, which yields no apps, and the button stays off.
void HotAppHolder::ReadList(const std::string& reply) {
  const Json document = json::Parse(reply).value_or(Json());
  for (const Json& app : json::GetArray(document, "HotApp")) {
    HotAppRecord record(
        {json::GetString(app, "AppId"), json::GetString(app, "IconURL"), json::GetString(app, "StoreURL")});
    // The stored counts are loaded before the limit is asked about.
    record.Load();
    if (!record.HasReachLimit()) _listRecords.push_back(std::move(record));
  }
  TryShowHotApp();
}

void HotAppHolder::SetUseable(bool useable) {
  goContent->SetActive(useable);
  _button->SetInteractable(useable);
  // An unseen button would swallow the taps that are meant for the sky.
  _button->SetEnabled(useable);
}

// True means that an app is being tried, not that it is visible: its icon is still to be fetched.
bool HotAppHolder::TryShowHotApp() {
  // The last app's icon must not stand for the next app while that one's is on its way.
  SetUseable(false);
  _showingRecord.reset();
  if (_listRecords.empty()) return false;
  ShowHotApp(_listRecords.front());
  return true;
}

void HotAppHolder::ShowHotApp(const HotAppRecord& record) {
  // The record is captured by value because the argument refers to the queue's front, which may be
  // gone when the picture arrives.
  Fetch(record.AppInfo.IconURL, [self = engine::Ref(this), record](const std::string& picture) {
    if (!self || picture.empty()) return;
    const engine::Sprite icon = engine::Sprite::FromBytes(picture);
    if (!icon) return;
    self->imgIcon->sprite = icon;
    self->SetUseable(true);
    // Counted only now, with the icon in place, so a picture that fails to load or decode adds no
    // show. The count grows in this copy and is saved from it.
    self->_showingRecord.emplace(record).AddShow();
  });
}

void HotAppHolder::OnButton() {
  if (!_showingRecord) return;
  Tarnwell::UI::OpenLink(_showingRecord->AppInfo.StoreURL);
  // Must come before `TryShowHotApp`, which destroys the showing record.
  _showingRecord->AddClick();
  // The showing record is a copy of the queue's front, and it is reset before another app is
  // tried, so the queue cannot be empty here.
  _listRecords.pop_front();
  TryShowHotApp();
}

}  // namespace Morvane::Services::HotApp
