#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

/// The source of rewarded videos: three calls in, seven reports out. It serves a house advert, which needs no network.
/// Reports arrive in order from `Poll`, never from inside a call.
class AdNetwork final : public Service {
 public:
  enum class Report { CanPlay, UnCanPlay, OnAdPlayComplete, OnPlayFail, AdShow, OnClicAd, CloseAd };

  struct Keys {
    std::string adAppId, adSlotId, qqAppId, qqAppKey, weixinAppId, weixinSecret, weiboAppKey, weiboSecret, channel;
  };

  using Listener = std::function<void(Report)>;
  /// Puts the advert on screen, and calls `ended` once when it is gone. That is safe even after the network has gone.
  using Screen = std::function<void(std::function<void(bool watchedToTheEnd)> ended)>;

  AdNetwork(Screen screen, Listener listener) : screen_(std::move(screen)), listener_(std::move(listener)) {}

  /// With an empty ad app id or slot id no video ever loads.
  void OnInit(const Keys& keys);
  /// Reports CanPlay or UnCanPlay.
  void LoadAd();
  /// Reports AdShow, then OnAdPlayComplete unless the video is skipped, then CloseAd; or OnPlayFail alone. While a
  /// video runs it does nothing.
  void PlayAd();

  void Poll() override;
  void Stop() override { state_->reports.clear(); }

 private:
  struct State {
    std::vector<Report> reports;
    bool playing = false;
  };

  Screen screen_;
  Listener listener_;
  bool hasSlot_ = false;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
