#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Node;
}

/// Where a video is offered and what it pays, as the records name them.
struct RewardedVideo {
  /// For the ad statistic, such as "FreeHC".
  std::string position;
  /// These three are for the operation log, such as "SHOP_AWARD", "HC" and "3".
  std::string source;
  std::string awardType;
  std::string amount;
  /// What the log gets in place of `amount` when the video is not watched to the end.
  std::optional<std::string> amountOnFailure = {};
  /// Where the busy indicator goes; null for the default canvas.
  engine::Node* indicatorParent = nullptr;
  /// Called once the reward is earned, before `done`; see `Tarnwell::ADManager::ShowVideo`.
  std::function<void()> onEarned = {};
};

/// Plays a video under the busy indicator, with the music paused, and writes its start and end records. `done` is
/// called exactly once, with whether the reward is earned. The caller's screen may be gone by then, so it captures
/// `Ref`s and values and grants regardless.
///
/// A VIP earns the reward at once, with no video and no records.
void WatchVideoForReward(RewardedVideo video, std::function<void(bool earned)> done);
