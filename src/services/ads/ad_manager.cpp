#include "services/ads/ad_manager.h"

#include <utility>

#include "platform/log.h"
#include "services/ads/ad_sdk_mgr.h"

namespace Tarnwell {
namespace {

constexpr double kLoadTimeOut = 1;

bool EndsARequest(VideoStatus status) {
  return status == VideoStatus::LoadedFailed || status == VideoStatus::Closed || status == VideoStatus::Rewarded;
}

}  // namespace

void ADManager::OnBegin() { m_adSDKMgr = node().Get<AdSDKMgr>(); }

bool ADManager::CanShowVideo() const { return m_adSDKMgr && m_adSDKMgr->IsCanPlay; }

void ADManager::ShowVideo(std::function<void(bool)> done, std::function<void()> earned) {
  // A report that has not been handled yet belongs to the last request, or to none.
  if (EndsARequest(videoStatus)) Update();

  const auto replaced = std::exchange(actionRewardVideo, std::move(done));
  earned_ = std::move(earned);
  timeOut_.Cancel();
  if (CanShowVideo()) {
    Play();
  } else {
    if (m_adSDKMgr) m_adSDKMgr->LoadAd();
    timeOut_ = Invoke(kLoadTimeOut, [this] { Answer(false); });
  }
  if (replaced) replaced(false);
}

void ADManager::OnVideoStatus(VideoStatus status) {
  // Several reports can arrive in one frame, and what follows the end of a video must not hide how it ended.
  if (EndsARequest(videoStatus) && status != VideoStatus::Rewarded) return;
  videoStatus = status;
  if (status == VideoStatus::Rewarded && actionRewardVideo && earned_) std::exchange(earned_, {})();
}

void ADManager::Update() {
  switch (videoStatus) {
    case VideoStatus::LoadedSuccess:
      platform::log::Info("A video has loaded");
      videoStatus = actionRewardVideo ? VideoStatus::PrepareOpen : VideoStatus::None;
      break;
    case VideoStatus::PrepareOpen:
      // The video came in time for the request that was waiting for it.
      if (actionRewardVideo) Play();
      break;
    case VideoStatus::LoadedFailed:
    case VideoStatus::Closed:
    case VideoStatus::Rewarded:
      Answer(videoStatus == VideoStatus::Rewarded);
      break;
    default:
      break;
  }
}

void ADManager::Play() {
  timeOut_.Cancel();
  videoStatus = VideoStatus::Playing;
  m_adSDKMgr->PlayAd();
}

void ADManager::Answer(bool watched) {
  timeOut_.Cancel();
  videoStatus = VideoStatus::None;
  earned_ = {};
  if (!actionRewardVideo) return;
  platform::log::Info("The video {}", watched ? "was watched" : "was not watched");
  std::exchange(actionRewardVideo, {})(watched);
}

void ADManager::AnswerInterstitial(bool loaded) {
  platform::log::Info("An interstitial {}", loaded ? "has loaded" : "has failed to load");
  if (actionCBInterstitialLoaded) std::exchange(actionCBInterstitialLoaded, {})(loaded);
}

void ADManager::HandleInterstitialClosed() { platform::log::Info("An interstitial has closed"); }

}  // namespace Tarnwell
