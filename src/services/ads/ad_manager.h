#pragma once

#include <functional>
#include <string>

#include "framework/behaviour.h"
#include "platform/json_fwd.h"

class AdSDKMgr;

namespace Tarnwell {

enum class VideoStatus {
  None = 0,
  Loading = 1,
  LoadedSuccess = 2,
  LoadedFailed = 3,
  PrepareOpen = 4,
  Opening = 5,
  Playing = 6,
  Closed = 7,
  Rewarded = 8,
};

/// An advert. The manager keeps none: the network holds the video.
class AD {};

/// Turns the ad network's reports into exactly one answer for each request of a rewarded video. It sits on the root
/// object. Screens go through `WatchVideoForReward`. The game shows no banners and no interstitials.
class ADManager final : public SceneBehaviour {
 public:
  /// `done` gets true when the video was watched to the end, and false when it is skipped or none is ready within a
  /// second. An earlier request that still waits gets false at once. `earned`, if given, is called as soon as the
  /// network reports the video watched, a frame before `done` gets true, so that a reward can be kept safe from a
  /// crash.
  void ShowVideo(std::function<void(bool)> done, std::function<void()> earned = {});
  bool CanShowVideo() const;
  std::string VideoMediationAdatperName() const { return "null"; }
  /// A report from the bridge. It takes effect in the next frame.
  void OnVideoStatus(VideoStatus status);

  void ShowBanner(bool /*show*/) {}
  bool ShowInterstitial() { return false; }
  /// Never answers.
  void RequestAndLoadInterstitial(const std::function<void(bool)>& /*done*/) {}
  void LoadConfig(const Json& /*json*/) {}
  void HandleInterstitialLoaded() { AnswerInterstitial(true); }
  void HandleInterstitialFailedToLoad() { AnswerInterstitial(false); }
  void HandleInterstitialClosed();

  void Update() override;

  /// Hooks for observers. The manager itself fires neither; the bridge fires the second for a tap on the video.
  std::function<void(VideoStatus)> actionVideoRequestState;
  std::function<void()> actionVideoClicked;
  std::function<void(bool)> actionCBInterstitialLoaded;
  VideoStatus videoStatus = VideoStatus::None;
  bool CanLoadVideo = false;

  /// For the kinds of advert that the game does not show, so nothing consults them. Intervals are in seconds.
  struct Placements {
    bool showBanner = true;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    double autoReloadInterval = 30;
    double reloadIntervalAfterFailure = 10;
    double reloadIntervalAfterClose = 0.1;
  } placements;

 protected:
  void OnBegin() override;

 private:
  void Play();
  void Answer(bool watched);
  void AnswerInterstitial(bool loaded);

  /// The request that waits.
  std::function<void(bool)> actionRewardVideo;
  std::function<void()> earned_;
  engine::Ref<AdSDKMgr> m_adSDKMgr;
  engine::Task timeOut_;
};

}  // namespace Tarnwell
