/*
 * Offers a video for doubled offline income, and on success shows the reward dialog and posts the
 * news. The reward is recorded as owed as soon as the video is earned, before the dialog appears.
 */
#include "services/ads/ad_video_controller.h"

#include "framework/ui.h"
#include "platform/number_text.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/vx_analytics.h"
#include "ui/videos/offline_dialogs.h"

void AdVideoController::WathOfflineVideo(double sc, double science, engine::Node* indicatorParent) {
  VXAnalytics::ProgressionOfflineWatchAD(GAProgressionStatus::Start);
  const RewardedVideo video{.position = "Offline",
                            .source = "OL",
                            .awardType = "SC_Science",
                            .amount = platform::Format("sc:{0} science:{1}", sc, science),
                            .indicatorParent = indicatorParent,
                            .onEarned = [sc, science] { DlgOfflineADReward::Owe(sc, science); }};
  WatchVideoForReward(video, [self = engine::Ref(this), sc, science](bool earned) {
    if (earned) {
      self->ShowOwedDoubleIncome(sc, science);
    } else {
      NotificationCenter::PostEvent(Notify_OfflineADFailed, self.Get());
    }
    VXAnalytics::ProgressionOfflineWatchAD(CompleteOrFail(earned));
  });
}

// For callers that have not recorded the debt. The video path has done so through `onEarned`, and
// therefore calls `ShowOwedDoubleIncome` directly.
void AdVideoController::ShowOfflineDoubleIncome(double sc, double science) {
  DlgOfflineADReward::Owe(sc, science);
  ShowOwedDoubleIncome(sc, science);
}

void AdVideoController::ShowOwedDoubleIncome(double sc, double science) {
  DlgOfflineADReward::PrepareReward(sc, science);
  // A science amount below 1, such as 0.4, gets the dialog for SC only.
  Tarnwell::UI::ShowDialog(science >= 1 ? prefabDlgSCAndScience : prefabDlgSCOnly);
  NotificationCenter::PostEvent(Notify_OfflineADSuccess, this);
}
