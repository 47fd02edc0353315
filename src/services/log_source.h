#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// Where a change of Gems, Coins, Science or aliens came from, for the operation log.
enum class LogSource {
  DEBUG,        ///< The tester's buttons, and every change that is not told apart by source.
  SO,           ///< A tapped space object.
  ACH,          ///< An achievement.
  AD,           ///< A rewarded video.
  IAP,          ///< A shop offer.
  DR,           ///< The daily reward.
  PL,           ///< Planet loot.
  MKT,          ///< The alien market.
  TASK,         ///< A task's reward.
  SKL,          ///< A shop skill, or a cleared cooldown.
  OW,           ///< An offer wall.
  Email,        ///< A mail's attachment.
  CC,           ///< Creating a clan.
  EC,           ///< Changing the clan's badge.
  CT,           ///< A paid guild task.
  CE,           ///< Expanding the clan.
  INVITE,       ///< An invited friend.
  FOLLOW,       ///< Following the game on a social network.
  BINDACCOUNT,  ///< Binding an account.
};

/// The source id of a change that concerns no particular thing.
inline constexpr int kNoSourceId = -1;

/// The name that records carry.
constexpr std::string_view ToString(LogSource source) {
  constexpr std::array<std::string_view, 19> kNames = {"DEBUG", "SO",   "ACH",    "AD",     "IAP",        "DR", "PL",
                                                       "MKT",   "TASK", "SKL",    "OW",     "Email",      "CC", "EC",
                                                       "CT",    "CE",   "INVITE", "FOLLOW", "BINDACCOUNT"};
  return kNames.at(static_cast<size_t>(source));
}
