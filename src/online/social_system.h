#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/json_persistable.h"
#include "platform/json_fwd.h"

/// The player at the other end of an invitation.
class SocialPlayerInfo final : public IJsonPersistable {
 public:
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  std::string playerId;
  std::string displayName;
  /// The reward for this invitation has been claimed.
  bool getReward = false;
  /// They invited this player, rather than the other way round.
  bool isInviter = false;
};

/// The last invite record that the backend sent, and which reward comes next. It is not part of the saved game.
/// It lives as long as the app, so its requests may refer to it.
class SocialSystem final : public IJsonPersistable {
 public:
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// Each of these refreshes the record when it succeeds.
  void GetInviteInfo(std::function<void(bool success)> done);
  /// `error` is a text key, empty on success.
  void AcceptInviteByCode(const std::string& code, std::function<void(const std::string& error)> done);
  /// Marks the reward as claimed; the caller pays it.
  void GetInviteReward(const SocialPlayerInfo& pInfo, std::function<void(bool success)> done);

  bool CanGetReward() const { return m_CanGetReward; }
  /// For news of a reward that the record does not show yet.
  void SetHaveInviteFriendReward(bool waiting) { m_CanGetReward = waiting; }
  /// The inviter's reward comes first, then the invited players' in order.
  std::optional<SocialPlayerInfo> NextCanGetRewardInfo() const;

  bool HaveInviter() const { return !whoInviteMe.playerId.empty(); }
  bool IsInviterWhoInviteMe(const SocialPlayerInfo& pInfo) const { return pInfo.playerId == whoInviteMe.playerId; }
  /// The invited players whose reward has been claimed.
  int AmountHaveInvited() const;
  /// Whether the player has come far enough for the main screen to show the invite button.
  bool ShowActiveButton() const;

  std::string inviteCode;
  SocialPlayerInfo whoInviteMe;
  std::vector<SocialPlayerInfo> haveInvited;

 private:
  bool m_CanGetReward = false;
};
