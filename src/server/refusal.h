#pragma once

#include <string>
#include <string_view>

namespace server {

/// Why a request is turned down. Throwing one undoes whatever the request had changed.
struct Refusal {
  std::string_view word;

  /// The row of the texts table that tells the player.
  std::string TextKey() const { return "TEXT_SERVER_" + std::string(word); }
};

inline void Require(bool condition, Refusal otherwise) {
  if (!condition) throw otherwise;
}

namespace refusal {

inline constexpr Refusal kBadRequest{"BAD_REQUEST"};
inline constexpr Refusal kNotSignedIn{"NOT_SIGNED_IN"};
inline constexpr Refusal kInternal{"INTERNAL"};
inline constexpr Refusal kTooLarge{"TOO_LARGE"};
inline constexpr Refusal kUnrecognised{"UNRECOGNISED"};
inline constexpr Refusal kThrottled{"THROTTLED"};
inline constexpr Refusal kNoProvider{"NO_PROVIDER"};
inline constexpr Refusal kNameTaken{"NAME_TAKEN"};
inline constexpr Refusal kBadText{"BAD_TEXT"};
inline constexpr Refusal kNoSuchPlayer{"NO_SUCH_PLAYER"};
inline constexpr Refusal kInviteUnknown{"INVITE_UNKNOWN"};
inline constexpr Refusal kInviteOwn{"INVITE_OWN"};
inline constexpr Refusal kInviteUsed{"INVITE_USED"};
inline constexpr Refusal kNoReward{"NO_REWARD"};
inline constexpr Refusal kNoSuchClan{"NO_SUCH_CLAN"};
inline constexpr Refusal kAlreadyInClan{"ALREADY_IN_CLAN"};
inline constexpr Refusal kNotInClan{"NOT_IN_CLAN"};
inline constexpr Refusal kNotAMember{"NOT_A_MEMBER"};
inline constexpr Refusal kClanFull{"CLAN_FULL"};
inline constexpr Refusal kClanPassword{"CLAN_PASSWORD"};
inline constexpr Refusal kPlanetLimit{"PLANET_LIMIT"};
inline constexpr Refusal kNoRight{"NO_RIGHT"};
inline constexpr Refusal kOwnerMustStay{"OWNER_MUST_STAY"};
inline constexpr Refusal kOutOfDate{"OUT_OF_DATE"};
/// An upload names the version of the saved game that it replaces, and another device has written since.
inline constexpr Refusal kCopyNewer{"COPY_NEWER"};
inline constexpr Refusal kLargestCapacity{"LARGEST_CAPACITY"};
inline constexpr Refusal kNoUpgrade{"NO_UPGRADE"};
inline constexpr Refusal kNoFreeTask{"NO_FREE_TASK"};
inline constexpr Refusal kNoTaskStarted{"NO_TASK_STARTED"};

}  // namespace refusal
}  // namespace server
