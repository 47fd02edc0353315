#pragma once

#include "engine/prefab.h"
#include "framework/behaviour.h"

/// Doubles the offline income for a video. It sits on the root object.
///
/// The amounts that it is given are the doubled ones: the reward dialog shows them, and credits the half that has not
/// been paid yet.
class AdVideoController final : public Tarnwell::SceneSingleton<AdVideoController> {
 public:
  /// One of the two is posted for each video. Payload: `AdVideoController*`.
  static constexpr const char* Notify_OfflineADSuccess = "Notify_OfflineADSuccess";
  static constexpr const char* Notify_OfflineADFailed = "Notify_OfflineADFailed";

  void WathOfflineVideo(double sc, double science, engine::Node* indicatorParent);
  /// What follows a watched video: the reward dialog, and the news of success.
  void ShowOfflineDoubleIncome(double sc, double science);

  engine::Prefab prefabDlgSCAndScience;
  engine::Prefab prefabDlgSCOnly;

 private:
  /// The same, once the reward is owed.
  void ShowOwedDoubleIncome(double sc, double science);
};
