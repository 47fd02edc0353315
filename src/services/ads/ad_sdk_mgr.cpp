/*
 * Passes load and play requests to the device's ad network, and turns the network's reports into
 * statuses for the ad manager. `OnStart` creates the network, gives it the keys and schedules the
 * first load; until then requests have no effect. `playing_` tells reports about the current video
 * from those about the next one, which is loaded while the current one plays.
 */
#include "services/ads/ad_sdk_mgr.h"

#include "platform/log.h"
#include "services/ads/ad_manager.h"
#include "services/ads/x_app_key_config.h"
#include "ui/device/device_screens.h"

using platform::AdNetwork;
using Tarnwell::VideoStatus;

namespace {

constexpr double kFirstLoadDelay = 0.2;

}  // namespace

void AdSDKMgr::OnStart() {
  m_jc = std::make_unique<AdNetwork>([this](auto ended) { DeviceScreen::Show(prefabOverlay, std::move(ended)); },
                                     [this](AdNetwork::Report report) { OnReport(report); });
  ReadKeys();
  m_jc->OnInit({m_appID, m_AdsID, m_qqId, m_qqKey, m_weixinId, m_weixinKey, m_weiboId, m_weiboKey, m_channel});
  // `LoadAd` runs after a short delay, so a first request may find no video ready and wait in the
  // manager.
  Invoke(kFirstLoadDelay, [this] { LoadAd(); });
  m_adManger = node().Get<Tarnwell::ADManager>();
}

void AdSDKMgr::ReadKeys() {
  const XAppKeyConfig& keys = *engine::Ref(XAppKeyConfig::m_Instance());
  m_appID = keys.GetAdKey(ADKeyType::AppKey);
  m_AdsID = keys.GetAdKey(ADKeyType::AdKey);
  m_qqId = keys.GetQQKey(AppKeyType::AppId);
  m_qqKey = keys.GetQQKey(AppKeyType::AppKey);
  m_weixinId = keys.GetWeixinKey(AppKeyType::AppId);
  m_weixinKey = keys.GetWeixinKey(AppKeyType::AppKey);
  m_weiboId = keys.GetWeiBoKey(AppKeyType::AppId);
  m_weiboKey = keys.GetWeiBoKey(AppKeyType::AppKey);
  m_channel = XAppKeyConfig::m_currentChannel;
}

void AdSDKMgr::LoadAd() {
  platform::log::Info("Loading a video");
  if (m_jc) m_jc->LoadAd();
}

void AdSDKMgr::PlayAd() {
  platform::log::Info("Playing a video");
  if (!m_jc) return;
  // Set before the calls below, so that what `LoadAd` reports counts as news of the next video.
  playing_ = true;
  m_jc->PlayAd();
  m_jc->LoadAd();
}

void AdSDKMgr::Load_Full_ScreenVideo() { platform::log::Info("There are no full-screen videos to load"); }

void AdSDKMgr::ShowAd() { platform::log::Info("There are no full-screen videos to show"); }

void AdSDKMgr::OnReport(AdNetwork::Report report) {
  using Report = AdNetwork::Report;
  switch (report) {
    case Report::CanPlay:
      return CanPlay();
    case Report::UnCanPlay:
      return UnCanPlay();
    case Report::OnAdPlayComplete:
      return OnAdPlayComplete();
    case Report::OnPlayFail:
      return OnPlayFail();
    case Report::AdShow:
      return AdShow();
    case Report::OnClicAd:
      return OnClicAd();
    case Report::CloseAd:
      return CloseAd();
  }
}

// Readiness is recorded even during a video. If the next one fails to load then, `IsCanPlay` turns
// false, but the request being played is not answered with a failure.
void AdSDKMgr::OnLoaded(bool success) {
  IsCanPlay = success;
  // During a video this is news of the next one, and no concern of the request that waits.
  if (!playing_) m_adManger->OnVideoStatus(success ? VideoStatus::LoadedSuccess : VideoStatus::LoadedFailed);
}

// `playing_` stays set, because the video counts as playing until `CloseAd`.
void AdSDKMgr::OnAdPlayComplete() { m_adManger->OnVideoStatus(VideoStatus::Rewarded); }

void AdSDKMgr::OnPlayFail() {
  playing_ = false;
  m_adManger->OnVideoStatus(VideoStatus::LoadedFailed);
}

void AdSDKMgr::AdShow() { platform::log::Info("A video has begun"); }

void AdSDKMgr::OnClicAd() {
  platform::log::Info("A video was tapped");
  if (m_adManger->actionVideoClicked) m_adManger->actionVideoClicked();
}

// Also follows a video watched to the end. The manager ignores `Closed` while `Rewarded` is still
// unhandled, so the reward is not lost.
void AdSDKMgr::CloseAd() {
  platform::log::Info("A video has closed");
  playing_ = false;
  m_adManger->OnVideoStatus(VideoStatus::Closed);
}
