#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/prefab.h"
#include "platform/ad_network.h"

namespace Tarnwell {
class ADManager;
}

/// The bridge between the ad manager, on whose node it sits, and the device's ad network.
class AdSDKMgr final : public engine::Component {
 public:
  // Until the first frame there is no network, and these do nothing.
  void LoadAd();
  /// Also asks for the next video.
  void PlayAd();
  void PlayVideoAds() { IsCanPlay ? PlayAd() : LoadAd(); }
  void Load_Full_ScreenVideo();
  void ShowAd();

  // The network's reports.
  void CanPlay() { OnLoaded(true); }
  void UnCanPlay() { OnLoaded(false); }
  void OnAdPlayComplete();
  void OnPlayFail();
  void AdShow();
  void OnClicAd();
  void CloseAd();

  void OnStart() override;

  /// Whether the network has a video ready.
  bool IsCanPlay = false;
  /// An `AdOverlay`.
  engine::Prefab prefabOverlay;

 private:
  void ReadKeys();
  void OnReport(platform::AdNetwork::Report report);
  void OnLoaded(bool success);

  std::unique_ptr<platform::AdNetwork> m_jc;
  std::string m_appID, m_AdsID, m_qqId, m_qqKey, m_weixinId, m_weixinKey, m_weiboId, m_weiboKey, m_channel;
  engine::Ref<Tarnwell::ADManager> m_adManger;
  bool playing_ = false;
};

// The places of further ad networks. With one network they hold nothing, and nothing creates them.
class XAds {};
class XVideoAds final : public XAds {};
class XAdPluginsSDK {};
class XSDKManager {};
