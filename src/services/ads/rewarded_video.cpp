/*
 * Wraps a request for a rewarded video in what surrounds it: the indicator, paused music and the
 * records of start and end. The manager's single answer undoes the first two and reaches the
 * caller last.
 */
#include "services/ads/rewarded_video.h"

#include <utility>

#include "framework/audio_manager.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/player.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/vx_analytics.h"
#include "services/operate_log/operate_log_manager.h"

namespace {

/// A request that is replaced is answered while its successor plays, and must leave the music paused.
int unansweredRequests = 0;

void RecordStart(const RewardedVideo& video) {
  const std::string mediation = Game::adManager->VideoMediationAdatperName();
  OperateLogManager& log = OperateLogManager::Instance();
  log.LogStartWatchAD(video.source, video.awardType, video.amount);
  log.UploadADStatistic(video.position, mediation, "Start");
  VXAnalytics::ProgressionWatchAD(GAProgressionStatus::Start, mediation);
}

void RecordEnd(const RewardedVideo& video, bool watched) {
  const std::string mediation = Game::adManager->VideoMediationAdatperName();
  OperateLogManager& log = OperateLogManager::Instance();
  log.UploadADStatistic(video.position, mediation, watched ? "EndSuccess" : "EndFailed");
  VXAnalytics::ProgressionWatchAD(CompleteOrFail(watched), mediation);
  // A failed video is logged with `amountOnFailure` if that is set, and otherwise with the full
  // amount.
  const std::string amount = watched ? video.amount : video.amountOnFailure.value_or(video.amount);
  log.LogEndWatchAD(video.source, video.awardType, amount, watched);
}

}  // namespace

void WatchVideoForReward(RewardedVideo video, std::function<void(bool earned)> done) {
  auto earned = std::exchange(video.onEarned, {});
  // A VIP is rewarded at once, in the same order as after a video, with no indicator, pause or
  // record.
  if (Game::player->IsVIP()) {
    if (earned) earned();
    return done(true);
  }

  const auto indicator = Tarnwell::UI::ShowIndicator(video.indicatorParent);
  ++unansweredRequests;
  Game::audioManager->PauseMusic();
  RecordStart(video);
  Game::adManager->ShowVideo(
      [indicator, video = std::move(video), done = std::move(done)](bool watched) {
        // If a second request replaces the first, the count is 2. The first answer lowers it to 1
        // and the music stays paused; the second brings 0 and resumes it.
        if (--unansweredRequests == 0) Game::audioManager->UnPauseMusic();
        if (indicator) indicator->Close();
        RecordEnd(video, watched);
        done(watched);
      },
      std::move(earned));
}
