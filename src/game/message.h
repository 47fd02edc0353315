#pragma once

#include <array>
#include <string_view>

/// What the server pushes to the game.
struct Message {
  enum class Type {
    PlayerConnected,
    SyncTime,
    SyncDataVer,
    Email,
    ClanKickedOut,
    ChatSystemInfo,
    ClanSyncInfo,
    SocialAcceptInvite
  };

  /// The extension codes that name the types on the wire, by value.
  static constexpr std::array<std::string_view, 8> kTypeNames = {
      "PlayerConnected", "SyncTime",       "SyncDataVer",  "Email",
      "ClanKickedOut",   "ChatSystemInfo", "ClanSyncInfo", "SocialAcceptInvite"};
};
