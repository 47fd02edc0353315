#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/json_persistable.h"
#include "online/player_short_info.h"
#include "platform/json_fwd.h"

class SDGuildBadge;

/// A clan as the backend describes it. Loading keeps the fields whose keys are absent, except for the two lists.
class ClanInfo final : public IJsonPersistable {
 public:
  void loadJson(const Json& json) override;
  Json dumpJson() override;
  void ResetData();

  const std::string& OwnerName() const { return ownerName.empty() ? owner.displayName : ownerName; }
  /// Null when the table has no such badge.
  const SDGuildBadge* CurBadge() const;
  bool IsMaxLevel() const;

  /// Empty for no clan.
  std::string teamId;
  std::string teamName;
  std::string desc;
  int64_t curIcon = 0;
  /// The paid badges that the clan has bought.
  std::vector<int64_t> iconOwn;
  bool isPrivate = false;
  std::string password;
  int64_t level = 0;
  int64_t curMembers = 0;
  int64_t maxMembers = 0;
  std::string ownerName;
  int64_t expandTime = 0;
  PlayerShortInfo owner;
  /// By total contribution, highest first. Shared, since a screen may still show a member after the next load.
  std::vector<std::shared_ptr<PlayerShortInfo>> members;
  /// Milliseconds since 1970 on the server's clock.
  int64_t TimeStampLastUpgradeFinish = 0;
  int64_t TimeStampNextUpgradeBegin = 0;
  int64_t TimeStampNextUpgradeFinish = 0;
  float EnergyCollected = 0;
  /// Seconds by which the device's clock was ahead of the server's when the record arrived.
  int64_t deltaTime = 0;
  int64_t rank = 0;

 private:
  void LoadMembers(const Json& array);
  void LoadClockOffset(const Json& json);
};
